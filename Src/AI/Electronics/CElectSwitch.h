#pragma once
// The button drawn beside an electric fan: the first trigger that reaches it
// flips it once between closed and open. It does nothing else.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CElectSwitch final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CElectSwitch;
	static constexpr int WORD_OPEN = 63;

	CElectSwitch();

	bool InitFromRecord(const ActorRecord& record) override;
	void Activate() override;
	void ActivateByTrigger() override;
	bool Release() override { return true; }

	bool IsOpen() const { return m_open; }

private:
	bool m_open = false;
	bool m_triggerUsed = false;
};
