#pragma once
// A message between actors (and from the level's services to actors):
// delivered at once through CActor::ReceiveMsg.
#include <cstdint>

enum RQ_MESSAGE_TAG : std::uint32_t
{
	RQ_MESSAGE_TAG_NONE = 0,
	RQ_MESSAGE_TAG_LINE = 0x80000001,
};

struct RQ_MESSAGE_PACK
{
	RQ_MESSAGE_TAG nTag = RQ_MESSAGE_TAG_NONE;
	// Kind bits; -1 means every kind.
	int nKind = -1;
	int nParam1 = 0;
	int nParam2 = 0;
	void* pSender = nullptr;
};
