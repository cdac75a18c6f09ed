#pragma once
// The intestine's iron fish: a small fish on a rotor that hovers where the
// level puts it, hurts the heroes who run into it and dies with a puff at
// the first hit of any kind.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CIronFish final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CIronFish;
	// Enemy attack kind of its touch.
	static constexpr int ATTACK_KIND = 2;

	CIronFish();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BALLOON, true};

	using CLevelActor::Init;
	bool Init() override;
	void Activate() override;
	bool Release() override { return true; }

	// False for a hero that is not shown; else whether the boxes overlap.
	bool IsCollisionWithHero(CActor* hero);
	// Every main player it touches is hurt.
	void AttackHeroes();
};
