#pragma once
// The blue door: a wall across the way that heroes meet like ground, pushed
// to the side its record names. When a bound trigger fires it drops away,
// sinking behind the floor it stands on, and is gone for good.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"
#include "Game/Physics/ShapeProperties.h"

class CBlueDoor final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CBlueDoor;
	// Record word: 1 pushes heroes right, anything else left.
	static constexpr int DOOR_DIRECTION = 36;
	static constexpr float SINK_PX = 500.f;
	static constexpr float FALL_G = 2000.f;
	// Its bank's frames 1..SINK_FRAMES show it sunk SINK_STEP_PX more each
	// into the floor, cut off at the floor's line.
	static constexpr int SINK_FRAMES = 73;
	static constexpr float SINK_STEP_PX = 4.f;

	CBlueDoor();

	bool InitFromRecord(const ActorRecord& record) override;
	void Update(float ms) override;
	bool IsAutoAimingTarget(int) override { return false; }
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	void ActivateByTrigger() override { m_bOpening = true; }
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void CreatePhysics(b2World* world) override;
	void Reset() override;

	bool IsOpening() const { return m_bOpening; }
	float GetStartY() const { return m_fStartY; }
	// The push directions its wall allows the heroes.
	int GetDirMask() const { return m_ground.dirMask; }

private:
	ShapeProperties m_ground;
	float m_fStartY = 0.f;
	bool m_bOpening = false;
	bool m_bPushRight = false;
};
