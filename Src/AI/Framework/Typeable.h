#pragma once
// The one type tag every actor and machine carries (a virtual base, so an
// actor reached through any of its parts answers the same tag).
#include "AI/Framework/RQMessage.h"

class Typeable
{
public:
	virtual ~Typeable() = default;
	RQ_MESSAGE_TAG GetType() const { return m_Type; }

	RQ_MESSAGE_TAG m_Type = RQ_MESSAGE_TAG_NONE;
};
