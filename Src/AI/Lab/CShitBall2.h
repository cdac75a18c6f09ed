#pragma once
// The intestine's organ-wheel spawner: every 4 s it drops the next of its
// three wheels, which roll down the level's slopes, are thrown off its
// ramps and vanish at its bottom and at the quiet cave. While the camera
// looks into the cave it drops none and clears its wheels; a lone hero
// standing at it stops it and puts it to sleep. Where the points, lines and
// the cave lie is its course: the level's own values where it gives them
// (its rules), else the values below.
#include "AI/Lab/CShitBallSpawner.h"
#include "Game/LevelData/ActorClassIds.h"
#include "core/rect.h"
#include "core/vector2d.h"

struct LevelRules;

class CShitBall2 final : public CShitBallSpawner
{
public:
	static constexpr int CLASS_ID = actor_class::CShitBall2;
	static constexpr unsigned DROP_PERIOD = 4000;
	static constexpr float DROP_GRAVITY = 2000.f;
	static constexpr float MAX_FALL_SPEED = 700.f;
	// The intestine level's fixed ramp points: thrown off at the first,
	// lifted at the second.
	static constexpr zov::core::vector2df FLY_POS_1{2086.f, 4479.f};
	static constexpr zov::core::vector2df FLY_POS_2{2034.f, 8155.f};
	static constexpr zov::core::vector2df FLY_POS_3{447.f, 2473.f};
	static constexpr zov::core::vector2df FLY_POS_4{384.f, 2200.f};
	static constexpr float FLY_REACH = 70.f;
	static constexpr float REARM_DISTANCE = 200.f;
	static constexpr zov::core::vector2df THROW_SPEED{1200.f, 250.f};
	static constexpr float THROW_GRAVITY = 1000.f;
	static constexpr float LIFT = 100.f;
	// The camera centre strictly inside this box drops nothing.
	static constexpr float QUIET_LEFT = 1900.f;
	static constexpr float QUIET_RIGHT = 3200.f;
	static constexpr float QUIET_TOP = 5100.f;
	static constexpr float QUIET_BOTTOM = 5900.f;
	// Wheels vanish below this, and within 100 of the cave floor's line.
	static constexpr float BOTTOM_Y = 9050.f;
	static constexpr float CAVE_FLOOR_Y = 5970.f;
	static constexpr int CAVE_FLOOR_REACH = 100;
	// A lone hero this near (in x and in y) stops it.
	static constexpr int HERO_NEAR = 49;

	// Where wheels are thrown off (the first ramp point, at the throw
	// speed), lifted (the second), slowed (all four), removed (under the
	// bottom line and near the cave floor's) and not dropped (the camera's
	// centre strictly inside the quiet box).
	struct Course
	{
		zov::core::vector2df ramps[4]{FLY_POS_1, FLY_POS_2, FLY_POS_3, FLY_POS_4};
		zov::core::vector2df throwSpeed = THROW_SPEED;
		float bottomY = BOTTOM_Y;
		float caveFloorY = CAVE_FLOOR_Y;
		zov::core::rect<float> quiet{QUIET_LEFT, QUIET_TOP, QUIET_RIGHT, QUIET_BOTTOM};

		// The camera centre looks into the quiet cave.
		bool IsQuiet(const zov::core::vector2df& centre) const;
	};
	// The defaults with each value the level's rules give put in.
	static Course CourseOf(const LevelRules& rules);

	CShitBall2();

	void Activate() override;
	void Update(float ms) override;
	using CShitBallSpawner::CheckInActivate;
	bool CheckInActivate(const zov::core::rect<float>& view) override;

	// Exactly one main player, within HERO_NEAR of it in x and y.
	bool IsHeroNear() const;
	// The camera centre looks into the default course's quiet cave.
	static bool IsQuiet(const zov::core::vector2df& centre);
	const Course& GetCourse() const { return m_course; }

protected:
	CState* SpawnerState() override;

private:
	void UpdateWheel(CAttachActor& wheel) const;

	Course m_course;
};
