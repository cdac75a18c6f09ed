// The level camera: following heroes and actors, shaking, locks, the level
// area and the conversions between world and screen.
#include "../Physics/PhysicsFixture.h"

#include "Common/LuaBootstrap.h"

#include <lua.hpp>

using namespace qm_test;

namespace
{
class CameraTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		ASSERT_EQ(0, luaL_dostring(L, R"(
			function CameraCfg()
				return { SHAKE_INTERVAL = 50, CAMERA_TARGET_OFFSET_Y = 0,
				         CAMERA_SPEED_MAX_X = 900, CAMERA_SPEED_MAX_Y = 900,
				         CAMERA_SPEED_MIN_X = 60, CAMERA_SPEED_MIN_Y = 60,
				         CAMERA_SPEED_COEFFICIENT_X = 4, CAMERA_SPEED_COEFFICIENT_Y = 4,
				         CAMERA_SPEED_FOLLOW_ACTOR_X = 500, CAMERA_SPEED_FOLLOW_ACTOR_Y = 400 }
			end)"));
		camera = std::make_unique<Camera>(&env.level);
		camera->m_sightOffsetX = 0.f;
	}
	void TearDown() override
	{
		camera.reset();
		lua_close(L);
		L = nullptr;
	}
	void Frame()
	{
		env.app->GetTimer()->Tick(16);
		camera->Update();
	}

	PhysicsTestEnv env;
	std::unique_ptr<Camera> camera;
};
} // namespace

TEST_F(CameraTest, FollowSpeedGrowsWithDistanceUpToItsCap)
{
	struct Case
	{
		float dx;
		float step;
	};
	// 4 px/s per pixel plus 60, at most 900, over 16 ms.
	for (const Case c : {Case{200.f, 13.76f}, Case{300.f, 14.4f}, Case{-200.f, -13.76f}, Case{3.f, 0.f}})
	{
		RecordingActor hero(c.dx, 0.f);
		env.level.heroes = {&hero};
		camera->SetPosition(0.f, 0.f);
		camera->SetCameraMode(Camera::MODE_FOLLOW);
		Frame();
		EXPECT_NEAR(camera->GetX(), c.step, 1e-3f) << c.dx;
		EXPECT_EQ(camera->GetY(), 0.f);
	}
}

TEST_F(CameraTest, StandingStillResetsTheSpeedRamp)
{
	RecordingActor hero(3.f, 0.f);
	hero.m_bFace2Right = true;
	env.level.heroes = {&hero};
	camera->m_sightOffsetX = 150.f;
	camera->SetCameraMode(Camera::MODE_FOLLOW);
	camera->SetPosition(150.f, 0.f); // within 5 px of the target (3 + 150)
	Frame();
	EXPECT_EQ(camera->GetX(), 150.f);
	// The next move starts from k = 0.01: (200 * 4 * 0.01 + 0.01 * 60) * 0.016.
	hero.SetPosition(200.f, 0.f);
	Frame();
	EXPECT_NEAR(camera->GetX(), 150.f + 0.1376f, 1e-4f);
}

TEST_F(CameraTest, NoHeroesOrNoFollowedActorLeaveTheCameraStill)
{
	camera->SetPosition(10.f, 20.f);
	camera->SetCameraMode(Camera::MODE_FOLLOW);
	Frame();
	EXPECT_EQ(camera->GetX(), 10.f);

	auto actor = std::make_unique<RecordingActor>(500.f, 0.f);
	camera->SetCameraMode(Camera::MODE_FOLLOW_ACTOR);
	camera->SetFollowActor(actor.get());
	Frame();
	EXPECT_NEAR(camera->GetX(), 10.f + 500.f * 0.016f, 1e-3f);
	camera->ForgetActor(actor.get());
	actor.reset();
	EXPECT_EQ(camera->GetFollowActor(), nullptr);
	const float x = camera->GetX();
	Frame();
	EXPECT_EQ(camera->GetX(), x);
}

// With the level's head and foot room, a hero a hit flings up faster than he
// can jump takes the view along at once, up and down, until he stands again;
// a hit while he stands or in a jump leaves the view to its follow.
TEST_F(CameraTest, AThrownHeroTakesTheViewAlongUntilHeStands)
{
	struct Step
	{
		bool hurt, onGround;
		float y, vy;
		// The view's centre after the frame.
		float cameraY;
	};
	const struct
	{
		const char* what;
		std::vector<Step> steps;
	} cases[] = {
	    // 270 below the view's top (-360 from its centre), then 400 above its foot.
	    {"thrown, then falling",
	     {{true, false, -200.f, -1500.f, -110.f}, {false, false, 500.f, 800.f, 540.f}}},
	    // The follow's own step: (200 * 4 + 60) * 0.016.
	    {"hit while standing", {{true, true, -200.f, -1500.f, -13.76f}}},
	    {"hit in a jump", {{true, false, -200.f, -1000.f, -13.76f}}},
	    {"landed after the throw",
	     // Standing, the follow takes the view back at its capped speed: 900 * 0.016.
	     {{true, false, -200.f, -1500.f, -110.f}, {false, true, 500.f, 0.f, -110.f + 14.4f}}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		RecordingActor hero(0.f, 0.f);
		env.level.heroes = {&hero};
		env.level.headRoom = 270.f;
		env.level.footRoom = 400.f;
		camera = std::make_unique<Camera>(&env.level);
		camera->m_sightOffsetX = 0.f;
		camera->SetCameraMode(Camera::MODE_FOLLOW);
		for (const Step& s : c.steps)
		{
			env.level.heroHurt = s.hurt;
			env.level.heroOnGround = s.onGround;
			hero.SetPosition(0.f, s.y);
			hero.GetV().Y = s.vy;
			Frame();
			EXPECT_NEAR(camera->GetY(), s.cameraY, 0.01f);
		}
	}
}

TEST_F(CameraTest, HeavyShakeKicksFourTimes)
{
	camera->ShakeMe(Camera::SHAKE_HEAVY);
	camera->ShakeMe(Camera::SHAKE_HEAVY); // already shaking: no restart
	const std::vector<std::pair<int, float>> kicks = {{5, 20.f}, {10, 30.f}, {15, 40.f}, {20, 50.f}};
	std::size_t next = 0;
	for (int frame = 1; frame <= 25; ++frame)
	{
		Frame();
		if (next < kicks.size() && frame == kicks[next].first)
		{
			EXPECT_EQ(camera->GetY(), kicks[next].second) << "frame " << frame;
			++next;
		}
	}
	EXPECT_EQ(next, kicks.size());
	EXPECT_EQ(camera->GetShakeMode(), Camera::SHAKE_NONE);
	EXPECT_EQ(camera->GetY(), 50.f);
}

TEST_F(CameraTest, LocksHoldForOneFrame)
{
	camera->SetCameraLockMode(Camera::LOCK_LEFT | Camera::LOCK_TOP, {100.f, 50.f, 2000.f, 2000.f});
	Frame();
	EXPECT_EQ(camera->GetX(), 100.f + 540.f);
	EXPECT_EQ(camera->GetY(), 50.f + 360.f);
	camera->SetPosition(0.f, 0.f);
	Frame();
	EXPECT_EQ(camera->GetX(), 0.f);
	EXPECT_EQ(camera->GetY(), 0.f);
}

TEST_F(CameraTest, ANarrowLevelIsCentred)
{
	RecordingActor hero(900.f, 300.f);
	env.level.heroes = {&hero};
	env.level.area = {0.f, 0.f, 500.f, 5000.f};
	camera->SetCameraMode(Camera::MODE_FOLLOW);
	Frame();
	EXPECT_EQ(camera->GetX(), 250.f);
	EXPECT_EQ(camera->GetY(), 360.f);
}

// A level shorter than the view keeps its bottom at the view's foot wherever
// the hero is, so nothing shows under its ground.
TEST_F(CameraTest, AShortLevelStandsOnTheViewsFoot)
{
	for (const float heroY : {-400.f, 100.f, 320.f, 900.f})
	{
		RecordingActor hero(300.f, heroY);
		env.level.heroes = {&hero};
		env.level.area = {0.f, 0.f, 5000.f, 640.f};
		camera->SetCameraMode(Camera::MODE_FOLLOW);
		camera->SetPosition(2000.f, heroY + 500.f);
		Frame();
		EXPECT_EQ(camera->GetY(), 640.f - 360.f) << heroY;
		EXPECT_EQ(camera->GetCameraRect().LowerRightCorner.Y, 640.f) << heroY;
	}
}

TEST_F(CameraTest, ScreenAndWorldConvertBothWays)
{
	camera->SetPosition(1234.5f, -77.f);
	const zov::core::vector2df p(10.f, 20.f);
	const zov::core::vector2df screen = camera->GetScreenPosition(p);
	EXPECT_EQ(screen, zov::core::vector2df(10.f - 1234.5f + 540.f, 20.f + 77.f + 360.f));
	EXPECT_EQ(camera->GetWorldPosition(screen), p);
	EXPECT_EQ(camera->GetCameraRect(),
	          zov::core::rect<float>(1234.5f - 540.f, -77.f - 360.f, 1774.5f, 283.f));

	RecordingActor inside(1234.f, 0.f), outside(3000.f, 0.f);
	inside.m_frameBox = outside.m_frameBox = zov::core::rect<int>(-5, -5, 5, 5);
	EXPECT_TRUE(camera->IsInCamera(&inside));
	EXPECT_FALSE(camera->IsInCamera(&outside));
}
