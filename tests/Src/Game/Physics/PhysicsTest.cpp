// The physics world: polygon checks, push-direction snapping, the property
// pool and the contacts handed to actors.
#include "PhysicsFixture.h"

#include <cmath>

using namespace qm_test;

namespace
{
// One input direction with the mask of directions it may snap to, and the vector expected back.
// Bit i of the mask allows the direction at i times 45 degrees from +x, with y growing downwards:
// mask 1 gives (1, 0), mask 2 the diagonal (0.7071, 0.7071), mask 16 gives (-1, 0).
struct AdjustCase
{
	float x, y;
	int mask;
	float ex, ey;
};

// The square (100,100)-(200,200) as a category 64 ("Hurt") polygon that allows
// directions 0 and 2 and deals 7 damage.
PhysicsMap HurtMap()
{
	PhysicsMap map;
	map.AddPolygon(5, 64, 7, Square(100, 100, 100));
	return map;
}
} // namespace

TEST(ShapePropertiesTest, AdjustedDirSnapsToAllowedDirections)
{
	const float n = 1.f / std::sqrt(1.01f);
	const AdjustCase cases[] = {
	    {1.f, 0.1f, 1, 1.f, 0.f},                 // nearest only: its unit vector
	    {1.f, 0.1f, 3, n, 0.1f * n},              // nearest and the next: dir normalised
	    {1.f, 0.1f, 0, 0.f, 0.f},                 // nothing allowed
	    {1.f, 0.f, 64, 0.f, 0.f},                 // up only: not a candidate of +x
	    {1.f, 0.1f, 2, 0.70710677f, 0.70710677f}, // a later candidate: its unit vector
	    {-1.f, -0.1f, 16, -1.f, 0.f},             // mirrored sector
	};
	for (const AdjustCase& c : cases)
	{
		const zov::core::vector2df r = ShapeProperties::GetAdjustedDir({c.x, c.y}, c.mask);
		EXPECT_NEAR(r.X, c.ex, 1e-5f) << c.x << "," << c.y << " mask " << c.mask;
		EXPECT_NEAR(r.Y, c.ey, 1e-5f) << c.x << "," << c.y << " mask " << c.mask;
	}
	// Index 9 does not wrap round to 1, whose X would be 0.7071; an index this far out gives X 1.
	EXPECT_EQ(ShapeProperties::GetDirUnitVectorIndex(9).X, 1.f);
}

TEST(PhysicsPolygonTest, TestIsContexAcceptsWhatBox2DAccepts)
{
	struct Case
	{
		const char* what;
		std::vector<b2Vec2> v;
		bool valid;
	};
	// 1 degree bend at vertex 1: (0,0) -> (100,0) -> (200, 100*tan(1 deg)).
	const float bend = 100.f * std::tan(3.14159265f / 180.f);
	// The doubled vertex leaves an edge of length zero, and the clockwise triangle turns the wrong
	// way round. Nine points are one more than Box2D's default limit of 8 for a polygon, while two
	// points count as valid.
	const Case cases[] = {
	    {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true},
	    {"triangle", {{0, 0}, {100, 0}, {100, 100}}, true},
	    {"clockwise triangle", {{0, 0}, {100, 100}, {100, 0}}, false},
	    {"doubled vertex", {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}}, false},
	    {"1 degree bend", {{0, 0}, {100, 0}, {200, bend}, {0, 100}}, false},
	    {"two vertices", {{0, 0}, {100, 0}}, true},
	    {"nine vertices", std::vector<b2Vec2>(9, b2Vec2(0, 0)), false},
	};
	// Vertex 0 is passed as its own replacement, so the polygon is tested unchanged. It is (0, 0)
	// in every row, so the casts to int lose nothing.
	for (const Case& c : cases)
		EXPECT_EQ(Physics::TestIsContex(static_cast<int>(c.v.size()), c.v.data(), static_cast<int>(c.v[0].x),
		                                static_cast<int>(c.v[0].y), 0),
		          c.valid)
		    << c.what;
	// Vertex 2 moved inside makes the square concave.
	const b2Vec2 sq[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
	EXPECT_FALSE(Physics::TestIsContex(4, sq, 50, 50, 2));
}

TEST(PhysicsPoolTest, RecordsAreNeverHandedOutTwice)
{
	PhysicsTestEnv t;
	Physics* p = t.physics();
	std::vector<ShapeProperties*> taken;
	for (int i = 0; i < Physics::kPropertyPoolSize; ++i)
		taken.push_back(p->AllocShapeProperties());
	// The pool has a fixed size: once every record is out the answer is null, and callers have to
	// check for it.
	EXPECT_EQ(p->AllocShapeProperties(), nullptr);
	ShapeProperties stranger;
	// A record that is not from the pool must not become a free slot; otherwise the next
	// allocation would hand out the address of this local.
	p->FreeShapeProperties(&stranger);
	EXPECT_EQ(p->AllocShapeProperties(), nullptr);

	taken[10]->damage = 99;
	p->FreeShapeProperties(taken[10]);
	ShapeProperties* again = p->AllocShapeProperties();
	// Record 10 is the only free one, so it has to be the one returned, with the old damage of 99
	// cleared.
	EXPECT_EQ(again, taken[10]);
	EXPECT_EQ(again->damage, 0);
}

TEST(PhysicsWorldTest, NoWorldMeansUpdateAndAddActorDoNothing)
{
	PhysicsTestEnv t;
	RecordingActor a(0, 0);
	t.physics()->AddActor(&a);
	t.Frame();
	EXPECT_EQ(a.GetBody(), nullptr);
	EXPECT_EQ(t.physics()->GetWorld(), nullptr);
}

TEST(PhysicsWorldTest, OverlappingActorsAreBothCalledFirstOwnerFirst)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(PhysicsMap()), 1);
	std::vector<RecordingActor::Contact> log;
	// b starts out of reach at 100 and is moved only after it was added, so a contact proves that
	// the frame carries the actor's position over to the body.
	RecordingActor a(0, 0, &log), b(100, 0, &log);
	t.physics()->AddActor(&a);
	t.physics()->AddActor(&b);
	// The bodies follow their actors: 38 px apart, two circles of 20 overlap by 2.
	b.SetPosition(38, 0);
	t.Frame();

	ASSERT_EQ(log.size(), 2u);
	const b2ContactPoint& p = log[0].point;
	EXPECT_NEAR(p.separation, -2.f, 1e-3f);
	// Which circle becomes shape1 is left to the physics engine, so the expected actor is looked
	// up through the shape's user data instead of being named.
	EXPECT_EQ(log[0].self, static_cast<ShapeProperties*>(box2d_adapter::GetUserData(p.shape1))->owner);
	EXPECT_EQ(log[0].other, p.shape2);
	EXPECT_EQ(log[1].self, static_cast<ShapeProperties*>(box2d_adapter::GetUserData(p.shape2))->owner);
	EXPECT_EQ(log[1].other, p.shape1);
	EXPECT_NE(log[0].self, log[1].self);

	// p refers to an entry of log and must not be used after this.
	log.clear();
	t.Frame();
	EXPECT_EQ(log.size(), 2u) << "a lasting overlap is reported every frame";
}

TEST(PhysicsWorldTest, ActorOnHurtGroundReceivesTheGroundShape)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(HurtMap()), 1);
	std::vector<RecordingActor::Contact> log;
	RecordingActor a(150, 85, &log); // radius 20: 5 px into the top edge at y 100
	t.physics()->AddActor(&a);
	t.Frame();

	ASSERT_FALSE(log.empty());
	for (const RecordingActor::Contact& c : log)
	{
		EXPECT_EQ(c.self, &a);
		EXPECT_EQ(c.other->GetFilterData().categoryBits, 64);
		const auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(c.other));
		ASSERT_NE(props, nullptr);
		EXPECT_EQ(props->owner, nullptr);
		EXPECT_EQ(props->dirMask, 5);
		EXPECT_EQ(props->damage, 7);
		EXPECT_NEAR(c.point.separation, -5.f, 1e-3f);
	}
}

TEST(PhysicsWorldTest, TouchingWithoutPenetrationIsNotAContact)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(HurtMap()), 1);
	std::vector<RecordingActor::Contact> log;
	// 80 + 20 = 100: the separation is 0, and a contact needs one below 0.
	RecordingActor edge(150, 80, &log); // exactly touching the top edge
	t.physics()->AddActor(&edge);
	t.Frame();
	EXPECT_TRUE(log.empty());
}

TEST(PhysicsWorldTest, NothingIsForwardedOrRecordedBeforeTheFirstStep)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(HurtMap()), 1);
	ASSERT_FALSE(g_vaildCallBack);
	std::vector<RecordingActor::Contact> log;
	RecordingActor a(150, 150, &log);
	t.physics()->AddActor(&a);
	b2ContactPoint p;
	p.shape1 = a.m_pShape;
	p.shape2 = t.physics()->GetGroundBody()->GetFixtureList();
	// A depth of 3 would count as a real hit, so what holds it back is g_vaildCallBack, which is
	// still false before the first frame.
	p.separation = -3.f;
	ContactListener listener;
	listener.Add(&p);
	EXPECT_TRUE(log.empty());
	EXPECT_EQ(g_totlePolygonCount, 0);

	t.Frame();
	EXPECT_FALSE(log.empty());
	// The actor's circle records nothing; the ground square is recorded last.
	ASSERT_EQ(g_totlePolygonCount, 1);
	EXPECT_EQ(g_debugDrawInfo[0].count, 4);
	// Each point packs two 16-bit coordinates into one number. Vertex 2 is (200, 200), so this
	// check does not depend on which half holds x.
	EXPECT_EQ(g_debugDrawInfo[0].points[2], (200u << 16) | 200u);
}

TEST(PhysicsWorldTest, RemovingActorsInsideAContactWaitsForTheDispatch)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(PhysicsMap()), 1);
	std::vector<RecordingActor::Contact> log;
	RecordingActor a(0, 0, &log), b(30, 0, &log);
	t.physics()->AddActor(&a);
	t.physics()->AddActor(&b);
	// Whoever is called first takes both out of the world.
	auto removeBoth = [&]
	{
		// Both actors run this callback, so each is removed twice and the second removal has to be
		// harmless.
		t.physics()->RemoveActor(&a);
		t.physics()->RemoveActor(&b);
	};
	a.onContact = removeBoth;
	b.onContact = removeBoth;
	t.Frame();

	EXPECT_EQ(log.size(), 2u) << "the second owner is still called";
	EXPECT_EQ(a.GetBody(), nullptr);
	EXPECT_EQ(b.GetBody(), nullptr);
	EXPECT_EQ(t.physics()->GetWorld()->GetBodyCount(), 1);
}

TEST(PhysicsWorldTest, BodiesStandWhereTheirActorsSay)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(PhysicsMap()), 1);
	RecordingActor a(0, 0), b(10, 0);
	// Solid shapes would push each other apart in the solver.
	a.m_pShapeDef->isSensor = false;
	b.m_pShapeDef->isSensor = false;
	t.physics()->AddActor(&a);
	t.physics()->AddActor(&b);
	// Set after the actor was added, so the angle can only reach the body through the update in
	// each frame.
	a.m_fAngle = 0.5f;
	for (int i = 0; i < 3; ++i)
		t.Frame();
	EXPECT_EQ(a.GetBody()->GetPosition(), b2Vec2(0.f, 0.f));
	EXPECT_EQ(b.GetBody()->GetPosition(), b2Vec2(10.f, 0.f));
	EXPECT_FLOAT_EQ(a.GetBody()->GetAngle(), 0.5f);
}
