#pragma once
// The messages an actor received this frame, in arrival order; its states
// query them by tag and kind, and the owner empties the pool once a frame.
#include "AI/Framework/RQMessage.h"

#include <list>

class CMessagePool
{
public:
	void ReceiveMsg(const RQ_MESSAGE_PACK& msg) { m_msgs.push_back(msg); }
	// The n-th pack (from 0) matching the tag and sharing a bit with the kind
	// mask, or null. Valid until the pool is emptied.
	RQ_MESSAGE_PACK* GetMsg(int n, RQ_MESSAGE_TAG tag, int kindMask);
	// Packs matching the tag, whatever their kind.
	int GetMsgCount(RQ_MESSAGE_TAG tag) const;
	void CleanMsgPool() { m_msgs.clear(); }

private:
	std::list<RQ_MESSAGE_PACK> m_msgs;
};
