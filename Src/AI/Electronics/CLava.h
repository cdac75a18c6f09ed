#pragma once
// The final level's lava (class 145): scenery that shows its record's
// animation and frame and nothing else; no weapon ever aims at it.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CLava final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CLava;
	CLava();

	using CLevelActor::Init;
	bool Init() override;
	bool Release() override { return true; }
};
