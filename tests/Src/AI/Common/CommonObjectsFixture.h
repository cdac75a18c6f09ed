#pragma once
// A test-built level for the common objects: the hero standing on the floor
// at (300, 500), with the objects, triggers and pickups a test adds, their
// sprite banks made from coloured squares, stepped on the 16 ms clock.
#include "ActorWorldFixture.h"

#include "AI/Common/BonusManager.h"
#include "AI/Hero/CWorm.h"

namespace commonobjects
{
// The common objects' tables, and the hero at half the small tuning's health
// with a super jump.
inline const char* kTuning = R"(
function actor_maxhp() return { BALLOON = 10 } end
function maxhp_reduce_percent() return { easy = 1, normal = 1, hard = 1, original = 1 } end
function pink_organ_params()
	return { BALLOON_ROTATE_SPEED = 90, BALLOON_RADIUS = 45, BALLOON_FALLING_SPEED = 500, BALLOON_ACCELERATION = 1000 }
end
function roller_params() return { ROLLER_FALL_SPEED = 400, ROLLER_PHYSICS_TOP = 34, ROLLER_PHYSICS_HEIGHT = 200 } end
)";
inline const char* kHeroKeys = "WORM_MAX_HP = 50, WORM_SUPER_JUMP_SPEED_Y = -1800";

constexpr float kFloorY = 500.f;
constexpr float kHeroX = 300.f;

class CommonObjectsTest : public qm_test::ActorWorldTest
{
protected:
	void SetUp() override
	{
		ActorWorldTest::SetUp();
		if (HasFatalFailure())
			return;
		plan.files.actors.resize(1);
		plan.heroKeys = kHeroKeys;
		plan.lua = {kTuning, qm_test::kCameraTuning};
	}
	// Builds the plan's level and runs until the hero stands on the floor.
	void Start() { LoadStanding(); }
	void BeforeLoading() override
	{
		qm_test::WriteColourBank("lv_common/pink_organ", 64, 64, 0xD9707E, 3, 3, 2, 32, 32);
		qm_test::WriteColourBank("lv_common/continue", 64, 160, 0x8D96A6, 12, 12, 2, 32, 160);
		qm_test::WriteColourBank("bax_body", 64, 80, 0x8D96A6, 3, 3, 2, 32, 80);
		qm_test::WriteColourBank("lv_thron/tentacle", 8, 8, 0x3D5A2A);
		qm_test::WriteColourBank("lv_thron/thorn_platform", 160, 48, 0x3D5A2A, 1, 1, 2, 80, 24);
		qm_test::WriteColourBank("lv_elect/transistor", 120, 400, 0x16503A, 1, 1, 2, 60, 0);
		qm_test::WriteColourBank("lv_common/arrow_road", 64, 32, 0xF0A202, 1, 1, 2, 32, 16);
		qm_test::WriteColourBank("lv_scrapton/fan", 128, 64, 0xB5562A, 1, 1, 2, 64, 64);
	}
};
} // namespace commonobjects
