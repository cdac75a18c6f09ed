#pragma once
// The pillar of the cat boss's arena: every blow wears it down, its
// animation shows how far (one per step of damage), and once it falls its
// bound triggers switch off for good and it leaves the level's play.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CGrimtabPillar final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGrimtabPillar;

	CGrimtabPillar();

	using CLevelActor::Init;
	bool Init() override;
	void RefreshLua() override;
	// A fallen pillar stays fallen through a level reset.
	void Reset() override;
	void Update(float ms) override;
	void Activate() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void CreatePhysics(b2World* world) override;
	bool Release() override { return true; }

	// Hit points per damage animation for n animations; at least 1.
	static int DamageStep(int maxHP, int anims);
	// The animation of hp hit points, 0 (intact) to anims - 1 (fallen).
	static int DamageAnim(int hp, int step, int anims);

private:
	void TakeBlow();
	void Fall();
};
