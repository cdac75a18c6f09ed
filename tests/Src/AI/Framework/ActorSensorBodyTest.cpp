// The actor toolkit's sensor body: one sensor polygon of a ground kind on the
// actor's own body at its place, the actor the owner of its shape values.
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Common/CLucencyWall.h"
#include "AI/Common/CRoller.h"
#include "AI/Common/CSlidePlatform.h"
#include "AI/Electronics/CLaserCamera.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Lava/CGate.h"
#include "AI/Lava/CGemTransfer.h"
#include "AI/Puppy/CSeesaw.h"
#include "AI/Underwater/CBlueDoor.h"
#include "ActorTestEnv.h"
#include "Game/Physics/Box2DAdapter.h"
#include "PhysicsMapFixture.h"
#include "TestBuiltLevel.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A bare actor for the builders: a box 60 px wide and high with the feet at its origin. It is
// placed away from zero so that a body left at the world's origin would be noticed.
class SensorBodyActor : public CActor
{
public:
	SensorBodyActor()
	{
		m_colBox = zov::core::rect<int>(-30, -60, 30, 0);
		SetPosition(200.f, 300.f);
	}
	// The world outlives the actor in these tests, so the actor takes its body down itself;
	// otherwise the shape would go on pointing at values in freed memory. Destroying a body
	// destroys its fixtures too, hence both pointers are cleared.
	~SensorBodyActor() override
	{
		if (m_pBody)
			m_pBody->GetWorld()->DestroyBody(m_pBody);
		m_pBody = nullptr;
		m_pShape = nullptr;
	}
};

// Passed to BuildFromColBox as the rule that turns the box's sides into corners, going round the
// box from the top left.
std::vector<b2Vec2> SensorBodyBoxCorners(int l, int t, int r, int b)
{
	return {{float(l), float(t)}, {float(r), float(t)}, {float(r), float(b)}, {float(l), float(b)}};
}

// The shape's corners' smallest and largest x and y, relative to the body.
zov::core::rect<float> SensorBodyBounds(const b2Fixture* shape)
{
	// Box2D allows a polygon no more corners than this, so the buffer fits any of them.
	b2Vec2 v[b2_maxPolygonVertices];
	const int n = box2d_adapter::GetVertices(shape, v);
	// Starts inside out, so the first corner sets all four sides. Without corners it would stay
	// inside out and match none of the expected bounds.
	zov::core::rect<float> r(1e9f, 1e9f, -1e9f, -1e9f);
	for (int i = 0; i < n; ++i)
	{
		r.UpperLeftCorner.X = std::min(r.UpperLeftCorner.X, v[i].x);
		r.UpperLeftCorner.Y = std::min(r.UpperLeftCorner.Y, v[i].y);
		r.LowerRightCorner.X = std::max(r.LowerRightCorner.X, v[i].x);
		r.LowerRightCorner.Y = std::max(r.LowerRightCorner.Y, v[i].y);
	}
	return r;
}

// The body as text: where it stands, whether it is the actor's, and each
// shape's category, sensor flag, shape values (the actor's own, others or
// none, with their owner, push directions and value) and bounds.
std::string SensorBodyText(CActor& a)
{
	if (!a.m_pBody)
		return "no body";
	// The body's owner and the owner in the shape values are separate links and can differ, so
	// both go into the text: the gate owns its body while its shape values name nobody.
	const IBodyOwner* owner = box2d_adapter::GetBodyOwner(a.m_pBody);
	char buf[256];
	std::snprintf(buf, sizeof buf, "at %g,%g %s", double(a.m_pBody->GetPosition().x),
	              double(a.m_pBody->GetPosition().y),
	              owner == &a ? "his"
	              : owner     ? "other's"
	                          : "nobody's");
	std::string out = buf;
	std::vector<const b2Fixture*> shapes;
	// Box2D puts a new fixture at the head of its list. Inserting at the front turns this round,
	// so the text names the shapes in the order they were created.
	for (const b2Fixture* f = a.m_pBody->GetFixtureList(); f; f = f->GetNext())
		shapes.insert(shapes.begin(), f);
	for (const b2Fixture* f : shapes)
	{
		// Comparing the address with the actor's own member tells whether a shape uses the actor's
		// values or a separate set, as the gate's second shape does for its damage of 10.
		const auto* v = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(f));
		const char* values = !v ? "none" : v == &a.m_ShapeProperties ? "own" : "other";
		const char* by = !v ? "" : v->owner == &a ? " by him" : v->owner ? " by another" : " by nobody";
		const zov::core::rect<float> r = SensorBodyBounds(f);
		// In "0x40 sensor other by nobody 0/10 [-94,-50 94,-40]" the pair 0/10 is push directions
		// and damage. %g prints whole numbers without decimals and keeps six digits, so tiny float
		// errors do not upset the comparison.
		std::snprintf(buf, sizeof buf, "; 0x%x%s %s%s %d/%d [%g,%g %g,%g]%s",
		              unsigned(f->GetFilterData().categoryBits), f->IsSensor() ? " sensor" : "", values, by,
		              v ? int(v->dirMask) : 0, v ? int(v->damage) : 0, double(r.UpperLeftCorner.X),
		              double(r.UpperLeftCorner.Y), double(r.LowerRightCorner.X), double(r.LowerRightCorner.Y),
		              f == a.m_pShape ? " main" : "");
		out += buf;
	}
	return out;
}
} // namespace

TEST(ActorSensorBody, TheBodyStandsAtTheActorWithItsPolygonOfTheKindAndTheActorAsOwner)
{
	qm_test::ActorTestEnv t;
	ASSERT_EQ(t.physics.Load(PhysicsMap()), 1);
	b2World* world = t.physics.physics()->GetWorld();
	// One row for each builder. The one that works from the collision box also stores the
	// directions and damage it is handed; the other takes the points as they are.
	const struct
	{
		const char* name;
		bool fromColBox;
		unsigned short kind;
		zov::core::rect<float> bounds;
		int dirMask, damage;
	} cases[] = {
	    // The plain builder leaves the push directions as the actor set them (none).
	    {"given points", false, GroundKind::MovingActorGround, {-50, -10, 50, 10}, 0, 0},
	    {"the collision box", true, GroundKind::Hurt, {-30, -60, 30, 0}, 17, 10},
	};
	for (const auto& c : cases)
	{
		// A fresh actor for each row, which removes its body at the end of the pass while the
		// world still stands.
		SensorBodyActor a;
		if (c.fromColBox)
			ActorSensorBody::BuildFromColBox(a, world, c.kind, c.dirMask, c.damage, SensorBodyBoxCorners);
		else
			ActorSensorBody::Build(a, world, {{-50, -10}, {50, -10}, {50, 10}, {-50, 10}}, c.kind);
		// The checks below read through both pointers, so a missing one has to end the test here.
		ASSERT_NE(a.m_pBody, nullptr) << c.name;
		ASSERT_NE(a.m_pShape, nullptr) << c.name;
		EXPECT_EQ(a.m_pBody->GetPosition().x, 200.f) << c.name;
		EXPECT_EQ(a.m_pBody->GetPosition().y, 300.f) << c.name;
		EXPECT_EQ(box2d_adapter::GetBodyOwner(a.m_pBody), &a) << c.name;
		EXPECT_TRUE(a.m_pShape->IsSensor()) << c.name;
		EXPECT_EQ(a.m_pShape->GetFilterData().categoryBits, c.kind) << c.name;
		// The shape points at the values inside the actor instead of holding a copy. Later changes
		// to them are seen through the shape, and the actor has to outlive it.
		EXPECT_EQ(box2d_adapter::GetUserData(a.m_pShape), &a.m_ShapeProperties) << c.name;
		EXPECT_EQ(a.m_ShapeProperties.owner, &a) << c.name;
		EXPECT_EQ(a.m_ShapeProperties.dirMask, c.dirMask) << c.name;
		EXPECT_EQ(a.m_ShapeProperties.damage, c.damage) << c.name;
		EXPECT_EQ(SensorBodyBounds(a.m_pShape), c.bounds) << c.name;
	}
}

TEST(ActorSensorBody, WithoutAWorldTheColBoxBuilderLeavesTheActorAlone)
{
	qm_test::ActorTestEnv t;
	SensorBodyActor a;
	const ShapeProperties before = a.m_ShapeProperties;
	// 17 and 10 differ from an untouched actor's 0 and 0, so a builder that stored them before
	// looking for a world would be caught.
	ActorSensorBody::BuildFromColBox(a, nullptr, GroundKind::Transfer, 17, 10, SensorBodyBoxCorners);
	EXPECT_EQ(a.m_pBody, nullptr);
	EXPECT_EQ(a.m_pShape, nullptr);
	EXPECT_EQ(a.m_ShapeProperties.dirMask, before.dirMask);
	EXPECT_EQ(a.m_ShapeProperties.damage, before.damage);
}

// The level objects that build their ground with the toolkit keep their
// bodies: place, owner, and each shape's kind, flag, values and bounds.
TEST(ActorSensorBody, TheGroundObjectsBuildTheirBodies)
{
	// The roller's body follows from these numbers: y is 300 + 34 + 200 / 2 = 434 with a half
	// height of 100. Its ends at 10 and 110 put x at 400 + 60 = 460 with a half width of 50.
	qm_test::ActorTestEnv t(
	    "function roller_params() return { ROLLER_PHYSICS_TOP = 34, ROLLER_PHYSICS_HEIGHT = 200 } end");
	ASSERT_EQ(t.physics.Load(PhysicsMap()), 1);
	b2World* world = t.physics.physics()->GetWorld();
	// Takes a plain record at (400, 300) and overwrites the given words, which are stored as
	// shorts.
	const auto record = [](int classId, std::initializer_list<std::pair<int, int>> words)
	{
		ActorRecord r = qm_test::TestActor(classId, 5, 400, 300);
		for (const auto& [word, value] : words)
			r.words[std::size_t(word)] = short(value);
		return r;
	};
	// A row holds a factory, so its actor exists for one pass of the loop. The texts also record
	// the exceptions: neither of the seesaw's two shapes is the main one, and the blue door's body
	// has no owner.
	const struct
	{
		const char* name;
		std::function<std::unique_ptr<CLevelActor>()> make;
		ActorRecord record;
		const char* body;
	} cases[] = {
	    {"invisible wall", [] { return std::make_unique<CLucencyWall>(); },
	     record(CLucencyWall::CLASS_ID, {{CLucencyWall::kWordWidth, 300}, {CLucencyWall::kWordHeight, 40}}),
	     "at 400,300 his; 0x800 sensor own by him 0/0 [-150,-20 150,20] main"},
	    {"slide platform", [] { return std::make_unique<CSlidePlatform>(); },
	     record(CSlidePlatform::CLASS_ID, {{CSlidePlatform::kWordActivate, 1}}),
	     "at 400,300 his; 0x20 sensor own by him 0/0 [-80,-35 80,40] main"},
	    {"roller", [] { return std::make_unique<CRoller>(); },
	     record(CRoller::CLASS_ID, {{ActorRecord::LEFT_END, 10}, {ActorRecord::RIGHT_END, 110}}),
	     "at 460,434 his; 0x1000 sensor own by him 0/0 [-50,-100 50,100] main"},
	    {"gate", [] { return std::make_unique<CGate>(); }, record(CGate::CLASS_ID, {}),
	     "at 400,300 his; 0x10 sensor own by nobody 0/0 [-96,-40 96,40] main; 0x40 sensor other by nobody "
	     "0/10 [-94,-50 94,-40]"},
	    {"gem transfer pad", [] { return std::make_unique<CGemTransfer>(); },
	     record(CGemTransfer::CLASS_ID, {{CGemTransfer::WORD_TYPE, CGemTransfer::PAD}}),
	     "at 400,300 his; 0x2 sensor own by him 0/0 [-60,-20 60,34] main; 0x1 sensor other by him 0/0 "
	     "[-60,-40 60,-21]"},
	    {"laser camera", [] { return std::make_unique<CLaserCamera>(); }, record(CLaserCamera::CLASS_ID, {}),
	     "at 400,300 his; 0x1 sensor own by him 0/0 [-1,0 1,1000] main"},
	    {"seesaw", [] { return std::make_unique<CSeesaw>(); }, record(CSeesaw::CLASS_ID, {}),
	     "at 400,300 his; 0x2 sensor other by him 64/0 [-80,-30 80,50]; 0x1 sensor other by him 64/0 "
	     "[-80,-160 80,20]"},
	    {"blue door pushing right", [] { return std::make_unique<CBlueDoor>(); },
	     record(CBlueDoor::CLASS_ID, {{CBlueDoor::DOOR_DIRECTION, 1}}),
	     "at 400,300 nobody's; 0x10 sensor other by nobody 3/0 [-80,-40 80,40] main"},
	};
	for (const auto& c : cases)
	{
		std::unique_ptr<CLevelActor> a = c.make();
		t.Place(*a);
		// The box is set by hand before the body is built. Classes that use it show its 80 in
		// their bounds, as the blue door does; the gate's 96 and the laser camera's 1000 cannot
		// come from it.
		a->m_colBox = zov::core::rect<int>(-80, -40, 80, 40);
		a->InitFromRecord(c.record);
		a->CreatePhysics(world);
		// Comparing the whole text also catches an extra shape or a changed order.
		EXPECT_EQ(SensorBodyText(*a), c.body) << c.name;
		// The shapes may point into the actor, which dies at the end of the pass, so the body has
		// to go first. Clearing the pointers keeps the actor's destructor from meeting a destroyed
		// body.
		if (a->m_pBody)
			world->DestroyBody(a->m_pBody);
		a->m_pBody = nullptr;
		a->m_pShape = nullptr;
	}
}
