#pragma once
// The rolled-up fan's picture (class 112): turns while it is near the
// camera; the roll-up trigger over its mouth does the launching.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CRollUpFan final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CRollUpFan;
	CRollUpFan();
	void Activate() override;
};
