#pragma once
// A fan box of the laboratory: every frame it tells each hero whose box is
// inside its own that it is there, and the hero's spin check turns that into
// his spin. Its sensor reaches a box width to its right and a box height and
// 100 px below it. Once awake it stays awake.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CFan final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CFan;
	// The shape value the heroes' contact code reads.
	static constexpr short SHAPE_VALUE = 300;

	CFan();
	~CFan() override = default;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_FAN, true};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(const zov::core::rect<float>&) override { return false; }
	void CreatePhysics(b2World* world) override;
	bool Release() override { return true; }
};
