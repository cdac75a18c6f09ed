#pragma once
// A small swarm of bees. Never placed in a level: a queen, honeycomb or
// vulnus keeps a pool of them (its child actors, which the level files) and
// hatches them. A hatched swarm flies at the heroes, stings the first it
// touches and dies of it, of any hit, or on leaving the camera's area; then
// it waits in the pool again.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CSwarmTuning.h"

#include <vector>

class CSwarm final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = 65;
	static constexpr const char* kBank = "data/2d/lv_thron/bee.celpack";
	// Steering bits: one horizontal, one vertical.
	static constexpr int STEER_DOWN = 1;
	static constexpr int STEER_UP = 2;
	static constexpr int STEER_LEFT = 4;
	static constexpr int STEER_RIGHT = 8;
	// The hero's damage table row of a sting.
	static constexpr int ATTACK_STING = 26;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SWARM};

	CSwarm();

	// `count` free swarms at the owner's place, each with its record built;
	// empty when one fails.
	static std::vector<CSwarm*> MakePool(const CActor& owner, int count);

	bool InitFromRecord(const ActorRecord& record) override;
	// The swarm's class has no row: it names its bank itself.
	bool LoadRes() override { return Load(kBank, true); }
	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	// Free (waiting in its owner's pool).
	bool IsDead() override { return m_free; }
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>&) override { return !m_free && !m_bActive; }
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override { return true; }

	// Hatched by its owner at the place the owner put it: full health, out of
	// the pool, after a random hero.
	void Reborn();
	// Back into the pool.
	void Free();
	// Stings the first hero it touches, which frees it; false when it touches none.
	bool Attack();
	// Any hit frees it (a whip's shows the hit effect).
	bool CheckAttack();
	bool IsCollisionWithHero(int index);
	// Towards hero 0, or wandering at middle distance; then the acceleration
	// and speed limits of that steering.
	void ComputeNextOrientation();
	void SetOrientationInfo();
	float DistanceToTarget();
	int GetOrientation() const { return m_orientation; }
	int GetTarget() const { return m_target; }
	float GetFlyTime() const { return m_flyTime; }
	void SetFlyTime(float ms) { m_flyTime = ms; }
	const CSwarmTuning& Tuning() const { return m_tuning; }
	void PlayHitEffect();

private:
	CSwarmTuning m_tuning;
	float m_flyTime = 0.f;
	int m_orientation = 0;
	int m_target = 0;
	bool m_free = true;
	bool m_firstContact = true;
};
