#pragma once
// A signboard switch of the underwater world: it shows its label in the
// player's language, and its switched picture once a bound trigger has fired
// (a hero whipped it).
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CSwitch final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CSwitch;
	// The first of the six language pictures of each state.
	static constexpr int ANIM_SWITCHED = 0;
	static constexpr int ANIM_UNSWITCHED = 6;

	CSwitch();

	void Update(float ms) override;
	void Activate() override;
	void ActivateByTrigger() override { m_bSwitched = true; }
	bool IsAutoAimingTarget(int mode) override
	{
		return !m_bSwitched && CLevelActor::IsAutoAimingTarget(mode);
	}

	bool IsSwitched() const { return m_bSwitched; }

private:
	// The picture of its state in the current language, kept running.
	void ShowState();

	bool m_bSwitched = false;
};
