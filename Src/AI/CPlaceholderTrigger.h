#pragma once
// A level trigger until the trigger kinds exist: the record's rectangle
// (Box), system flags (Flag) and type tag, and the actors bound to it. It
// does nothing when updated; the trigger kinds replace it.
#include "AI/Trigger.h"
#include "Game/LevelFiles/TriggerRecord.h"
#include "core/rect.h"

#include <cstdint>
#include <vector>

class CActor;

class CPlaceholderTrigger : public CTrigger
{
public:
	explicit CPlaceholderTrigger(const TriggerRecord& record);

	void Update() override {}
	void Reset() override {}
	// Whether a level reset resets it.
	virtual bool IsResetOnLevelReset() const { return false; }

	// The live values: the editor changes them after loading.
	int GetId() const { return m_nTriggerID; }
	int32_t GetTypeTag() const { return m_nTriggerType; }
	uint16_t GetSysFlags() const { return static_cast<uint16_t>(m_nSysFlag); }
	const zov::core::rect<int>& GetBox() const { return m_Rect; }
	// The record as loaded, with the live id, box and flags.
	TriggerRecord GetRecord() const;
	void BindActor(CActor* actor) { m_actors.push_back(actor); }
	const std::vector<CActor*>& GetActors() const { return m_actors; }
	// The level deletes an actor: the trigger forgets it.
	void ForgetActor(const CActor* actor);

private:
	TriggerRecord m_record;
	std::vector<CActor*> m_actors;
};
