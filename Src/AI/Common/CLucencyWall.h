#pragma once
// An invisible wall (class 101): a sensor box of the record's width and
// height around its position, of the ground kind heroes cannot pass. A wall
// bound to triggers stands only while one of them holds it: a camera lock
// (or any trigger) while it is on, so a pillar that switches its lock off
// opens the arena's exit too; a boss trigger once it has fired, so the
// arena shuts behind the heroes as the fight starts and opens again when a
// rebirth re-arms the trigger.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CLucencyWall final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CLucencyWall;
	static constexpr int kWordWidth = 28;
	static constexpr int kWordHeight = 29;

	bool InitFromRecord(const ActorRecord& record) override;
	bool HasCollision() override { return true; }
	void CreatePhysics(b2World* world) override;
	void Update(float ms) override;
	using CLevelActor::Update;
	// Bound to triggers, none of which holds it.
	bool IsOpened() const;

	float GetWidth() const { return m_fWidth; }
	float GetHeight() const { return m_fHeight; }

private:
	float m_fWidth = 0.f;
	float m_fHeight = 0.f;
};
