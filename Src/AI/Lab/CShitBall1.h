#pragma once
// The intestine's gold-ball spawner: every 2.4 s it drops the next of its
// three balls from its place; a ball squashes on the ground and bounces on,
// hurts the heroes it touches and is put away once it rolls out to the
// level's left edge.
#include "AI/Lab/CShitBallSpawner.h"
#include "Game/LevelData/ActorClassIds.h"

class CShitBall1 final : public CShitBallSpawner
{
public:
	static constexpr int CLASS_ID = actor_class::CShitBall1;
	static constexpr unsigned DROP_PERIOD = 2400;
	static constexpr float DROP_SPEED_Y = 300.f;
	static constexpr float DROP_GRAVITY = 2000.f;
	// A ball left of this is put away.
	static constexpr float LEFT_EDGE = 100.f;

	CShitBall1();

	void Update(float ms) override;

protected:
	CState* SpawnerState() override;
};
