#pragma once
// A marked rectangle of the level that actors read; it does nothing itself.
#include "AI/Framework/RQMessage.h"
#include "AI/Trigger/Trigger.h"

class CTriggerPosition final : public CTrigger
{
public:
	explicit CTriggerPosition(const zov::core::rect<int>& rect) : CTrigger(rect)
	{
		m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_POSITION;
	}

	void Update() override {}
};
