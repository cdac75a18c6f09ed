#pragma once
// The ledge the cat boss sits on while its pillar stands. When the cat
// escapes it lets the ledge fall; the ledge stays where it lands, through a
// level reset too. No hero weapon aims at it.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CGrimtabPlatform final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGrimtabPlatform;

	CGrimtabPlatform();

	using CLevelActor::Init;
	bool Init() override;
	void Reset() override;
	void Activate() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void CreatePhysics(b2World* world) override;
	bool Release() override { return true; }

	// Starts its fall (the cat's escape).
	void Drop();
	bool HasLanded() const { return m_landed; }

private:
	bool m_landed = false;
};
