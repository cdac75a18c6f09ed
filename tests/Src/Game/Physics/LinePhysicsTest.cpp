// The polyline ground: locking, the per-frame messages, walking along lines
// and deleting lines or actors while they are in use.
#include "PhysicsFixture.h"

#include <cmath>

using namespace qm_test;

namespace
{
// A slope line (0,100) -> (100,100) -> (200,150) on a ground without a view.
class LineGroundTest : public ::testing::Test
{
protected:
	// Runs before each test, so this slope is always the pool's first line; DelLine(0) further
	// down relies on that. At x = 150 the second segment is at y = 125.
	void SetUp() override { line = AddLine(4, {{0, 100}, {100, 100}, {200, 150}}); }

	// Numbers the points from 0 in the order given and hands the line over only once it is
	// complete. The pointer returned lets a test alter or compare the line; no test deletes it
	// itself.
	Line2DInfo* AddLine(int type, std::initializer_list<std::pair<float, float>> points)
	{
		Line2DInfo* l = lines.CreateLine(type);
		int i = 0;
		for (auto [x, y] : points)
			lines.AddPoint(x, y, i++, l);
		lines.AddLine(l);
		return l;
	}

	CLinePhysics lines;
	Line2DInfo* line = nullptr;
};

void ExpectMsg(const RQ_MESSAGE_PACK& m, int kind, int p1, int p2)
{
	EXPECT_EQ(m.nTag, RQ_MESSAGE_TAG_LINE);
	EXPECT_EQ(m.nKind, kind);
	EXPECT_EQ(m.nParam1, p1);
	EXPECT_EQ(m.nParam2, p2);
	EXPECT_EQ(m.pSender, nullptr);
}
} // namespace

// The first parameter is the line's y minus the actor's, cut to a whole number: 100 - 95.5 gives 4
// and 100 - 103 gives -3. The second is 1 only for an actor that is at or below the line and not
// rising; y grows downwards, so a vy of -5 is rising.
TEST_F(LineGroundTest, LockedActorsAreToldTheirHeightOverTheLine)
{
	struct Case
	{
		int type;
		float y, vy;
		int kind, p1, p2;
	};
	const Case cases[] = {
	    {4, 95.5f, 0.f, 4, 4, 2},   // above the line: trunc(4.5)
	    {4, 103.f, 0.f, 4, -3, 1},  // at or below it, not rising
	    {4, 103.f, -5.f, 4, -3, 2}, // rising
	    {2, 100.f, 0.f, 0, 0, 1},   // a path is no slope: kind 0
	};
	for (const Case& c : cases)
	{
		line->type = c.type;
		RecordingActor a(50, c.y);
		a.GetV().Y = c.vy;
		lines.AddActor(&a, true, true);
		EXPECT_TRUE(lines.IsActorLocked(&a));
		lines.Update();
		ASSERT_EQ(a.messages.size(), 1u) << c.y;
		ExpectMsg(a.messages[0], c.kind, c.p1, c.p2);
		// The actor dies with this pass of the loop while the ground outlives it, so it must be
		// taken out first or the next Update would reach a dead object.
		lines.RemoveActor(&a);
	}
}

// The actor starts on the second segment, where x = 190 gives y = 145. At x = 230 it is past the
// last point (200,150): one message of kind 2 reports that and the lock goes with it.
TEST_F(LineGroundTest, PassingTheEndUnlocksOnce)
{
	RecordingActor a(190, 145);
	lines.AddActor(&a, true, true);
	lines.Update();
	ASSERT_EQ(a.messages.size(), 1u);
	a.SetPosition(230, 160);
	lines.Update();
	ASSERT_EQ(a.messages.size(), 2u);
	ExpectMsg(a.messages[1], 2, 0, 0);
	EXPECT_FALSE(lines.IsActorLocked(&a));
	lines.Update();
	EXPECT_EQ(a.messages.size(), 2u) << "no line under it: no message";
}

// The wall's second segment has no width in x, so no height can be read from it. At x = 405 the
// actor has left the level segment, and it gets the same kind 2 message as at a line's end.
TEST_F(LineGroundTest, AVerticalSegmentIsLeavingTheLine)
{
	Line2DInfo* wall = AddLine(4, {{300, 100}, {400, 100}, {400, 300}});
	RecordingActor a(390, 100);
	lines.AddActor(&a, true, true);
	ASSERT_EQ(lines.GetActorLine(&a), wall);
	a.SetPosition(405, 100);
	lines.Update();
	ASSERT_EQ(a.messages.size(), 1u);
	ExpectMsg(a.messages[0], 2, 0, 0);
}

// At (100,100) both segments fit: the first has direction (1,0), the second about (0.894,0.447).
// The earlier one must win.
TEST_F(LineGroundTest, AnActorOverASharedVertexBelongsToTheFirstSegment)
{
	RecordingActor a(100, 100);
	lines.AddActor(&a, true, true);
	const zov::core::vector2df dir = lines.GetCurLineDirection(&a);
	EXPECT_FLOAT_EQ(dir.X, 1.f);
	EXPECT_FLOAT_EQ(dir.Y, 0.f);
}

TEST_F(LineGroundTest, WithLinesDisabledAnActorIsNeverLocked)
{
	RecordingActor a(50, 100);
	lines.AddActor(&a, false, false);
	lines.Update();
	EXPECT_FALSE(lines.IsActorLocked(&a));
	EXPECT_TRUE(a.messages.empty());
	// UnlockActorToLine answers whether the actor is registered, not whether it was locked, so the
	// tests also use it to probe registration.
	EXPECT_TRUE(lines.UnlockActorToLine(&a)) << "still registered";
}

// The view decides which lines can carry an actor: one outside it is passed
// over, even the nearest.
TEST_F(LineGroundTest, OnlyLinesInTheViewCarryAnActor)
{
	// From the actor's y of 104 this line is 2 units away and the slope 4, so the slope can win
	// only when the view shuts this one out.
	Line2DInfo* nearer = AddLine(4, {{0, 106}, {100, 106}});
	struct Case
	{
		zov::core::rect<float> view;
		Line2DInfo* carrier;
	};
	const Case cases[] = {
	    {{-500.f, -500.f, -400.f, -400.f}, nullptr}, // no line in view
	    {{0.f, 0.f, 200.f, 200.f}, nearer},          // both in view: the nearer one
	    {{40.f, 90.f, 60.f, 104.f}, line},           // the nearer one lies below the view
	};
	for (const Case& c : cases)
	{
		lines.SetView([&c] { return c.view; });
		RecordingActor a(50, 104);
		lines.AddActor(&a, true, true);
		EXPECT_EQ(lines.GetActorLine(&a), c.carrier) << c.view.UpperLeftCorner.X;
		EXPECT_EQ(lines.IsActorLocked(&a), c.carrier != nullptr) << c.view.UpperLeftCorner.X;
		lines.RemoveActor(&a);
	}
	// The callback refers to a case local to this test, while the ground lives on until the
	// fixture is torn down; it must not keep the callback.
	lines.SetView(nullptr);
}

// The distance is signed and measured along the segments, not in x. Without `over` the walk stops
// at the vertex and reports it. Too long a walk with `over` fails but still gives the end point; a
// failed one without it leaves the position alone.
TEST_F(LineGroundTest, GetPositionWalksAlongTheLine)
{
	struct Case
	{
		float distance;
		bool over;
		bool ok;
		float x, y;
		bool vertex;
	};
	// The share of the second segment that 50 units cover, about 0.447. From x = 50 a walk of 100
	// spends 50 units reaching (100,100) and the other 50 on the slope, ending near (144.7,122.4).
	const float s = 50.f / std::sqrt(100.f * 100.f + 50.f * 50.f);
	const Case cases[] = {
	    {0.f, true, true, 50.f, 100.f, false},
	    {30.f, true, true, 80.f, 100.f, false},
	    {-50.f, true, true, 0.f, 100.f, false},
	    {100.f, true, true, 100.f + 100.f * s, 100.f + 50.f * s, false},
	    {100.f, false, true, 100.f, 100.f, true},
	    {1000.f, true, false, 200.f, 150.f, false},
	    {-60.f, false, false, -1.f, -1.f, false},
	};
	for (const Case& c : cases)
	{
		RecordingActor a(50, 100);
		lines.AddActor(&a, true, true);
		zov::core::vector2df pos(-1.f, -1.f), dir;
		bool vertex = false;
		EXPECT_EQ(lines.GetPosition(pos, dir, &a, c.distance, c.over, &vertex), c.ok) << c.distance;
		EXPECT_NEAR(pos.X, c.x, 1e-3f) << c.distance;
		EXPECT_NEAR(pos.Y, c.y, 1e-3f) << c.distance;
		EXPECT_EQ(vertex, c.vertex) << c.distance;
		if (c.distance == 0.f)
		{
			EXPECT_EQ(dir, zov::core::vector2df(1.f, 0.f));
		}
		lines.RemoveActor(&a);
	}
	RecordingActor stranger(50, 100);
	zov::core::vector2df pos(-1.f, -1.f), dir;
	EXPECT_FALSE(lines.GetPosition(pos, dir, &stranger, 10.f, true));
	EXPECT_EQ(pos, zov::core::vector2df(-1.f, -1.f));
}

TEST_F(LineGroundTest, DeletingLinesUnlocksTheirActors)
{
	RecordingActor a(50, 100), b(150, 125);
	lines.AddActor(&a, true, true);
	lines.AddActor(&b, true, true);
	ASSERT_TRUE(lines.IsActorLocked(&a));
	lines.DelLine(0);
	EXPECT_FALSE(lines.IsActorLocked(&a));
	EXPECT_EQ(lines.GetCurLineDirection(&a), zov::core::vector2df(0.f, 0.f));
	lines.Update();
	EXPECT_TRUE(a.messages.empty());

	// A new line after a reload: the actors lock to it again.
	AddLine(4, {{0, 100}, {200, 100}});
	lines.Update();
	EXPECT_TRUE(lines.IsActorLocked(&a));
	lines.releaseLines();
	EXPECT_FALSE(lines.IsActorLocked(&a));
	EXPECT_FALSE(lines.IsActorLocked(&b));
	// Nothing is checked after this: the walk only has to get through registered actors with no
	// line left.
	lines.Update();
}

// The handler runs inside Update, at the first actor's turn. The second actor, removed before its
// turn, must hear nothing, and the third, added during the walk, still gets its message in the
// same walk.
TEST_F(LineGroundTest, HandlersMayRegisterAndUnregisterDuringTheWalk)
{
	RecordingActor a(50, 100), b(60, 100), c(70, 100);
	lines.AddActor(&a, true, true);
	lines.AddActor(&b, true, true);
	a.onMessage = [&]
	{
		lines.RemoveActor(&a);
		lines.RemoveActor(&b);
		lines.AddActor(&c, true, true);
	};
	lines.Update();
	EXPECT_EQ(a.messages.size(), 1u);
	EXPECT_TRUE(b.messages.empty());
	EXPECT_EQ(c.messages.size(), 1u);
	EXPECT_FALSE(lines.UnlockActorToLine(&a));
	EXPECT_FALSE(lines.UnlockActorToLine(&b));
	EXPECT_TRUE(lines.UnlockActorToLine(&c));
}
