// The race objects: the tube projection, the ring at its hero, the manager's
// order and angles, and the picture each race's starfield paints.
#include "CSpaceObjectManagerTestPeer.h"
#include "CSpaceObjectTestPeer.h"
#include "SpaceLevelFixture.h"

#include "AI/Space/CSpaceObject.h"
#include "AI/Space/CSpaceObjectStates.h"
#include "AI/Space/CSpaceRing.h"
#include "AI/Space/SpaceBackground.h"

#include <cmath>
#include <numbers>
#include <string>

using spacetest::Record;

namespace
{

struct ProjectionCase
{
	float depth;
	float angle;
	float x, y, scale;
};

class SpaceObjectProjectionTest : public ::testing::TestWithParam<ProjectionCase>
{
};
} // namespace

// Without a level the camera sits at 500: depth = 500 - distance.
TEST_P(SpaceObjectProjectionTest, ProjectsTheTubeFromTheCamera)
{
	const ProjectionCase c = GetParam();
	CSpaceObject object;
	CSpaceObjectTestPeer::TubeAngle(object) = c.angle;
	CSpaceObjectTestPeer::Distance(object) = 500.f - c.depth;
	object.SetPosition(7.f, 9.f, 0.f);
	object.CalculatePosAndScale();
	EXPECT_NEAR(CSpaceObjectTestPeer::Scale(object), c.scale, 1e-3f);
	EXPECT_NEAR(object.GetX(), c.x, 0.01f);
	EXPECT_NEAR(object.GetY(), c.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Depths, SpaceObjectProjectionTest,
                         ::testing::Values(ProjectionCase{500.f, zov::core::PI / 2.f, 0.f, 320.f, 1.f},
                                           ProjectionCase{500.f, 0.f, 320.f, 0.f, 1.f},
                                           ProjectionCase{125.f, zov::core::PI / 2.f, -91.16f, 1501.51f,
                                                          3.629f},
                                           // Too near: scale 0 and the last place kept.
                                           ProjectionCase{124.9f, zov::core::PI / 2.f, 7.f, 9.f, 0.f}));

TEST(SpaceRingTest, ARingAtItsHeroLiesOnTheAxisAtScaleTwoAndFadesInUpClose)
{
	CSpaceRing ring;
	CSpaceObjectTestPeer::Distance(ring) = 0.f;
	ring.CalculatePosAndScale();
	EXPECT_NEAR(CSpaceObjectTestPeer::Scale(ring), 2.f, 1e-4f);
	EXPECT_NEAR(ring.GetX(), 0.f, 1e-3f);
	EXPECT_NEAR(ring.GetY(), 0.f, 1e-3f);
	CSpaceObjectTestPeer::Distance(ring) = 500.f - 125.f;
	ring.CalculatePosAndScale();
	EXPECT_EQ(ring.GetRenderFX().m_colors[0] >> 24, 35u);
	CSpaceObjectTestPeer::Distance(ring) = 500.f - 11126.f;
	ring.CalculatePosAndScale();
	EXPECT_EQ(ring.GetRenderFX().m_colors[0], 0xFFFFFFFFu);
}

TEST(SpaceManagerTest, SortsPlacementsNearestFirstAndTurnsPlaceIntoTubeAngle)
{
	CSpaceObjectManager manager;
	manager.Init(spacetest::Record(34, 1, spacetest::kManagerX, 0).words.data());
	struct In
	{
		int y, x;
	};
	const In records[] = {{-100, spacetest::kManagerX}, {-100, spacetest::kManagerX + 10000}, {-50, -20000}};
	std::vector<CSpaceObject*> made;
	for (const In& r : records)
		made.push_back(manager.AddSpaceObject(Record(16, 5, r.x, r.y).words.data()));
	const auto& p = manager.GetProperties();
	ASSERT_EQ(p.size(), 3u);
	EXPECT_FLOAT_EQ(p[0].fDistance, -2000.f) << "POSY -50 comes first";
	EXPECT_FLOAT_EQ(p[0].fAngle, zov::core::PI) << "far left: the left wall";
	EXPECT_FLOAT_EQ(p[1].fAngle, zov::core::PI / 2.f) << "equal distances keep their order";
	EXPECT_FLOAT_EQ(p[2].fAngle, 0.f) << "far right: the right wall";
	EXPECT_FLOAT_EQ(manager.GetWholeDistance(), -400.f + manager.Tuning().ringsLastDistance);
	for (CSpaceObject* o : made)
		delete o;
}

// Easy's wall rocks: the walls take turns every half spacing from the first
// one to the course's last object, kept in the course's order; a wall that
// has an object of the course close by keeps it alone.
TEST(SpaceManagerTest, LinesTheWallsWithRocksInTurnClearOfTheCourse)
{
	CSpaceObjectManager manager;
	manager.Init(spacetest::Record(34, 1, spacetest::kManagerX, 0).words.data());
	CSpaceRaceTuning& tuning = CSpaceObjectManagerTestPeer::Tuning(manager);
	tuning.wallRockSpacingEasy = 4000.f;
	tuning.wallRockFirstEasy = 1000.f;
	struct In
	{
		int y, x;
	};
	// Course rocks mid-tube at 4400, on the right wall at 9000 and mid-tube
	// at 12400 (the last): wall rocks go at 1000 (right), 3000 (left), 5000,
	// 7000 and 11000, none at 9000 beside the course's own.
	const In records[] = {
	    {-110, spacetest::kManagerX}, {-225, spacetest::kManagerX + 10000}, {-310, spacetest::kManagerX}};
	std::vector<CSpaceObject*> made;
	for (const In& r : records)
		made.push_back(manager.AddSpaceObject(Record(16, 5, r.x, r.y).words.data()));
	CSpaceObjectManagerTestPeer::LayWallRocks(manager);

	struct Out
	{
		float distance, angle;
	};
	const float right = 0.f, left = zov::core::PI, mid = zov::core::PI / 2.f;
	const Out expected[] = {{-1000.f, right}, {-3000.f, left},  {-4400.f, mid},   {-5000.f, right},
	                        {-7000.f, left},  {-9000.f, right}, {-11000.f, left}, {-12400.f, mid}};
	const auto& p = manager.GetProperties();
	ASSERT_EQ(p.size(), std::size(expected));
	for (std::size_t i = 0; i < p.size(); ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_FLOAT_EQ(p[i].fDistance, expected[i].distance);
		EXPECT_FLOAT_EQ(p[i].fAngle, expected[i].angle);
	}
	for (const CSpaceObjectManager::SpaceObjProperty& q : p)
		EXPECT_EQ(q.nClassID, CSpaceObject::kRock);

	// No spacing lays none.
	tuning.wallRockSpacingEasy = 0.f;
	CSpaceObjectManagerTestPeer::LayWallRocks(manager);
	EXPECT_EQ(manager.GetProperties().size(), std::size(expected));
	for (CSpaceObject* o : made)
		delete o;
}

TEST(SpaceBackgroundTest, EachRacePaintsItsOwnPictureAndAnyOtherTheFirst)
{
	struct Case
	{
		int race;
		int frames, frame;
	};
	// Race 0 is a level that is no race.
	for (const Case& c : {Case{1, 7, 0}, Case{4, 7, 3}, Case{7, 7, 6}, Case{7, 6, 0}, Case{9, 7, 0},
	                      Case{0, 7, 0}, Case{-1, 7, 0}, Case{1, 0, 0}})
		EXPECT_EQ(SpaceBackground::FrameOf(c.race, c.frames), c.frame)
		    << "race " << c.race << ", " << c.frames << " frames";
}
