// The hero's contacts with the ground kinds of a test-built level, one contact
// point at a time as the physics step hands them over: what each kind does
// to his place and speed, which kinds count as ground, the layer switch, the
// hurting ground and overlapping floors.
#include "HeroLevelFixture.h"

#include "AI/Hero/WormContact.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Game/Physics/ShapeProperties.h"

#include <box2d/box2d.h>

#include <deque>

namespace
{
using Vec = zov::core::vector2df;

// Where he is put, in the air, before a contact is handed to him.
constexpr float kX = 300.f, kY = 400.f;

// Hands the hero made-up contacts one at a time and checks his place, speed, layer and recorded
// hit. Shape puts a sensor of the wanted kind on the ground body, Place runs a frame and sets him
// in the air at a known spot, and Touch passes a contact point straight to CheckCollision. The
// order matters: Place opens a fresh step, and the touches after it count as contacts of that same
// step. The shapes lie well away from him, so normal and depth come from the numbers given to
// Touch.
class CWormContactTest : public herotest::HeroLevelTest
{
protected:
	void SetUp() override
	{
		herotest::HeroLevelTest::SetUp();
		if (!HasFatalFailure())
			StartLevel();
	}
	// A shape of the kind on the ground body, far from the level's floor,
	// with its record's two shorts.
	b2Fixture* Shape(unsigned kind, int first = 0, int second = 0, float halfHeight = 10.f)
	{
		ShapeProperties& p = records.emplace_back();
		p.owner = nullptr;
		p.dirMask = static_cast<std::uint16_t>(first);
		// Going through a signed short keeps the bits of a negative value: the layer switch's -100
		// is stored as 65436. What the number means depends on the kind: a belt's speed, plain
		// ground's layer or hurting ground's factor.
		p.damage = static_cast<std::uint16_t>(static_cast<std::int16_t>(second));
		b2PolygonDef def;
		def.SetAsBox(10.f, halfHeight);
		for (b2Vec2& v : def.vertices)
			v += b2Vec2(1500.f, 100.f);
		// A sensor gets no push from the solver, so what moves him out is CheckCollision.
		def.isSensor = true;
		def.filter.categoryBits = static_cast<uint16>(kind);
		def.userData = &p;
		return box2d_adapter::CreateShape(Physics::GetSingletonPtr()->GetGroundBody(), def);
	}
	// A frame, then the hero in the air at (kX, kY) with speed v as the next
	// physics step places his body.
	void Place(Vec v)
	{
		// The frame comes first, since run later it would move him off the spot and change the
		// speed just given.
		Frame();
		hero->SetPosition(kX, kY);
		hero->SetV(v);
		hero->LeaveGround();
		hero->GetPhysicsPos();
	}
	// One contact of his body with the shape: normal n from the shape toward
	// him, separation s.
	void Touch(b2Fixture* shape, Vec n, float s)
	{
		b2ContactPoint point;
		point.shape1 = shape;
		point.shape2 = hero->m_pShape;
		// Y grows downward, so (0, -1) is a floor under him, and a negative separation is the
		// depth of the overlap: with -3 the full push is 3 px up.
		point.normal.Set(n.X, n.Y);
		point.separation = s;
		hero->CheckCollision(shape, &point);
	}

	// Each fixture's userData points into this container; a deque leaves its elements where they
	// are when it grows at the end, which a vector would not promise.
	std::deque<ShapeProperties> records;
};

struct ContactCase
{
	const char* what;
	unsigned kind;
	int mask;
	int second;
	Vec n;
	float s;
	Vec v;
	Vec moved;
	Vec vAfter;
	// Whether the kind is recorded as touched ground, which can hold even where he is neither
	// moved nor stopped.
	bool isGround;
};
} // namespace

TEST_F(CWormContactTest, EachGroundKindPushesStopsOrCarriesHimAsItShould)
{
	// A full push is the normal times the depth: the steep face gives 0.9 * 2 = 1.8 and 0.43589 *
	// 2 = 0.87178. The slanted floor would give (3, -4) but keeps only the -4, and the overhang's
	// (-4, 3) keeps only the sideways -4. The belt's 1.6 is its speed 100 over a 16 ms frame. The
	// tyre turns a fall of 600 into -700, its least throw.
	const ContactCase cases[] = {
	    {"a floor lifts him out and stops his fall",
	     0x2,
	     0,
	     0,
	     {0.f, -1.f},
	     -3.f,
	     {100.f, 200.f},
	     {0.f, -3.f},
	     {100.f, 0.f},
	     true},
	    {"a slanted floor pushes only upward",
	     0x2,
	     0,
	     0,
	     {0.6f, -0.8f},
	     -5.f,
	     {0.f, 200.f},
	     {0.f, -4.f},
	     {0.f, 0.f},
	     true},
	    {"a steep face stops him and pushes both ways",
	     0x2,
	     0,
	     0,
	     {-0.9f, -0.43589f},
	     -2.f,
	     {300.f, 200.f},
	     {-1.8f, -0.87178f},
	     {0.f, 0.f},
	     true},
	    {"plain ground is passed from below",
	     0x2,
	     0,
	     0,
	     {0.f, 1.f},
	     -3.f,
	     {0.f, -500.f},
	     {0.f, 0.f},
	     {0.f, -500.f},
	     true},
	    {"an upright face of plain ground stops a sideways move",
	     0x2,
	     0,
	     0,
	     {-1.f, 0.f},
	     -4.f,
	     {300.f, 200.f},
	     {-4.f, 0.f},
	     {0.f, 200.f},
	     true},
	    {"a ledge lower than his body lets him rise past its end",
	     0x2,
	     0,
	     0,
	     {1.f, 0.f},
	     -6.f,
	     {-250.f, -500.f},
	     {0.f, 0.f},
	     {-250.f, -500.f},
	     true},
	    {"an overhanging face pushes him out sideways only",
	     0x2,
	     0,
	     0,
	     {-0.8f, 0.6f},
	     -5.f,
	     {0.f, 100.f},
	     {-4.f, 0.f},
	     {0.f, 100.f},
	     true},
	    {"rising through a floor leaves him rising",
	     0x2,
	     0,
	     0,
	     {0.f, -1.f},
	     -3.f,
	     {0.f, -500.f},
	     {0.f, 0.f},
	     {0.f, -500.f},
	     true},
	    {"a tyre throws a falling hero up at least 700",
	     0x4,
	     0,
	     0,
	     {0.f, -1.f},
	     -2.f,
	     {50.f, 600.f},
	     {0.f, 0.f},
	     {50.f, -700.f},
	     true},
	    {"a tyre leaves a rising hero alone",
	     0x4,
	     0,
	     0,
	     {0.f, -1.f},
	     -2.f,
	     {50.f, -100.f},
	     {0.f, 0.f},
	     {50.f, -100.f},
	     true},
	    {"a side wall stops a sideways move",
	     0x800,
	     0,
	     0,
	     {-1.f, 0.f},
	     -4.f,
	     {300.f, 0.f},
	     {-4.f, 0.f},
	     {0.f, 0.f},
	     true},
	    {"a belt carries him by its speed",
	     0x100,
	     0,
	     100,
	     {0.f, -1.f},
	     -1.f,
	     {0.f, 0.f},
	     {1.6f, 0.f},
	     {0.f, 0.f},
	     true},
	    {"a solid block ignores a side outside its mask",
	     0x10,
	     0x40,
	     0,
	     {-1.f, 0.f},
	     -4.f,
	     {300.f, 0.f},
	     {0.f, 0.f},
	     {300.f, 0.f},
	     false},
	    {"a solid block holds him on its allowed side but is no ground",
	     0x10,
	     0x40,
	     0,
	     {0.f, -1.f},
	     -4.f,
	     {0.f, 300.f},
	     {0.f, -4.f},
	     {0.f, 0.f},
	     false},
	    {"a solid ceiling bounces a rising hero back at half speed",
	     0x10,
	     0x4,
	     0,
	     {0.f, 1.f},
	     -3.f,
	     {0.f, -600.f},
	     {0.f, 3.f},
	     {0.f, 300.f},
	     false},
	    {"cover is not looked at",
	     0x80,
	     0,
	     0,
	     {0.f, -1.f},
	     -3.f,
	     {0.f, 300.f},
	     {0.f, 0.f},
	     {0.f, 300.f},
	     false},
	    {"slide ground only records its slope",
	     0x8,
	     0,
	     0,
	     {0.f, -1.f},
	     -3.f,
	     {0.f, 300.f},
	     {0.f, 0.f},
	     {0.f, 300.f},
	     true},
	};
	for (const ContactCase& c : cases)
	{
		SCOPED_TRACE(c.what);
		b2Fixture* shape = Shape(c.kind, c.mask, c.second);
		ASSERT_TRUE(shape);
		Place(c.v);
		Touch(shape, c.n, c.s);
		EXPECT_NEAR(hero->GetX() - kX, c.moved.X, 0.01f);
		EXPECT_NEAR(hero->GetY() - kY, c.moved.Y, 0.01f);
		EXPECT_NEAR(hero->GetV().X, c.vAfter.X, 0.01f);
		EXPECT_NEAR(hero->GetV().Y, c.vAfter.Y, 0.01f);
		EXPECT_EQ(hero->IsContactKind(c.kind), c.isGround);
	}
}

TEST_F(CWormContactTest, WhichKindsLetHimStand)
{
	const struct
	{
		unsigned kind;
		float vy;
		bool stands;
	} cases[] = {
	    {0x2, 300.f, true},   {0x400, 300.f, true},    {0x20, 300.f, true},
	    {0x4, 300.f, true},   {0x4, -300.f, false},    {0x8, 300.f, false},
	    {0x40, 300.f, false}, {0x1000, -300.f, false}, {0x10, 300.f, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.kind);
		// Each kind gets the side mask 0x40, which lets a solid block hold him on its top; its
		// false then comes from the kind and not from a side left out.
		b2Fixture* shape = Shape(c.kind, 0x40);
		Place({0.f, c.vy});
		Touch(shape, {0.f, -1.f}, -1.f);
		EXPECT_EQ(hero->IsCanStand(), c.stands);
	}
}

TEST_F(CWormContactTest, OverlappingFloorsPushHimOutOnceByTheDeepest)
{
	b2Fixture* a = Shape(0x2);
	b2Fixture* b = Shape(0x2);
	Place({0.f, 300.f});
	Touch(a, {0.f, -1.f}, -2.f);
	Touch(b, {0.f, -1.f}, -5.f);
	// After 2 px the deeper floor adds only the missing 3, and the first one, touched again, adds
	// nothing: 5 px in all, not 9.
	Touch(a, {0.f, -1.f}, -2.f);
	EXPECT_NEAR(hero->GetY(), kY - 5.f, 0.001f);
	// The next step pushes afresh.
	Place({0.f, 300.f});
	Touch(a, {0.f, -1.f}, -2.f);
	EXPECT_NEAR(hero->GetY(), kY - 2.f, 0.001f);
}

TEST_F(CWormContactTest, ALayerSwitchFlipsHisLayerOnceAndFiltersTheOtherLayersGround)
{
	// Walking onto layer 1 (next to the plain ground's 0) takes its layer.
	b2Fixture* layer1 = Shape(0x2, 0, 1);
	b2Fixture* layerMinus1 = Shape(0x2, 0, -1);
	// -100 in place of a layer marks the ground as a switch, which turns his layer's sign: 1
	// becomes -1 and back.
	b2Fixture* flip = Shape(0x2, 0, -100);
	Place({0.f, 300.f});
	Touch(layer1, {0.f, -1.f}, -1.f);
	EXPECT_EQ(hero->GetGroundLayer(), 1);

	Touch(flip, {0.f, -1.f}, -1.f);
	EXPECT_EQ(hero->GetGroundLayer(), -1);
	EXPECT_EQ(hero->GetPrevGroundLayer(), 1);
	// A second touch within 100 ms does not flip it back.
	Place({0.f, 300.f});
	Touch(flip, {0.f, -1.f}, -1.f);
	EXPECT_EQ(hero->GetGroundLayer(), -1);

	// Layer 1's ground no longer holds him; layer -1's does.
	Place({0.f, 300.f});
	Touch(layer1, {0.f, -1.f}, -3.f);
	EXPECT_FLOAT_EQ(hero->GetY(), kY);
	Touch(layerMinus1, {0.f, -1.f}, -3.f);
	EXPECT_FLOAT_EQ(hero->GetY(), kY - 3.f);

	// Eight frames are 128 ms, past the 100 ms delay whichever of the two touches it is counted
	// from.
	for (int i = 0; i < 8; ++i)
		Frame();
	Place({0.f, 300.f});
	Touch(flip, {0.f, -1.f}, -1.f);
	EXPECT_EQ(hero->GetGroundLayer(), 1) << "past the delay it flips again";
}

TEST_F(CWormContactTest, HurtingGroundThrowsHimBackAndRecordsItsDamage)
{
	const int tableDamage = CWeaponInfo::GetDamage(level, 3, hero);
	const struct
	{
		const char* what;
		// 0 takes the damage from the table; another factor is multiplied, here by 10, so 7 gives
		// 70.
		int factor;
		float invincible;
		int damage;
	} cases[] = {
	    {"the table's ground damage", 0, 0.f, tableDamage},
	    {"its own factor times the HP multiple", 7, 0.f, 70},
	    {"nothing while invincible", 7, 1.f, 0},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		b2Fixture* shape = Shape(0x40, 0, c.factor);
		Place({0.f, 300.f});
		hero->SetInvincible(c.invincible);
		Touch(shape, {0.f, -1.f}, -2.f);
		EXPECT_LT(hero->GetY(), kY);
		// An invincible hero is still thrown back and still gets a hit on record, only with damage
		// 0.
		ASSERT_TRUE(hero->HasAttacker());
		const AttackerInfo& hit = hero->GetAttackerInfo(0);
		EXPECT_EQ(hit.nAttackType, 3);
		EXPECT_EQ(hit.nDamage, c.damage);
		EXPECT_EQ(hit.pAttacker, nullptr);
		hero->SetInvincible(0.f);
	}
}

TEST_F(CWormContactTest, ABodyPressingOnHimFromAboveSinksHimOnlyWhereNoFloorHoldsHim)
{
	// A hurting body of an actor (the level's target), as a boss sitting on him.
	b2Fixture* body = Shape(0x40, 0xFF, 10);
	// Must come before the next Shape call, after which back() would be the floor's record. The
	// fixture points at the record, so it sees the owner set late.
	records.back().owner = Actors(herotest::kTarget).at(0);
	b2Fixture* floor = Shape(0x2);
	for (const bool standing : {true, false})
	{
		SCOPED_TRACE(standing ? "standing on a floor" : "in the air");
		Place({0.f, 0.f});
		if (standing)
			Touch(floor, {0.f, -1.f}, -0.5f);
		// Read after the floor's touch, so that its half pixel of lift does not enter the
		// comparison.
		const float y = hero->GetY();
		Touch(body, {0.f, 1.f}, -10.f);
		EXPECT_FLOAT_EQ(hero->GetY(), standing ? y : y + 10.f);
	}
}

TEST_F(CWormContactTest, GroundTallerThanHisBodyStopsHimRisingByItsSide)
{
	// 80 px tall, against 20 px for the ledge in the table above that he rises past with the same
	// normal, depth and speed.
	b2Fixture* block = Shape(0x2, 0, 0, 40.f);
	Place({-250.f, -500.f});
	Touch(block, {1.f, 0.f}, -6.f);
	EXPECT_NEAR(hero->GetX() - kX, 6.f, 0.01f);
	EXPECT_FLOAT_EQ(hero->GetV().X, 0.f);
	EXPECT_FLOAT_EQ(hero->GetV().Y, -500.f);
}
