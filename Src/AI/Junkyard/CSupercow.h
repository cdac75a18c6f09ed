#pragma once
// The cow under the fridge: it moos now and then and launches once when the
// falling fridge strikes it. Nothing else hurts it.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CSupercow final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CSupercow;
	CSupercow();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SUPERCOW};

	using CActor::AddAttacker;
	void AddAttacker(CActor* attacker, int damage, int attackType) override;
	void Activate() override;
	void InActivate() override {}
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float, float) override { return false; }
	void Reset() override;
	bool Release() override { return true; }

	// The falling fridge struck it: it launches (once, for good).
	void Launch() { m_bLaunch = true; }
	bool IsLaunched() const { return m_bLaunch; }

private:
	bool m_bLaunch = false;
};
