#pragma once
// A comb hanging in the thorn hive that lets one bee swarm out at a time
// while a hero is near. Hit, it shakes; emptied of health it drops, bursts
// where it lands and is gone until the level resets. Its swarms fly on.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CHoneycombTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <vector>

class CSwarm;

class CHoneycomb final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CHoneycomb;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_HONEYCOMB};

	CHoneycomb();

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void RefreshLua() override;
	bool Release() override;

	bool CheckAttack();
	// A hero near, a free swarm and the interval passed (which restarts it).
	bool CanHatch();
	// The first free swarm out at the comb's place; false when none is free.
	bool Hatch();
	// Landed after its drop: bursts, leaves play until the next reset.
	bool Burst();
	bool HasLanded() const { return m_landed; }
	float GetStateTimer() const { return m_stateTimer; }
	void SetStateTimer(float ms) { m_stateTimer = ms; }
	unsigned GetHatchClock() const { return m_hatchClock; }
	const CHoneycombTuning& Tuning() const { return m_tuning; }
	const std::vector<CSwarm*>& Swarms() const { return m_swarms; }

private:
	CHoneycombTuning m_tuning;
	std::vector<CSwarm*> m_swarms;
	float m_stateTimer = 0.f;
	unsigned m_hatchClock = 0;
	bool m_landed = false;
};
