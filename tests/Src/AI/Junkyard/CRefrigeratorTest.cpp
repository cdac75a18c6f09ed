// The fridge over the cow on a test-built level: head bumps, weapon hits by
// the cow's visibility, the fall that launches the cow once and switches the
// bound lock off for good.
#include "JunkyardLevelFixture.h"

#include "AI/Junkyard/CRefrigerator.h"
#include "AI/Junkyard/CRefrigeratorStates.h"
#include "AI/Junkyard/CSupercow.h"
#include "Game/Physics/Box2DAdapter.h"

using junkyard_test::Record;

namespace
{
// Contacts are built by hand here, not left to the physics step, so a test chooses the exact speed
// and normal of a bump.
class FridgeTest : public junkyard_test::JunkyardLevelTest
{
protected:
	// Fridge at x 700, its cow at cowX.
	CRefrigerator* StartWithFridge(int cowX)
	{
		StartLevel({Record(45, 2, 700, 300), Record(46, 3, cowX, 500)});
		CRefrigerator* fridge = Find<CRefrigerator>();
		EXPECT_NE(fridge, nullptr);
		Frames(2);
		return fridge;
	}
	// A contact of the fridge's block with the hero moving at vy.
	void Bump(CRefrigerator* fridge, float normalY, float vy)
	{
		// Y grows downwards, so a negative vy is a rising hero.
		Hero()->m_V.Y = vy;
		ShapeProperties heroShape;
		heroShape.owner = Hero();
		// A failed assertion below leaves only this helper; the calling test carries on, marked as
		// failed.
		b2Body* body = fridge->GetBody();
		ASSERT_NE(body, nullptr);
		b2Fixture* block = nullptr;
		// The body also carries circles, so the block is found as the fixture that is not one.
		for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
			if (!fridge->IsCircle(f))
				block = f;
		ASSERT_NE(block, nullptr);
		b2BodyDef bd;
		b2Body* other = body->GetWorld()->CreateBody(&bd);
		b2CircleDef cd;
		// The fixture keeps a pointer to the local heroShape, so its body must be destroyed before
		// this helper returns.
		cd.userData = &heroShape;
		b2Fixture* heroFixture = box2d_adapter::CreateShape(other, cd);
		b2ContactPoint point;
		point.shape1 = block;
		point.shape2 = heroFixture;
		point.normal.Set(0.f, normalY);
		point.separation = -2.f;
		fridge->CheckCollision(heroFixture, &point);
		body->GetWorld()->DestroyBody(other);
	}
};
} // namespace

TEST_F(FridgeTest, ThreeRisingHeadBumpsBringItDownAndAFallingHeroDoesNothing)
{
	CRefrigerator* fridge = StartWithFridge(700);
	ASSERT_EQ(fridge->m_pCurrentState, CRefrigeratorStateWait::GetSingletonPtr());
	Bump(fridge, 1.f, 100.f);
	EXPECT_EQ(fridge->GetHP(), 200) << "falling onto it";
	Bump(fridge, 1.f, -40.f);
	EXPECT_EQ(fridge->GetHP(), 200) << "rising too slowly";
	// The three bumps take 67, 67 and 66, so the last one lands on exactly 0.
	for (int hp : {133, 66, 0})
	{
		Bump(fridge, 1.f, -300.f);
		EXPECT_EQ(fridge->GetHP(), hp);
	}
	// The hit points drop inside the bump itself, but the change of state is looked for only after
	// a frame.
	Frame();
	EXPECT_EQ(fridge->m_pCurrentState, CRefrigeratorStateFall::GetSingletonPtr());
}

struct FridgeWeaponCase
{
	const char* name;
	int kind;
	int cowX;
	int hpAfter;
};

class FridgeWeaponTest : public FridgeTest, public ::testing::WithParamInterface<FridgeWeaponCase>
{
};

TEST_P(FridgeWeaponTest, WeaponsWorkOnlyWhileTheCowIsInView)
{
	const FridgeWeaponCase c = GetParam();
	CRefrigerator* fridge = StartWithFridge(c.cowX);
	// The 20 counts for the shot, 200 to 180, while the whip empties the fridge whatever damage is
	// passed.
	fridge->AddAttacker(Hero(), 20, c.kind);
	Frame();
	EXPECT_EQ(fridge->GetHP(), c.hpAfter);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Hits, FridgeWeaponTest,
                         ::testing::Values(FridgeWeaponCase{"WhipDropsIt", WP_WHIP, 700, 0},
                                           FridgeWeaponCase{"ShotTakesItsDamage", WP_SHOOT, 700, 180},
                                           FridgeWeaponCase{"CowOutOfViewNothing", WP_WHIP, 3000, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FridgeTest, FallingOnTheCowLaunchesItOnceAndTheFridgeKeepsItsStateOffCamera)
{
	CRefrigerator* fridge = StartWithFridge(700);
	auto* cow = Find<CSupercow>();
	ASSERT_NE(cow, nullptr);
	EXPECT_EQ(fridge->GetSupercow(), cow);
	Strike(fridge, WP_WHIP);
	int launches = 0;
	bool was = false;
	for (int i = 0; i < 60; ++i)
	{
		Frame();
		// Counts only the change from not launched to launched: a cow that stays launched for many
		// frames adds 1, a second launch after a pause would add another.
		launches += cow->IsLaunched() && !was;
		was = cow->IsLaunched();
	}
	EXPECT_EQ(launches, 1);
	EXPECT_TRUE(fridge->CheckInActivate(1e6f, 1e6f) == false) << "never deactivated by the camera";
	EXPECT_TRUE(fridge->IsActive());
}
