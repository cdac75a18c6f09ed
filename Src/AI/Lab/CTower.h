#pragma once
// A static block of the laboratory that hurts every living hero whose right
// half reaches into its left half; a hero touching its right side from the
// right is safe.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CTower final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CTower;
	// The hero's row of the enemy attacks it deals ("tower").
	static constexpr int ATTACK_KIND = 29;
	// The shape value the heroes' contact code reads; attach actors pass by.
	static constexpr short SHAPE_VALUE = -400;

	CTower();
	~CTower() override = default;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ANY_ENEMY, true};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void CreatePhysics(b2World* world) override;
	bool Release() override { return true; }

	// The hero's right half meets its left half (strictly).
	bool IsCollisionWithHero(CActor* hero);
	void TryToAttack();
};
