// The laboratory's flying chicken on a test-built level: what a hit is
// answered with (pickup, bomb or missile, by the hero's shots and the
// chicken's hit points) on the 11th update, hits lost while it is hurt, the
// bomb's fuse and blast range (the chicken's own too), the level's end 2 s
// after its death, the chase and its turn, the walls that stop it, the one
// pickup record it keeps
// across wakings, a reset that takes its bomb and missiles back, and the
// level's foregrounds that the hit crossing 40 % starts and a reset restarts.
#include "LabLevelFixture.h"

#include "AI/Common/BonusManager.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Lab/CEggWeaponStates.h"
#include "AI/Lab/CFlyChicken.h"
#include "AI/Lab/CFlyChickenStates.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Game/Physics/ShapeProperties.h"
#include "generated/Lv05CockAnim.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

using lab_test::Record;

namespace
{
class FlyChickenTest : public lab_test::LabLevelTest
{
protected:
	// The lava world's bomb bank, whose third animation is the chicken's bomb.
	void BeforeLoading() override
	{
		lab_test::LabLevelTest::BeforeLoading();
		const std::string m = "image p_bomb.png\nmodule m 0 0 0 36 36\n"
		                      "frame -\n  piece m -18 -18\n  rect -18 -18 18 18\n"
		                      "anim throw\n  show 0 2\nanim sinker\n  show 0 2\nanim bomb\n  show 0 4\n";
		bankfixture::WriteBank("data/2d/lv03/bomb_cat.celpack", m, 36, 36);
		bankfixture::WritePng("data/2d/lv03/p_bomb.png", 36, 36, 0x3B2B2B);
	}
	// The chicken at (x, y), woken as the view would wake it; the hero at
	// (300, 500) with the shots given.
	void Start(int ammo, float x = 560.f, float y = 380.f)
	{
		StartLevel({Record(CFlyChicken::CLASS_ID, 2, static_cast<int>(x), static_cast<int>(y), {})});
		chicken = Find<CFlyChicken>();
		ASSERT_NE(chicken, nullptr);
		level->ActivateActor(chicken, true);
		ASSERT_TRUE(chicken->IsActive());
		Hero()->Weapons().m_nAmmo[WP_SHOOT] = ammo;
	}
	stBonus* Pickup() { return level->GetBonusManager()->GetDynamicBonus(chicken->BonusHandle()); }
	bool BombOut() { return chicken->Bomb() && chicken->Bomb()->m_bActive; }
	// Whether it answered anything yet: a pickup shown, a bomb or a missile.
	bool Answered() { return Pickup()->bActive == 1 || BombOut() || !chicken->Missiles().empty(); }
	// A whip hit, then frames until it answered; the frames it took.
	int HitAndCountToAnswer()
	{
		Strike(chicken, WP_WHIP);
		int frames = 0;
		while (!Answered() && frames < 100)
		{
			Frames(1);
			++frames;
		}
		return frames;
	}
	CFlyChicken* chicken = nullptr;
};
} // namespace

TEST_F(FlyChickenTest, AHitIsAnsweredOnItsEleventhUpdateByTheHerosShotsAndItsHitPoints)
{
	const struct
	{
		const char* name;
		int ammo;
		bool pickupShown;
		// Hit points before the hit, as a percent of the maximum.
		int hpPercent;
		bool pickup, bomb, missile;
	} cases[] = {
	    {"full of shots, healthy: a bomb", 100, false, 100, false, true, false},
	    {"99 shots: the pickup instead", 99, false, 100, true, false, false},
	    {"no shots, pickup still lying there: a bomb", 0, true, 100, true, true, false},
	    {"full of shots, at 40 %: a missile", 500, false, 40, false, false, true},
	    {"the hit that crosses 40 %: a missile", 100, false, 42, false, false, true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		Start(c.ammo);
		chicken->SetHP(chicken->GetMaxHP() * c.hpPercent / 100);
		if (c.pickupShown)
			chicken->ActivateGunBonus(100.f, 400.f);
		ASSERT_EQ(Pickup()->bActive, c.pickupShown ? 1 : 0) << "hidden until it drops it";
		const int before = chicken->GetHP();
		Strike(chicken, WP_WHIP);
		Frames(1);
		ASSERT_EQ(chicken->m_pCurrentState, CFlyChickenHurtState::GetSingletonPtr());
		EXPECT_LT(chicken->GetHP(), before);
		Frames(9);
		EXPECT_FALSE(BombOut());
		EXPECT_TRUE(chicken->Missiles().empty());
		EXPECT_EQ(Pickup()->bActive, c.pickupShown ? 1 : 0) << "nothing before the 11th update";
		Frames(1);
		EXPECT_EQ(Pickup()->bActive == 1, c.pickup);
		EXPECT_EQ(BombOut(), c.bomb);
		EXPECT_EQ(!chicken->Missiles().empty(), c.missile);
	}
}

TEST_F(FlyChickenTest, ThePickupDropsBesideItAndTakesNoSecondRecordOverWakings)
{
	Start(10);
	const std::size_t records = level->GetBonusManager()->GetDynamicBonusCount();
	const int handle = chicken->BonusHandle();
	for (int i = 0; i < 3; ++i)
	{
		level->GetWorld().InActivateActor(chicken);
		level->ActivateActor(chicken, true);
	}
	EXPECT_EQ(level->GetBonusManager()->GetDynamicBonusCount(), records);
	EXPECT_EQ(chicken->BonusHandle(), handle);
	EXPECT_EQ(HitAndCountToAnswer(), 11);
	const stBonus* pickup = Pickup();
	ASSERT_TRUE(pickup);
	EXPECT_EQ(pickup->nType, BONUS_BULLET);
	const float side = chicken->IsFace2Right() ? CFlyChicken::PICKUP_OFFSET_X : -CFlyChicken::PICKUP_OFFSET_X;
	EXPECT_EQ(pickup->nX, static_cast<int>(chicken->GetX() + side));
	EXPECT_EQ(pickup->nY, static_cast<int>(chicken->GetY() + CFlyChicken::PICKUP_OFFSET_Y));
}

TEST_F(FlyChickenTest, HitsWhileItIsHurtCostNoHitPoints)
{
	Start(500);
	Strike(chicken, WP_WHIP);
	Frames(1);
	const int hurt = chicken->GetHP();
	Strike(chicken, WP_WHIP);
	Frames(1);
	EXPECT_EQ(chicken->m_pCurrentState, CFlyChickenHurtState::GetSingletonPtr());
	EXPECT_EQ(chicken->GetHP(), hurt);
}

TEST_F(FlyChickenTest, TheBombGoesOffOnItsNinetyFourthUpdateOrAtOnceWhenStruck)
{
	for (const bool struck : {false, true})
	{
		SCOPED_TRACE(struck ? "struck" : "fuse");
		Start(500);
		chicken->ShootWeapon(CFlyChicken::CHICKEN_BOMB);
		CAttachActor* bomb = chicken->Bomb();
		ASSERT_TRUE(BombOut());
		EXPECT_FLOAT_EQ(bomb->GetX(), chicken->GetX() + CFlyChicken::BOMB_INIT_OFFSET_X);
		EXPECT_FLOAT_EQ(bomb->GetY(), chicken->GetY() + CFlyChicken::BOMB_INIT_OFFSET_Y);
		chicken->ShootWeapon(CFlyChicken::CHICKEN_BOMB);
		EXPECT_EQ(chicken->Bomb(), bomb) << "one bomb at a time";
		const float bx = bomb->GetX(), by = bomb->GetY();
		if (struck)
			bomb->AddAttacker(Hero(), 10, WP_WHIP);
		int updates = 0;
		while (BombOut() && updates < 200)
		{
			Frames(1);
			++updates;
		}
		EXPECT_EQ(updates, struck ? 1 : 94);
		EXPECT_FLOAT_EQ(bomb->GetX(), bx) << "it hangs still";
		EXPECT_FLOAT_EQ(bomb->GetY(), by);
	}
}

TEST_F(FlyChickenTest, TheBlastReachesHeroesAndTheChickenWithinTwoHundredPixels)
{
	const struct
	{
		float heroDx, heroDy, chickenDx, chickenDy;
		bool heroHit, chickenHit;
	} cases[] = {
	    {200.f, 0.f, -200.f, 0.f, true, true},
	    {120.f, -160.f, -120.f, 160.f, true, true},
	    {201.f, 0.f, -201.f, 0.f, false, false},
	    {150.f, 150.f, -150.f, -150.f, false, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.heroDx << ", " << c.heroDy);
		Start(500, 1200.f, 380.f);
		chicken->ShootWeapon(CFlyChicken::CHICKEN_BOMB);
		CAttachActor* bomb = chicken->Bomb();
		bomb->SetPosition(Hero()->GetX() - c.heroDx, Hero()->GetY() - c.heroDy, 0.f);
		const int taken = Taken(), hp = chicken->GetHP();
		bomb->AddAttacker(Hero(), 10, WP_WHIP);
		// Held where the case puts it: the chase would move it.
		chicken->SetPosition(bomb->GetX() + c.chickenDx, bomb->GetY() + c.chickenDy, 0.f);
		chicken->m_V.set(0.f, 0.f);
		chicken->m_A.set(0.f, 0.f);
		Frames(2);
		EXPECT_FALSE(BombOut());
		EXPECT_EQ(Taken() > taken, c.heroHit);
		const int blast = CWeaponInfo::GetDamage(level, CFlyChicken::BOMB_KIND, Hero());
		EXPECT_EQ(hp - chicken->GetHP(), c.chickenHit ? blast : 0);
	}
}

TEST_F(FlyChickenTest, AResetTakesItsBombAndMissilesBack)
{
	Start(500);
	chicken->ShootWeapon(CFlyChicken::CHICKEN_BOMB);
	chicken->ShootWeapon(CFlyChicken::CHICKEN_MISSILE);
	ASSERT_TRUE(BombOut());
	ASSERT_EQ(chicken->Missiles().size(), 1u);
	chicken->Reset();
	EXPECT_FALSE(BombOut());
	EXPECT_TRUE(chicken->Missiles().empty());
	EXPECT_EQ(chicken->GetHP(), chicken->GetMaxHP());
}

// The hit that takes the chicken from above 40 % of its hit points to 40 %
// or less starts the level's held-back foregrounds; a hit on either side of
// the line starts nothing; a reset of the fight starts them all over.
TEST_F(FlyChickenTest, TheHitThatCrossesFortyPercentPlaysTheForegroundsAndAResetRestartsThem)
{
	struct Case
	{
		const char* what;
		int percentBefore; // of its hit points, before the whip
		std::vector<bool> plays;
	};
	const Case cases[] = {
	    {"well above", 90, {}},
	    {"just above", 41, {false}},
	    {"at the line already", 40, {}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		Start(500);
		level->foregroundPlays.clear();
		chicken->SetHP(chicken->GetMaxHP() * c.percentBefore / 100);
		Strike(chicken, WP_WHIP);
		Frames(1);
		ASSERT_EQ(chicken->m_pCurrentState, CFlyChickenHurtState::GetSingletonPtr());
		EXPECT_EQ(level->foregroundPlays, c.plays);
		level->foregroundPlays.clear();
		chicken->Reset();
		EXPECT_EQ(level->foregroundPlays, std::vector<bool>{true}) << "the fight played again";
	}
}

TEST_F(FlyChickenTest, ItsDeathEndsTheLevelOnTheHundredTwentySixthUpdate)
{
	Start(500);
	chicken->SetHP(1);
	Strike(chicken, WP_WHIP);
	int updates = 0;
	while (!level->IsEnded() && updates < 300)
	{
		Frames(1);
		++updates;
	}
	EXPECT_TRUE(chicken->IsDead());
	EXPECT_EQ(updates, 126) << "2000 ms passed and more";
	EXPECT_TRUE(level->IsEnded());
	EXPECT_FALSE(chicken->CheckInActivate(chicken->GetX(), chicken->GetY()))
	    << "it lies in view while the level it ended fades";
}

TEST_F(FlyChickenTest, ItChasesTheHeroAndTurnsBeforeFlyingTheOtherWay)
{
	Start(500, 800.f, 420.f);
	chicken->SetFace2(false);
	// The hero lies left: facing right it must turn first.
	Frames(32);
	EXPECT_EQ(chicken->m_nAnim, Lv05CockAnim::chicken_turn);
	int frames = 0;
	while (chicken->m_nAnim != Lv05CockAnim::chicken_fly && frames < 100)
	{
		Frames(1);
		++frames;
	}
	EXPECT_TRUE(chicken->IsFace2Right()) << "its drawings face left: unmirrored toward the left";
	EXPECT_LT(chicken->m_V.X, 0.f);
	const float x = chicken->GetX();
	for (int i = 0; i < 60; ++i)
	{
		Frames(1);
		EXPECT_LE(std::abs(chicken->m_V.Y), CFlyChicken::PURSUE_V_Y_FAST);
	}
	EXPECT_LT(chicken->GetX(), x - 100.f) << "closing in on the hero";
}

// Ground between the chicken and the hero it chases: a wall facing its whole
// body stops it where its drawing's side meets the face (so at a hall's end
// it stays out of the wall and in view); a ledge thinner than its body it
// flies on past, in front of it.
struct ChickenGroundCase
{
	const char* name;
	float top, bottom;
	bool stops;
};

class FlyChickenGroundTest : public FlyChickenTest, public ::testing::WithParamInterface<ChickenGroundCase>
{
};

TEST_P(FlyChickenGroundTest, AWallAsTallAsItsBodyStopsItsDrawingAtTheFaceAThinLedgeDoesNot)
{
	const ChickenGroundCase& c = GetParam();
	Start(500, 800.f, 420.f);
	ShapeProperties record{nullptr, 0, 0, 0};
	b2PolygonDef def;
	def.vertexCount = 4;
	def.vertices[0].Set(500.f, c.top);
	def.vertices[1].Set(600.f, c.top);
	def.vertices[2].Set(600.f, c.bottom);
	def.vertices[3].Set(500.f, c.bottom);
	def.isSensor = true;
	def.filter.categoryBits = static_cast<uint16>(GroundKind::Solid);
	def.userData = &record;
	ASSERT_TRUE(box2d_adapter::CreateShape(Physics::GetSingletonPtr()->GetGroundBody(), def));
	float least = 1e9f;
	for (int i = 0; i < 240; ++i)
	{
		Frame();
		least =
		    std::min(least, chicken->GetX() + static_cast<float>(chicken->GetFrameBox().UpperLeftCorner.X));
	}
	if (c.stops)
		EXPECT_NEAR(least, 600.f, 0.5f) << "its drawing's side at the face, not in the wall";
	else
		EXPECT_LT(least, 500.f) << "it flew on past the ledge";
}

INSTANTIATE_TEST_SUITE_P(Ground, FlyChickenGroundTest,
                         ::testing::Values(ChickenGroundCase{"wall", 0.f, 800.f, true},
                                           ChickenGroundCase{"ledge", 300.f, 316.f, false}),
                         [](const ::testing::TestParamInfo<ChickenGroundCase>& info)
                         { return std::string(info.param.name); });

// A hero standing on the floor (its ground line along the floor's top): the
// chicken chasing his height, hit and turning, keeps its drawing's bottom on
// or above the floor line; a ledge line it starts over, above the hero's
// head, does not hold it up there.
struct ChickenFloorCase
{
	const char* name;
	bool ledge;
};

class FlyChickenFloorTest : public FlyChickenTest, public ::testing::WithParamInterface<ChickenFloorCase>
{
};

TEST_P(FlyChickenFloorTest, ChasingAHeroOnTheFloorItsDrawingNeverSinksBelowTheFloorLine)
{
	constexpr float kFloor = 500.f, kLedge = 320.f;
	levelLines = {{static_cast<std::int16_t>(LineType::Slope), {{0, 500}, {1920, 500}}}};
	if (GetParam().ledge)
		levelLines.push_back({static_cast<std::int16_t>(LineType::Slope), {{350, 320}, {700, 320}}});
	Start(500, 420.f, 150.f);
	float lowest = -1e9f;
	for (int i = 0; i < 300; ++i)
	{
		if (i == 120)
			Strike(chicken, WP_WHIP);
		Frame();
		lowest =
		    std::max(lowest, chicken->GetY() + static_cast<float>(chicken->GetFrameBox().LowerRightCorner.Y));
	}
	EXPECT_LE(lowest, kFloor) << "its drawing sank into the floor";
	EXPECT_GT(lowest, std::max(kLedge, kFloor - 20.f)) << "it stayed up instead of coming down to him";
}

INSTANTIATE_TEST_SUITE_P(Floor, FlyChickenFloorTest,
                         ::testing::Values(ChickenFloorCase{"floor", false},
                                           ChickenFloorCase{"ledgeAbove", true}),
                         [](const ::testing::TestParamInfo<ChickenFloorCase>& info)
                         { return std::string(info.param.name); });

TEST(FlyChickenBlast, AHeroOrChickenExactlyTwoHundredPixelsAwayIsWithin)
{
	EXPECT_TRUE(CChickenBombInitState::InBlast(200.f, 0.f));
	EXPECT_TRUE(CChickenBombInitState::InBlast(-120.f, 160.f));
	EXPECT_FALSE(CChickenBombInitState::InBlast(0.f, 200.5f));
}
