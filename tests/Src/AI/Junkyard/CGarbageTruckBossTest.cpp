// The garbage-truck boss on a test-built level: its phase thresholds, the
// stamp a first whip starts, the drive and its shot-proof front, the steel
// that turns shots the driver on its roof is not hit by first, the touch
// that costs the fight its progress, the gun pickup and the death that ends
// the level with its wreck in view, and its horn and anvil landing on the floor.
#include "JunkyardLevelFixture.h"

#include "AI/Common/BonusManager.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CGarbageTruckBossStates.h"
#include "AI/Trigger/Trigger.h"
#include "Game/CCurrentLevel.h"
#include "Game/Save/CSaveState.h"
#include "generated/LvScraptonGarbageTruckAnim.h"

#include <algorithm>
#include <array>

using junkyard_test::Record;

namespace
{
class BoundTrigger : public CTrigger
{
public:
	BoundTrigger() : CTrigger({}) {}
	void Update() override {}
};

// The game's truck stamps at once, its stamp threshold above its hit points;
// tuned with this, it idles until hurt to 26000.
constexpr char kIdleAbove26000[] = R"(
	local tuned = garbageboss_property
	function garbageboss_property()
		local t = tuned()
		t.BOSS_STAMP_HP = 26000
		return t
	end)";

class TruckTest : public junkyard_test::JunkyardLevelTest
{
protected:
	void TearDown() override
	{
		CSaveState::SaveGameDifficulty(DIFFICULTY_NORMAL);
		junkyard_test::JunkyardLevelTest::TearDown();
	}
	// The truck on the floor at x 1200 (driving range 800..1600), switched on
	// as its boss trigger would, tuned for the difficulty given.
	// lua runs after the tuning script.
	CGarbageTruckBoss* StartWithTruck(int difficulty = DIFFICULTY_NORMAL, const char* lua = nullptr)
	{
		StartLevel({Record(24, 2, 1200, 500, {{ActorRecord::LEFT_END, 800}, {ActorRecord::RIGHT_END, 1600}})},
		           lua);
		CGarbageTruckBoss* truck = Find<CGarbageTruckBoss>();
		EXPECT_NE(truck, nullptr);
		if (!truck)
			return nullptr;
		EXPECT_FALSE(truck->IsActive()) << "only its trigger switches it on";
		CSaveState::SaveGameDifficulty(difficulty);
		truck->Init();
		level->ActivateActor(truck, true);
		Frames(3);
		return truck;
	}
	// Where the hero's gun points, as his shooting state leaves it.
	void AimGun(const zov::core::vector2df& dir)
	{
		const_cast<zov::core::vector2df&>(Hero()->GetShootDir()) = dir;
	}
	std::array<int, 3> Thresholds(CGarbageTruckBoss* t) const
	{
		return {t->GetStampChangedHp(), t->GetJumpChangeHp(), t->GetRunChangeHp()};
	}
};
} // namespace

TEST_F(TruckTest, AFirstWhipOnTheIdleTruckStartsTheStampAndLiftsIt)
{
	CGarbageTruckBoss* truck = StartWithTruck(DIFFICULTY_NORMAL, kIdleAbove26000);
	ASSERT_NE(truck, nullptr);
	EXPECT_EQ(truck->GetHP(), 33000);
	EXPECT_EQ(Thresholds(truck), (std::array<int, 3>{26000, 19000, 1200}));
	ASSERT_EQ(truck->m_pCurrentState, CGarbageTruckManIdle::GetSingletonPtr());
	const float y0 = truck->GetY();
	// On the body the whip only rings on the steel.
	truck->AddAttacker(Hero(), 100, WP_WHIP);
	Frame();
	EXPECT_EQ(truck->m_pCurrentState, CGarbageTruckManIdle::GetSingletonPtr());
	EXPECT_EQ(truck->GetHP(), 33000);
	truck->GetDriver()->AddAttacker(Hero(), 100, WP_WHIP);
	Frame();
	EXPECT_EQ(truck->m_pCurrentState, CGarbageTruckManStamp::GetSingletonPtr());
	EXPECT_EQ(truck->GetHP(), 32900);
	EXPECT_LE(truck->GetY(), y0 - 10.f);
	EXPECT_LT(truck->GetV().Y, -400.f) << "kicked up at 500";
	EXPECT_TRUE(truck->GetPart()->m_bActive) << "the horn drops while it stamps";
	EXPECT_EQ(truck->GetPart()->m_pCurrentState, CGarbageTrumpState::GetSingletonPtr());
}

// Its horn and its anvil land on the floor they fall on, the horn after one
// bounce, and lie there harmless instead of falling through it.
TEST_F(TruckTest, ItsHornAndAnvilLandOnTheFloorAndLieThere)
{
	const struct
	{
		const char* part;
		CState* phase; // the truck's phase that drops or throws it
	} cases[] = {{"horn", CGarbageTruckManStamp::GetSingletonPtr()},
	             {"anvil", CGarbageTruckJump::GetSingletonPtr()}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.part);
		CGarbageTruckBoss* truck = StartWithTruck();
		ASSERT_NE(truck, nullptr);
		truck->ChangeState(c.phase);
		CAttachActor* part = truck->GetPart();
		ASSERT_NE(part, nullptr);
		// The part's lowest edge over its fall, and the frames it lay still.
		float lowest = -1e9f;
		int still = 0;
		for (int i = 0; i < 150; ++i)
		{
			Frame();
			if (!part->m_bActive)
				continue;
			lowest = std::max(lowest, float(part->GetActorColBoxInWorld().LowerRightCorner.Y));
			if (part->GetV().X == 0.f && part->GetV().Y == 0.f && !part->RespondsToGround())
				++still;
		}
		EXPECT_LE(lowest, 500.f + 8.f) << "through the floor at y 500";
		EXPECT_GT(still, 0) << "it comes to rest on the floor";
	}
}

// A dropped horn falls from the top of the view at once, from a standstill
// under the truck's gravity: its stamp and its sound are the warning.
TEST_F(TruckTest, ADroppedHornFallsFromTheTopOfTheViewAtOnce)
{
	CGarbageTruckBoss* truck = StartWithTruck();
	ASSERT_NE(truck, nullptr);
	truck->ChangeState(CGarbageTruckManStamp::GetSingletonPtr());
	CAttachActor* horn = truck->GetPart();
	ASSERT_NE(horn, nullptr);
	EXPECT_FLOAT_EQ(horn->GetY(), CLevelActor::CameraRect(horn->Level()).UpperLeftCorner.Y);
	EXPECT_FLOAT_EQ(horn->GetV().Y, 0.f);
	EXPECT_FLOAT_EQ(horn->GetA().Y, truck->Tuning().gravity);
	const float top = horn->GetY();
	// After 160 ms it has fallen some g t^2 / 2 (38 px at 3000 px/s^2).
	Frames(10);
	EXPECT_GT(horn->GetY(), top + 25.f);
	EXPECT_GT(horn->GetV().Y, 400.f);
}

TEST_F(TruckTest, EachThresholdLeadsToTheNextPhase)
{
	CGarbageTruckBoss* truck = StartWithTruck(DIFFICULTY_NORMAL, kIdleAbove26000);
	ASSERT_NE(truck, nullptr);
	const int hit = 20;
	// Hits lower the HP to just below each threshold in turn.
	const std::vector<std::pair<int, const CState*>> steps = {
	    {26000, CGarbageTruckManStamp::GetSingletonPtr()},
	    {19000, CGarbageTruckJump::GetSingletonPtr()},
	    {1200, CGarbageTruckRun::GetSingletonPtr()}};
	for (const auto& [threshold, next] : steps)
	{
		truck->SetHP(threshold + hit);
		for (int i = 0; i < 200 && truck->m_pCurrentState != next; ++i)
		{
			if (i % 10 == 0)
				truck->GetDriver()->AddAttacker(Hero(), hit, WP_PLASMA);
			Frame();
		}
		EXPECT_EQ(truck->m_pCurrentState, next) << "at " << threshold;
		EXPECT_LE(truck->GetHP(), threshold);
	}
}

TEST_F(TruckTest, DrivingItMovesAtItsTunedSpeedAndShotsAtItsFrontBounceOff)
{
	CGarbageTruckBoss* truck = StartWithTruck();
	ASSERT_NE(truck, nullptr);
	truck->SetHP(250);
	truck->ChangeState(CGarbageTruckRun::GetSingletonPtr());
	Frame();
	const float x0 = truck->GetX();
	Frame();
	EXPECT_NEAR(std::abs(truck->GetX() - x0), truck->Tuning().truckRunSpeed * 0.016f, 0.01f);
	EXPECT_GT(truck->Tuning().truckRunSpeed, 0.f);
	// Its front by its facing flag (set exactly while it drives left), then its back.
	const bool right = truck->IsFace2Right();
	EXPECT_EQ(right, truck->GetX() < x0);
	// Both shots from a ledge's height, aimed at the driver.
	const float ledge = float(truck->GetActorColBoxInWorld().UpperLeftCorner.Y) - 24.f;
	const auto shootFrom = [&](float x)
	{
		Hero()->SetPosition(x, ledge, 0.f);
		Hero()->SetV(0.f, 0.f);
		const zov::core::rect<int> driver = truck->GetDriver()->GetActorColBoxInWorld();
		zov::core::vector2df dir =
		    zov::core::vector2df{(driver.UpperLeftCorner.X + driver.LowerRightCorner.X) / 2.f,
		                         (driver.UpperLeftCorner.Y + driver.LowerRightCorner.Y) / 2.f} -
		    Hero()->GetGunPoint();
		AimGun(dir * (1.f / dir.getLength()));
		truck->GetDriver()->AddAttacker(Hero(), 20, WP_SHOOT);
		Frame();
	};
	shootFrom(right ? truck->GetX() + 300.f : truck->GetX() - 300.f);
	EXPECT_EQ(truck->GetHP(), 250) << "the front bounces the shot";
	shootFrom(right ? truck->GetX() - 300.f : truck->GetX() + 300.f);
	EXPECT_EQ(truck->GetHP(), 230);
}

// Its steel turns shots; only one that meets the driver on its roof before
// any steel hurts it: from a ledge's height or from a jump. From the floor,
// whether aimed ahead, straight up or up at him from anywhere in the arena,
// the cab's side or the roof's edge is in the way.
TEST_F(TruckTest, OnlyShotsThatMeetTheDriverBeforeTheSteelHurtIt)
{
	CGarbageTruckBoss* truck = StartWithTruck();
	ASSERT_NE(truck, nullptr);
	const zov::core::rect<int> body = truck->GetActorColBoxInWorld();
	const float roof = static_cast<float>(body.UpperLeftCorner.Y);
	const float floorY = Hero()->GetY();
	const zov::core::vector2df none{0.f, 0.f};
	const struct
	{
		const char* what;
		// Left of the truck's middle by this much (negative: right of it),
		// his feet this far above the roof (0: on the floor).
		float away, raised;
		// Where the gun points; none: straight at the driver, as the gun's
		// aim turns it.
		zov::core::vector2df dir;
		bool hurts;
	} cases[] = {
	    {"ahead from the floor", 400.f, 0.f, {1.f, 0.f}, false},
	    {"straight up from the floor", 260.f, 0.f, {0.f, -1.f}, false},
	    {"up at him from the floor beside the cab", 230.f, 0.f, none, false},
	    {"up at him from the floor by the far wall", 420.f, 0.f, none, false},
	    {"up at him from the floor on his other side", -260.f, 0.f, none, false},
	    {"up and ahead from the floor", 400.f, 0.f, {0.7071f, -0.7071f}, false},
	    {"ahead from a ledge above the roof", 300.f, 24.f, none, true},
	    {"down at him from a jump", 200.f, 150.f, none, true},
	    {"ahead from a ledge on his other side", -120.f, 24.f, none, true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		truck->ChangeState(CGarbageTruckManStamp::GetSingletonPtr());
		truck->SetHP(700);
		const float y = c.raised > 0.f ? roof - c.raised : floorY;
		Hero()->SetPosition(truck->GetX() - c.away, y, 0.f);
		Hero()->SetV(0.f, 0.f);
		zov::core::vector2df dir = c.dir;
		if (dir == none)
		{
			const zov::core::rect<int> driver = truck->GetDriver()->GetActorColBoxInWorld();
			const zov::core::vector2df at{(driver.UpperLeftCorner.X + driver.LowerRightCorner.X) / 2.f,
			                              (driver.UpperLeftCorner.Y + driver.LowerRightCorner.Y) / 2.f};
			dir = at - Hero()->GetGunPoint();
			dir = dir * (1.f / dir.getLength());
		}
		AimGun(dir);
		truck->GetDriver()->AddAttacker(Hero(), 20, WP_SHOOT);
		Frame();
		EXPECT_EQ(truck->GetHP(), c.hurts ? 680 : 700);
	}
	// He stands on the roof, above the steel.
	const zov::core::rect<int> driver = truck->GetDriver()->GetActorColBoxInWorld();
	EXPECT_LE(driver.LowerRightCorner.Y, body.UpperLeftCorner.Y + 8);
	EXPECT_GT(driver.UpperLeftCorner.X, body.UpperLeftCorner.X);
	EXPECT_LT(driver.LowerRightCorner.X, body.LowerRightCorner.X);
}

struct TouchCase
{
	int difficulty;
	int hpAfter;
	// On easy the thresholds are the tuned ones (factor 0.7) scaled by the HP
	// left over the max HP.
	bool rescaled;
};

class TruckTouchTest : public TruckTest, public ::testing::WithParamInterface<TouchCase>
{
};

TEST_P(TruckTouchTest, AHeroWhoTouchesItIsShakenOffAndTheFightLosesItsProgress)
{
	const TouchCase c = GetParam();
	CGarbageTruckBoss* truck = StartWithTruck(c.difficulty);
	ASSERT_NE(truck, nullptr);
	truck->SetHP(400);
	truck->ChangeState(CGarbageTruckRun::GetSingletonPtr());
	const int before = Hero()->GetHP();
	Hero()->SetPosition(truck->GetX(), truck->GetY() - 10.f, 0.f);
	Frame();
	EXPECT_EQ(truck->m_pCurrentState, CGarbageTruckManShake::GetSingletonPtr());
	EXPECT_EQ(truck->GetHP(), c.hpAfter);
	if (c.rescaled)
	{
		// Max HP 33000 (the level's factor 1), the tuned 25200/13300/840
		// taken from the 400 left.
		EXPECT_EQ(truck->GetMaxHP(), 33000);
		EXPECT_NEAR(truck->Tuning().stampHp, 25200.f, 0.01f);
		EXPECT_EQ(Thresholds(truck), (std::array<int, 3>{305, 161, 10}));
	}
	else
	{
		EXPECT_EQ(Thresholds(truck), (std::array<int, 3>{36000, 19000, 1200}));
	}
	Frame();
	EXPECT_LT(Hero()->GetHP() - Hero()->GetHurtPending(), before) << "shaken off";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, TruckTouchTest,
                         ::testing::Values(TouchCase{DIFFICULTY_NORMAL, 33000, false},
                                           TouchCase{DIFFICULTY_EASY, 400, true}));

class TruckGunTest : public TruckTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(TruckGunTest, AGunPickupFallsBesideItWhenAHeroHasNinetyNineShotsOrFewer)
{
	const int ammo = GetParam();
	CGarbageTruckBoss* truck = StartWithTruck();
	ASSERT_NE(truck, nullptr);
	ASSERT_NE(truck->GetGunBonusIndex(), -1);
	Hero()->Weapons().m_nAmmo[WP_SHOOT] = ammo;
	Frame();
	stBonus* pickup = level->GetBonusManager()->GetDynamicBonus(truck->GetGunBonusIndex());
	ASSERT_NE(pickup, nullptr);
	EXPECT_EQ(pickup->bActive != 0, ammo <= 99);
	if (ammo > 99)
		return;
	EXPECT_LT(pickup->nX, int(truck->GetX())) << "on the hero's side";
	EXPECT_LT(pickup->nY, int(truck->GetY()) - 500) << "it falls from above the view";
	// It speeds up as it falls: a later frame carries it further than an early one.
	const float earlySpeed = truck->GetGunBonusFallingSpeed();
	const int beforeEarlyStep = pickup->nY;
	Frame();
	const int earlyStep = pickup->nY - beforeEarlyStep;
	Frames(10);
	EXPECT_GT(truck->GetGunBonusFallingSpeed(), earlySpeed);
	const int beforeLateStep = pickup->nY;
	Frame();
	EXPECT_GT(pickup->nY - beforeLateStep, earlyStep);
	Frames(120);
	const zov::core::rect<int> box = level->GetBonusManager()->GetColBoxInWorld(*pickup);
	EXPECT_EQ(pickup->nY, int(truck->GetY() - float(box.getHeight()) - 20.f)) << "landed beside it";
	EXPECT_EQ(truck->GetGunBonusFallingSpeed(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Ammo, TruckGunTest, ::testing::Values(100, 99));

TEST_F(TruckTest, APickupThatNamesNothingIsNoneUntilTheNextActivation)
{
	CGarbageTruckBoss* truck = StartWithTruck();
	ASSERT_NE(truck, nullptr);
	level->GetBonusManager()->ReleaseDynamicBonus(truck->GetGunBonusIndex());
	Hero()->Weapons().m_nAmmo[WP_SHOOT] = 10;
	Frame();
	EXPECT_EQ(truck->GetGunBonusIndex(), -1);
}

// Its defeat plays on screen: the dented truck shakes and bursts, and the
// wreck stays drawn through the level's closing fade instead of vanishing.
TEST_F(TruckTest, DeadItEndsTheLevelInSixtyThreeFramesAndItsWreckStaysInView)
{
	CGarbageTruckBoss* truck = StartWithTruck();
	ASSERT_NE(truck, nullptr);
	BoundTrigger trigger;
	truck->m_BandTriggers.push_back(&trigger);
	truck->SetHP(0);
	truck->ChangeState(CGarbageTruckDie::GetSingletonPtr());
	const int current = CCurrentLevel::GetCurLevelId();
	int frames = 0;
	while (!level->IsWon() && frames < 200)
	{
		Frame();
		++frames;
		ASSERT_TRUE(truck->IsActive() && truck->m_bVisible) << "frame " << frames;
	}
	EXPECT_EQ(frames, 63);
	EXPECT_FALSE(trigger.IsActive());
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, current + 1);
	truck->m_BandTriggers.clear();
	const int wonAt = frames;
	for (; frames < wonAt + 90; ++frames)
	{
		Frame();
		ASSERT_TRUE(truck->IsActive() && truck->m_bVisible) << "frame " << frames;
	}
	EXPECT_EQ(truck->m_nAnim, LvScraptonGarbageTruckAnim::death);
	EXPECT_TRUE(truck->HasEnded()) << "the wreck is the death's last frame";
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, current + 1) << "the level is won once";
}

TEST_F(TruckTest, LeavingItsDeathBeforeItIsFinishedDoesNotWinTheLevel)
{
	CGarbageTruckBoss* truck = StartWithTruck();
	ASSERT_NE(truck, nullptr);
	truck->SetHP(0);
	truck->ChangeState(CGarbageTruckDie::GetSingletonPtr());
	Frames(10);
	CCurrentLevel::m_nextLevelId = -7;
	level->GetWorld().InActivateActor(truck);
	Frames(60);
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, -7);
	EXPECT_FALSE(level->IsWon());
}
