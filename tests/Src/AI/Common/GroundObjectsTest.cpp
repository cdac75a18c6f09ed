// The objects that put ground shapes into the physics world: the invisible
// wall, the sliding platform and the roller drum, on a test-built level.
#include "CommonObjectsFixture.h"

#include "AI/Common/CArrowRoad.h"
#include "AI/Common/CLucencyWall.h"
#include "AI/Common/CRoller.h"
#include "AI/Common/CRollerStates.h"
#include "AI/Common/CSlidePlatform.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/Kit/SensorBody.h"
#include "Game/Physics/Box2DAdapter.h"

#include <algorithm>

namespace
{
using commonobjects::CommonObjectsTest;

// The shape's box in the world, and its category.
struct ShapeBox
{
	// World coordinates with y growing downwards, so top is the smaller value. All stay 0 when the
	// actor has no shape.
	float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
	unsigned category = 0;
};

// Adds the body's position to the shape's own corner points and takes the extremes. The body's
// rotation is not applied, so the box is right only for bodies that are not turned.
ShapeBox BoxOf(const CActor& actor)
{
	ShapeBox s;
	if (!actor.m_pShape || !actor.GetBody())
		return s;
	b2Vec2 v[b2_maxPolygonVertices];
	const int n = box2d_adapter::GetVertices(actor.m_pShape, v);
	const b2Vec2 at = actor.GetBody()->GetPosition();
	// Starting far beyond any level coordinate lets the first corner replace all four values.
	s.left = s.top = 1e9f;
	s.right = s.bottom = -1e9f;
	for (int i = 0; i < n; ++i)
	{
		s.left = std::min(s.left, at.x + v[i].x);
		s.right = std::max(s.right, at.x + v[i].x);
		s.top = std::min(s.top, at.y + v[i].y);
		s.bottom = std::max(s.bottom, at.y + v[i].y);
	}
	s.category = actor.m_pShape->GetFilterData().categoryBits;
	return s;
}

// The position is the middle of the wall, not a corner. Sizes are passed on unchecked, so that a
// test can ask for a zero or negative one.
ActorRecord Wall(int id, int x, int y, int w, int h)
{
	ActorRecord r = qm_test::TestActor(101, id, x, y);
	r.words[CLucencyWall::kWordWidth] = static_cast<int16_t>(w);
	r.words[CLucencyWall::kWordHeight] = static_cast<int16_t>(h);
	return r;
}
} // namespace

TEST_F(CommonObjectsTest, AWallPutsItsBoxAroundItsPositionAndADegenerateOneNone)
{
	plan.files.actors.push_back(Wall(20, 700, 300, 300, 40));
	plan.files.actors.push_back(Wall(21, 900, 300, 0, 40));
	plan.files.actors.push_back(Wall(22, 1000, 300, 50, -4));
	Start();
	std::vector<CLucencyWall*> walls = FindAll<CLucencyWall>();
	ASSERT_EQ(walls.size(), 3u);
	for (CLucencyWall* w : walls)
	{
		// A wall without a usable size is still active and has a body; it merely lacks the shape,
		// so nothing collides with it.
		ASSERT_TRUE(w->m_bActive);
		ASSERT_NE(w->GetBody(), nullptr);
	}
	// Sorted by x so that the indexes below mean the walls at 700, 900 and 1000, whatever order
	// they were found in.
	std::sort(walls.begin(), walls.end(), [](auto* a, auto* b) { return a->GetX() < b->GetX(); });
	const ShapeBox s = BoxOf(*walls[0]);
	// 700 less half of the width of 300; the top and bottom are 300 less and plus half of 40.
	EXPECT_FLOAT_EQ(s.left, 550.f);
	EXPECT_FLOAT_EQ(s.right, 850.f);
	EXPECT_FLOAT_EQ(s.top, 280.f);
	EXPECT_FLOAT_EQ(s.bottom, 320.f);
	EXPECT_EQ(s.category, GroundKind::InvisibleWall);
	EXPECT_EQ(walls[1]->m_pShape, nullptr);
	EXPECT_EQ(walls[2]->m_pShape, nullptr);
}

TEST_F(CommonObjectsTest, ARollerOfDefaultEndsSpans550FromStartX170)
{
	ActorRecord r = qm_test::TestActor(110, 30, 400, 100);
	// Both ends at 0 select the default span, which starts 170 to the right of the drum and is 550
	// wide.
	r.words[ActorRecord::LEFT_END] = 0;
	r.words[ActorRecord::RIGHT_END] = 0;
	// A fall speed of -1 takes the script's 400, whereas the 0 of the second drum is a real value
	// and is kept.
	r.words[CRoller::kWordFallSpeed] = -1;
	ActorRecord still = qm_test::TestActor(110, 31, 600, 100);
	still.words[ActorRecord::LEFT_END] = 10;
	still.words[ActorRecord::RIGHT_END] = 110;
	still.words[CRoller::kWordFallSpeed] = 0;
	plan.files.actors.push_back(r);
	plan.files.actors.push_back(still);
	Start();
	std::vector<CRoller*> rollers = FindAll<CRoller>();
	ASSERT_EQ(rollers.size(), 2u);
	std::sort(rollers.begin(), rollers.end(), [](auto* a, auto* b) { return a->GetX() < b->GetX(); });
	CRoller& roller = *rollers[0];
	EXPECT_FLOAT_EQ(roller.GetSliceWidth(), 550.f);
	// The middle of the default span: 170 + 550 / 2 = 445 from the drum's position.
	EXPECT_FLOAT_EQ(roller.GetPhysicsPos().X, 400.f + 445.f);
	// The script puts the body's top 34 below the drum and makes it 200 high, so its middle is
	// another 100 down.
	EXPECT_FLOAT_EQ(roller.GetPhysicsPos().Y, 100.f + 34.f + 100.f);
	EXPECT_FLOAT_EQ(roller.GetFallSpeed(), 400.f);
	EXPECT_FLOAT_EQ(rollers[1]->GetFallSpeed(), 0.f);
	// Ends that are set give the width directly: 110 - 10.
	EXPECT_FLOAT_EQ(rollers[1]->GetSliceWidth(), 100.f);
	EXPECT_FLOAT_EQ(roller.GetRadio(), 200.f) << "half of the 400 high drum";
	EXPECT_EQ(roller.GetType(), RQ_MESSAGE_TAG_ROLLER);
	ASSERT_TRUE(roller.m_bActive);
	const ShapeBox s = BoxOf(roller);
	EXPECT_FLOAT_EQ(s.right - s.left, 550.f);
	EXPECT_FLOAT_EQ(s.bottom - s.top, 200.f);
	EXPECT_EQ(s.category, GroundKind::Roller);

	// Its state keeps the drum where it stands, frame after frame.
	EXPECT_EQ(roller.m_pCurrentState, CRollerInit::GetSingletonPtr());
	for (int i = 0; i < 10; ++i)
		Frame();
	EXPECT_FLOAT_EQ(roller.GetX(), 400.f);
	EXPECT_FLOAT_EQ(roller.GetY(), 100.f);
	EXPECT_FLOAT_EQ(roller.GetPhysicsPos().X, 400.f + 445.f);
}

TEST_F(CommonObjectsTest, ADrumUnderTwoPixelsHighKeepsAUsableRadius)
{
	plan.files.actors.push_back(qm_test::TestActor(110, 30, 400, 100));
	// Writes the drum's bank with a height of 1 instead of the fixture's 400. Half of that is 0 in
	// whole pixels, and the roller then keeps the radius it had.
	plan.banks = [] { qm_test::WriteColourBank("lv_elect/transistor", 120, 1, 0x16503A); };
	Start();
	const CRoller* roller = Find<CRoller>();
	ASSERT_TRUE(roller);
	EXPECT_FLOAT_EQ(roller->GetRadio(), 200.f) << "kept, not 0";
}

TEST_F(CommonObjectsTest, APlatformStartedOffNeverAppearsAndAnArrowKeepsItsFlags)
{
	ActorRecord on = qm_test::TestActor(102, 40, 700, 300);
	on.words[CSlidePlatform::kWordActivate] = 1;
	ActorRecord off = qm_test::TestActor(102, 41, 900, 300);
	off.words[CSlidePlatform::kWordActivate] = 0;
	ActorRecord arrow = qm_test::TestActor(146, 42, 600, 300);
	// The flags are copied as they are, while a frame of -1 has to become animation 0.
	arrow.words[ActorRecord::FLAGS] = 4;
	arrow.words[ActorRecord::FRAME_ID] = -1;
	plan.files.actors.insert(plan.files.actors.end(), {on, off, arrow});
	Start();
	std::vector<CSlidePlatform*> platforms = FindAll<CSlidePlatform>();
	ASSERT_EQ(platforms.size(), 2u);
	std::sort(platforms.begin(), platforms.end(), [](auto* a, auto* b) { return a->GetX() < b->GetX(); });
	EXPECT_TRUE(platforms[0]->m_bActive);
	const ShapeBox s = BoxOf(*platforms[0]);
	EXPECT_EQ(s.category, GroundKind::SlideDown);
	// The platform's frame is 160 wide with its origin in the middle, so its box reaches 80 to
	// either side of 700.
	EXPECT_FLOAT_EQ(s.left, 620.f);
	EXPECT_FLOAT_EQ(s.right, 780.f);
	EXPECT_FALSE(platforms[1]->m_bActive);
	// With no body it cannot be stood on either, so being switched off covers physics as well as
	// drawing.
	EXPECT_EQ(platforms[1]->GetBody(), nullptr);
	platforms[1]->Reset();
	Frame();
	EXPECT_FALSE(platforms[1]->m_bActive) << "a reset keeps it hidden";

	CArrowRoad* sign = Find<CArrowRoad>();
	ASSERT_TRUE(sign && sign->m_bActive);
	EXPECT_EQ(sign->m_nFlags, 4);
	EXPECT_EQ(sign->m_nAnim, 0) << "a record without a frame shows the first";
}

TEST(SensorBodyTest, PolygonsWithoutAreaOrWithTooManyPointsGiveNoShape)
{
	// A bare Box2D world without gravity is enough here. It owns the body and frees it when the
	// test ends.
	b2World world(b2Vec2(0.f, 0.f));
	b2Body* body = SensorBody::Create(&world, 100.f, 100.f);
	ASSERT_NE(body, nullptr);
	struct Case
	{
		std::vector<b2Vec2> points;
		bool shape;
	};
	// Either winding is accepted. Two points, points on one line and repeated points enclose no
	// area, and nine points are one more than Box2D's usual limit of eight.
	const Case cases[] = {
	    {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
	    {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, true}, // the other way round
	    {{{0, 0}, {10, 0}}, false},
	    {{{0, 0}, {5, 0}, {10, 0}}, false}, // a line
	    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, false},
	    {std::vector<b2Vec2>(9, b2Vec2(1, 1)), false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(SensorBody::AddPolygon(body, c.points, 0x20, nullptr) != nullptr, c.shape)
		    << c.points.size();
	// Boxes follow the same rule: a width of 0 or a negative height gives null, so callers have to
	// expect it.
	EXPECT_EQ(SensorBody::AddBox(body, 0.f, 40.f, 0x800, nullptr), nullptr);
	EXPECT_EQ(SensorBody::AddBox(body, 50.f, -4.f, 0x800, nullptr), nullptr);
}
