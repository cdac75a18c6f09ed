// The actor toolkit's ground: the masks every world tests shapes against, and
// the push out of ground and the landing every world's contacts share.
#include "AI/Framework/Kit/GroundPush.h"
#include "ActorTestEnv.h"
#include "Game/Physics/Box2DAdapter.h"
#include "PhysicsMapFixture.h"

#include <map>
#include <string>

namespace
{
// A body the size of the heroes' at (100, 990), moving (30, 40).
class GroundPushActor : public CActor
{
public:
	GroundPushActor()
	{
		m_colBox = zov::core::rect<int>(-20, -20, 20, 20);
		SetPosition(100.f, 990.f);
		// Both parts are nonzero so that a response which clears only one of them can be told from
		// one which clears both.
		SetV(30.f, 40.f);
	}
};

// A level of a "Ground", a "Solid" and a "Cover" square, and another actor.
class GroundPushTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		PhysicsMap map;
		map.AddPolygon(0xFF, GroundKind::Ground, 0, qm_test::Square(0, 1000, 500));
		map.AddPolygon(0xFF, GroundKind::Solid, 0, qm_test::Square(2000, 1000, 500));
		map.AddPolygon(0xFF, GroundKind::Cover, 0, qm_test::Square(4000, 1000, 500));
		ASSERT_EQ(t.physics.Load(map), 1);
		// Each square has its own category, so the category written as text serves as its key and
		// the order of the list does not matter.
		for (b2Fixture* f = t.physics.physics()->GetGroundBody()->GetFixtureList(); f; f = f->GetNext())
			shapes[std::to_string(f->GetFilterData().categoryBits)] = f;
		other.InitActorColBox();
		t.physics.physics()->AddActor(&other);
		shapes["actor"] = other.m_pShape;
		shapes["none"] = nullptr;
		// Three squares, the actor and the null entry. Fewer would mean that a square is missing
		// or that two share a category.
		ASSERT_EQ(shapes.size(), 5u);
	}
	// The actor is declared after the environment and so destroyed before it; it must leave the
	// world while both still exist.
	void TearDown() override { t.physics.physics()->RemoveActor(&other); }

	b2Fixture* Shape(const char* name)
	{
		// Turns the readable names of the table into category keys, while "actor" and "none" are
		// keys already. An unknown name makes the lookup throw instead of passing as the null
		// shape.
		const std::string key = name == std::string("ground")  ? std::to_string(GroundKind::Ground)
		                        : name == std::string("solid") ? std::to_string(GroundKind::Solid)
		                        : name == std::string("cover") ? std::to_string(GroundKind::Cover)
		                                                       : name;
		return shapes.at(key);
	}

	qm_test::ActorTestEnv t;
	GroundPushActor other;
	std::map<std::string, b2Fixture*> shapes;
};

b2ContactPoint PushContact(b2Fixture* other, b2Vec2 towardActor, float separation)
{
	b2ContactPoint p;
	p.shape1 = other;
	p.normal = towardActor;
	p.separation = separation;
	return p;
}
} // namespace

TEST(GroundMasks, EachSetHoldsItsKindsAndNoOthers)
{
	// The masks are written out as bits, so a kind added to or lost from a set fails here. Feet
	// and rising through differ by 0x10 alone: 0x632 without it is 0x622.
	const struct
	{
		const char* name;
		unsigned mask, bits;
	} cases[] = {
	    {"stopping", GroundMask::Stopping, 0x1F7E},
	    {"standable", GroundMask::Standable, 0x1776},
	    {"feet", GroundMask::Feet, 0x632},
	    {"rising through", GroundMask::RisingThrough, 0x622},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.mask, c.bits) << c.name;
	EXPECT_EQ(GroundMask::Stopping & GroundKind::Cover, 0u);
	EXPECT_EQ(GroundMask::Standable & (GroundKind::Slide | GroundKind::InvisibleWall), 0u);
	EXPECT_EQ(GroundMask::RisingThrough & GroundKind::Solid, 0u);
}

TEST_F(GroundPushTest, EachContactPushesOrLandsByTheShapeItMeets)
{
	// Each row is one contact given to three functions: the push out of any level ground, the push
	// out of stopping ground, and the landing. With normal (0, -1) and separation -2 the actor
	// goes from 990 to 988. The push then keeps vx at 30 and clears vy, while the landing clears
	// both.
	const struct Case
	{
		const char* name;
		const char* shape;
		b2Vec2 n;
		float separation;
		bool levelGround;
		// The push out of any level ground, and of stopping ground only.
		bool pushedOut, pushedOutOfStopping;
		zov::core::vector2df pushedTo, pushedV;
		// The landing on "Ground" kinds.
		bool landed;
		// A side contact still moves the actor to 102 but is no landing, so it keeps its velocity.
		// Shapes outside the mask given to the landing leave the actor where it was.
		zov::core::vector2df landedTo, landedV;
	} cases[] = {
	    {"ground from above",
	     "ground",
	     {0, -1},
	     -2.f,
	     true,
	     true,
	     true,
	     {100, 988},
	     {30, 0},
	     true,
	     {100, 988},
	     {0, 0}},
	    {"a ground side",
	     "ground",
	     {1, 0},
	     -2.f,
	     true,
	     true,
	     true,
	     {102, 990},
	     {0, 0},
	     false,
	     {102, 990},
	     {30, 40}},
	    {"solid ground",
	     "solid",
	     {0, -1},
	     -2.f,
	     true,
	     true,
	     true,
	     {100, 988},
	     {30, 0},
	     false,
	     {100, 990},
	     {30, 40}},
	    {"cover ground",
	     "cover",
	     {0, -1},
	     -2.f,
	     true,
	     true,
	     false,
	     {100, 988},
	     {30, 0},
	     false,
	     {100, 990},
	     {30, 40}},
	    {"a resting contact",
	     "ground",
	     {0, -1},
	     0.f,
	     true,
	     false,
	     false,
	     {100, 990},
	     {30, 40},
	     false,
	     {100, 990},
	     {30, 40}},
	    {"another actor",
	     "actor",
	     {0, -1},
	     -2.f,
	     false,
	     false,
	     false,
	     {100, 990},
	     {30, 40},
	     false,
	     {100, 990},
	     {30, 40}},
	    {"no shape",
	     "none",
	     {0, -1},
	     -2.f,
	     true,
	     true,
	     false,
	     {100, 988},
	     {30, 0},
	     false,
	     {100, 990},
	     {30, 40}},
	};
	for (const Case& c : cases)
	{
		b2Fixture* shape = Shape(c.shape);
		const b2ContactPoint p = PushContact(shape, c.n, c.separation);
		// A null shape counts as level ground and only another actor's shape does not. The push
		// out of stopping ground still refuses null, as it refuses cover.
		EXPECT_EQ(GroundPush::IsLevelGround(shape), c.levelGround) << c.name;

		// Each function gets an actor of its own, because a push changes the position and velocity
		// that the next one would start from.
		GroundPushActor any;
		EXPECT_EQ(GroundPush::OutOfLevelGround(any, shape, &p), c.pushedOut) << c.name;
		EXPECT_EQ(any.GetX(), c.pushedOut ? c.pushedTo.X : 100.f) << c.name;
		EXPECT_EQ(any.GetY(), c.pushedOut ? c.pushedTo.Y : 990.f) << c.name;
		EXPECT_EQ(any.GetV(), c.pushedOut ? c.pushedV : zov::core::vector2df(30.f, 40.f)) << c.name;

		GroundPushActor stopping;
		EXPECT_EQ(GroundPush::OutOfGround(stopping, shape, &p), c.pushedOutOfStopping) << c.name;
		EXPECT_EQ(stopping.GetY(), c.pushedOutOfStopping ? c.pushedTo.Y : 990.f) << c.name;

		GroundPushActor falling;
		bool landed = false;
		GroundPush::Land(falling, shape, &p, GroundKind::Ground, landed);
		EXPECT_EQ(landed, c.landed) << c.name;
		EXPECT_EQ(falling.GetX(), c.landedTo.X) << c.name;
		EXPECT_EQ(falling.GetY(), c.landedTo.Y) << c.name;
		EXPECT_EQ(falling.GetV(), c.landedV) << c.name;
	}
	GroundPushActor still;
	// Starts as true, unlike in the loop above, to show that the flag is not cleared either when
	// there is no contact point.
	bool landed = true;
	GroundPush::Land(still, Shape("ground"), nullptr, GroundKind::Ground, landed);
	EXPECT_TRUE(landed) << "a missing contact point leaves the landing as it was";
	EXPECT_FALSE(GroundPush::OutOfLevelGround(still, Shape("ground"), nullptr));
}
