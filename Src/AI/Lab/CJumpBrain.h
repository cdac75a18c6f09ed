#pragma once
// A laboratory brain that hops to and fro along one arc and hurts heroes by
// touch: rest, crouch, a hop to the right at the script's speeds, landing,
// and back again by the reversed velocity of its first landing, which
// carries it to where it started. Any weapon hurts it; it puffs away when
// its hit points run out and stays gone until the level's actor reset.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CJumpBrainTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CJumpBrain final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CJumpBrain;
	static constexpr float GRAVITY = 2200.f;
	// The hero's row of the enemy attacks its touch deals ("general").
	static constexpr int ATTACK_KIND = 2;

	CJumpBrain();
	~CJumpBrain() override = default;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ANY_ENEMY, true};

	using CLevelActor::Init;
	bool Init() override;
	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void RefreshLua() override;
	bool Release() override { return true; }

	// Touch damage to every main player it overlaps.
	void TryToAttack();

	const CJumpBrainTuning& Tuning() const { return m_Tuning; }
	const zov::core::vector2df& ReturnVelocity() const { return m_returnV; }
	bool Landed() const { return m_bLanded; }

private:
	bool m_bLanded = false;
	zov::core::vector2df m_returnV{0.f, 0.f};
	CJumpBrainTuning m_Tuning;
};
