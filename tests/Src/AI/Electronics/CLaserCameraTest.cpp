// The laser camera on a test-built level (16 ms frames): its sweep's speed,
// length and pauses in each pattern, its watch band's inclusive ends, the
// beam's length when nothing stops it, and who the beam hurts.
#include "ElectronicsLevelFixture.h"

#include "AI/Electronics/CLaserCamera.h"
#include "AI/Electronics/CLaserCameraStates.h"
#include "Game/Physics/Physics.h"

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

using elect_test::Record;

namespace
{
struct CameraSetup
{
	int x = 300, y = 200;
	int minAngle = 0, maxAngle = 120;
	int scan = 2000, idle = 500;
	int left = -200, right = 200;
	int intermittent = 0, orientation = 2;
};

class LaserCameraTest : public elect_test::ElectronicsLevelTest
{
protected:
	static ActorRecord Camera(const CameraSetup& s)
	{
		return Record(CLaserCamera::CLASS_ID, 5, s.x, s.y,
		              {{CLaserCamera::WORD_IDLE_TIME, s.idle},
		               {CLaserCamera::WORD_MAX_ANGLE, s.maxAngle},
		               {CLaserCamera::WORD_MIN_ANGLE, s.minAngle},
		               {CLaserCamera::WORD_SCAN_TIME, s.scan},
		               {CLaserCamera::WORD_LEFT_RANGE, s.left},
		               {CLaserCamera::WORD_RIGHT_RANGE, s.right},
		               {CLaserCamera::WORD_INTERMITTENT, s.intermittent},
		               {CLaserCamera::WORD_ORIENTATION, s.orientation},
		               {ActorRecord::FRAME_ID, 0}});
	}
	CLaserCamera* Start(const CameraSetup& s)
	{
		StartLevel({Camera(s)});
		CLaserCamera* camera = Find<CLaserCamera>();
		EXPECT_NE(camera, nullptr);
		return camera;
	}
	// The camera's angle over n frames.
	std::vector<float> Angles(CLaserCamera* camera, int n)
	{
		std::vector<float> angles;
		for (int i = 0; i < n; ++i)
		{
			Frame();
			angles.push_back(camera->GetCurAngle());
		}
		return angles;
	}
	// A solid block of level ground (no actor) with its top at y.
	static void GroundBlock(float left, float right, float top, float bottom)
	{
		b2World* world = Physics::msSingleton->GetWorld();
		ASSERT_NE(world, nullptr);
		b2BodyDef def;
		b2Body* body = world->CreateBody(&def);
		b2PolygonShape box;
		box.SetAsBox((right - left) / 2.f, (bottom - top) / 2.f,
		             b2Vec2((left + right) / 2.f, (top + bottom) / 2.f), 0.f);
		b2FixtureDef fixture;
		fixture.shape = &box;
		fixture.filter.categoryBits = 0x0002;
		body->CreateFixture(&fixture);
	}
};

// Runs of equal steps: (step, length) in order.
std::vector<std::pair<float, int>> Runs(const std::vector<float>& angles)
{
	std::vector<std::pair<float, int>> runs;
	for (std::size_t i = 1; i < angles.size(); ++i)
	{
		const float step = std::round((angles[i] - angles[i - 1]) * 100.f) / 100.f;
		if (!runs.empty() && std::fabs(runs.back().first - step) < 0.02f)
			++runs.back().second;
		else
			runs.push_back({step, 1});
	}
	return runs;
}
} // namespace

TEST_F(LaserCameraTest, BothWaysItSweeps0Point96DegreesAnUpdateFor125UpdatesAndPauses32)
{
	CLaserCamera* camera = Start(CameraSetup{});
	ASSERT_NE(camera, nullptr);
	const auto runs = Runs(Angles(camera, 480));
	// Warm-up and first pause at 0, then up, pause at 120, down, pause at 0, up.
	ASSERT_GE(runs.size(), 5u);
	std::size_t up = 0;
	while (up < runs.size() && runs[up].first <= 0.f)
		++up;
	ASSERT_LT(up + 3, runs.size());
	EXPECT_NEAR(runs[up].first, 0.96f, 0.01f);
	EXPECT_NEAR(runs[up].second, 125, 1);
	EXPECT_EQ(runs[up + 1].first, 0.f);
	EXPECT_NEAR(runs[up + 1].second, 32, 1) << "500 ms at the top";
	EXPECT_NEAR(runs[up + 2].first, -0.96f, 0.01f);
	EXPECT_NEAR(runs[up + 2].second, 125, 1);
	EXPECT_EQ(runs[up + 3].first, 0.f);
	EXPECT_NEAR(runs[up + 3].second, 32, 1) << "and 500 ms at the bottom";
}

TEST_F(LaserCameraTest, ARisingPatternSnapsBackAndAFallingOneSnapsUp)
{
	const struct
	{
		int orientation;
		// The slow sweep's step and the snap's.
		float slow, snap;
	} cases[] = {{CLaserCamera::ORIENT_RISING, 0.96f, -120.f}, {CLaserCamera::ORIENT_FALLING, -0.96f, 120.f}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.orientation);
		CameraSetup s;
		s.orientation = c.orientation;
		CLaserCamera* camera = Start(s);
		ASSERT_NE(camera, nullptr);
		const auto runs = Runs(Angles(camera, 480));
		int slow = 0, snaps = 0;
		for (const auto& [step, length] : runs)
		{
			if (std::fabs(step - c.slow) < 0.01f)
				slow = std::max(slow, length);
			if (std::fabs(step - c.snap) < 0.5f)
				snaps += length;
			EXPECT_FALSE(std::fabs(step + c.slow) < 0.01f) << "it never sweeps slowly the other way";
		}
		EXPECT_NEAR(slow, 125, 1);
		EXPECT_GE(snaps, 1);
	}
}

TEST_F(LaserCameraTest, TheWatchBandsEndsAreInside)
{
	// The hero stands at x 300.
	const struct
	{
		int cameraX, left, right;
		bool watching;
	} cases[] = {
	    {500, -200, 200, true}, {501, -200, 200, false}, {100, -200, 200, true},
	    {99, -200, 200, false}, {300, 0, 0, true},       {300, 1, 50, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.cameraX << " " << c.left << " " << c.right);
		CameraSetup s;
		s.x = c.cameraX;
		s.left = c.left;
		s.right = c.right;
		CLaserCamera* camera = Start(s);
		ASSERT_NE(camera, nullptr);
		Frames(3);
		EXPECT_EQ(camera->m_pCurrentState == CLaserCameraAttack::GetSingletonPtr(), c.watching);
	}
}

TEST_F(LaserCameraTest, AnUnblockedBeamEnds1000PxOutWhereverTheCameraIs)
{
	// Pointing straight up: nothing above the level.
	for (const int x : {300, 900})
	{
		SCOPED_TRACE(x);
		CameraSetup s;
		s.x = x;
		s.y = 400;
		s.minAngle = s.maxAngle = 180;
		s.left = -1000;
		s.right = 1000;
		CLaserCamera* camera = Start(s);
		ASSERT_NE(camera, nullptr);
		Frames(40);
		ASSERT_TRUE(camera->IsLaserOn());
		EXPECT_NEAR(camera->GetBeamEnd().X, float(x), 0.01f);
		EXPECT_NEAR(camera->GetBeamEnd().Y, 400.f - CLaserCamera::kBeamLength, 0.01f);
	}
}

TEST_F(LaserCameraTest, TheBeamHurtsAHeroOnlyWhenLitAndBeforeTheObstacle)
{
	const struct
	{
		const char* what;
		bool wall;
		int frames;
		bool hurt;
		int cameraY = 200;
	} cases[] = {
	    {"warming up", false, 1, false},
	    {"lit, nothing between", false, 40, true},
	    {"a wall between", true, 40, false},
	    // The ray starts inside his box and crosses none of its edges.
	    {"the lens inside him", false, 40, true, 470},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		CameraSetup s;
		s.minAngle = s.maxAngle = 0;
		s.y = c.cameraY;
		CLaserCamera* camera = Start(s);
		ASSERT_NE(camera, nullptr);
		if (c.wall)
			GroundBlock(250.f, 350.f, 300.f, 340.f);
		Frames(c.frames);
		EXPECT_EQ(Taken() > 0, c.hurt);
		if (c.wall)
			EXPECT_NEAR(camera->GetBeamEnd().Y, 300.f, 0.5f) << "the wall cuts the beam";
		else if (c.hurt)
			EXPECT_NEAR(camera->GetBeamEnd().Y, 500.f, 0.5f) << "the floor cuts the beam";
	}
}

TEST_F(LaserCameraTest, NoSweepTimeEndsEachSweepAtOnce)
{
	CameraSetup s;
	s.scan = 0;
	s.idle = 0;
	CLaserCamera* camera = Start(s);
	ASSERT_NE(camera, nullptr);
	for (const float angle : Angles(camera, 60))
	{
		ASSERT_TRUE(std::isfinite(angle));
		ASSERT_TRUE(angle == 0.f || angle == 120.f) << angle;
	}
	EXPECT_FLOAT_EQ(camera->GetAngularSpeed(), 0.f);
}

// What the player sees: camera and beam turn about the lens, not the level's
// origin, and the beam is drawn as long as it reaches, the same every frame.
TEST_F(LaserCameraTest, TheBeamIsDrawnFromTheLensToWhereItEnds)
{
	CameraSetup s;
	s.minAngle = s.maxAngle = 30;
	CLaserCamera* camera = Start(s);
	ASSERT_NE(camera, nullptr);
	Frames(40);
	ASSERT_TRUE(camera->IsLaserOn());
	const zov::core::vector2df lens(float(s.x), float(s.y));
	// The beam's look is read only: its render settings have no const getter.
	auto& beam = const_cast<AnimObject2D&>(camera->Beam());
	for (const RenderFX* fx : {&camera->GetRenderFX(), &beam.GetRenderFX()})
	{
		EXPECT_FLOAT_EQ(fx->m_pivotX, lens.X);
		EXPECT_FLOAT_EQ(fx->m_pivotY, lens.Y);
	}
	for (int i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(i);
		Frame();
		const float length = (camera->GetBeamEnd() - lens).getLength();
		EXPECT_NEAR(length, 300.f / std::cos(30.f * 0.017453292f), 1.f) << "the floor at 500 ends it";
		EXPECT_NEAR(float(camera->Beam().GetFrameHeight(0)), length, 2.f);
	}
}
