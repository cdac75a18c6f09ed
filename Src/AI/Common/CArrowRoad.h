#pragma once
// An arrow sign (class 146): one arrow the record's flip flags mirror and
// turn, so it points in eight directions. No body, no behaviour.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CArrowRoad final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CArrowRoad;
	CArrowRoad();

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	void Activate() override;
};
