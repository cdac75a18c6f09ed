// The meteor shower on a test-built level: the size waves, the first stone's
// time, kind and flight, the shrinking gap, the cap of twenty stones, the gun
// that breaks a stone the whip leaves, the stones that hurt, and the end once
// the time is up and the sky is clear.
#include "PuppyLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CMeteor.h"
#include "generated/LvPlanetMeteorAnim.h"

#include <cmath>

using puppy_test::Record;

namespace
{
// Stones that hang where they start.
constexpr char kStillStones[] =
    "local p = meteor_params\n"
    "meteor_params = function() local t = p(); t.METEOR_STONE_SPEED = 0; return t end\n";
// Only middle stones, the first wave's sine key left out (0): it weighs 0.
constexpr char kOnlyMiddle[] =
    "local p = meteor_params\n"
    "meteor_params = function() local t = p(); t.METEOR_STONE_SPEED = 0;\n"
    "  t.METEOR_STONE_SIN_PARAM_LITTLE = nil; t.METEOR_MIDDLE_STONE_START = 0;\n"
    "  t.METEOR_STONE_SIN_PARAM_MIDDLE = 100000; t.METEOR_BIG_STONE_START = 100000;\n"
    "  return t end\n";
// Only big stones, at their full speed.
constexpr char kOnlyBig[] = "local p = meteor_params\n"
                            "meteor_params = function() local t = p();\n"
                            "  t.METEOR_STONE_SIN_PARAM_LITTLE = 0; t.METEOR_MIDDLE_STONE_START = 100000;\n"
                            "  t.METEOR_BIG_STONE_START = 0; t.METEOR_STONE_SIN_PARAM_BIG = 100000;\n"
                            "  return t end\n";

// Each test calls StartShower first: it fills the meteor pointer that UntilInFlight and the test
// bodies read without a check of their own.
class MeteorTest : public puppy_test::PuppyLevelTest
{
protected:
	// The shower woken as its boss trigger would.
	CMeteor* StartShower(const char* lua = nullptr)
	{
		StartPuppyLevel({Record(100, 30, 600, 300)}, lua);
		meteor = Find<CMeteor>();
		if (meteor)
		{
			// The shower must still be asleep once the level is loaded, so the activation by hand
			// below is what starts its clock, and the times the tests count begin there.
			EXPECT_FALSE(meteor->IsActive()) << "the camera never wakes it";
			level->ActivateActor(meteor, true);
		}
		return meteor;
	}
	// Frames until stone i is in flight (at most n).
	bool UntilInFlight(int i, int n = 200)
	{
		// The loop stops in the very frame the stone starts, so a test can move or strike it
		// before it has flown on. At 16 ms a frame the default limit is 3.2 s of level time.
		for (int k = 0; k < n && !meteor->IsInFlight(i); ++k)
			Frames(1);
		return meteor->IsInFlight(i);
	}

	CMeteor* meteor = nullptr;
};
} // namespace

TEST(MeteorWaves, LittleThenMiddleThenBigWithSecondWavesAndNoLittleFrom4000To7000)
{
	// The weights need no level, only a default tuning and a time, so the table below pins the
	// built-in values and not those of the script.
	const CMeteorTuning start;
	const struct
	{
		float ms;
		int little, middle, big;
	} rows[] = {
	    {0, 0, 0, 0},      {512, 39, 0, 0},   {999, 70, 0, 0},    {2000, 100, 58, 0}, {4000, 0, 95, 58},
	    {5000, 0, 58, 95}, {6500, 0, 70, 80}, {7500, 70, 70, 30}, {8500, 70, 0, 0},   {9000, 0, 0, 0},
	};
	// The little column fits 100 * sin(pi * t / 4000) cut to a whole number: 999 ms gives about
	// 70.6 and so 70, while 2000 ms is the crest at 100. After 4000 ms it stays 0 until its second
	// wave, which reads 70 at both 7500 and 8500 ms.
	for (const auto& r : rows)
	{
		const CMeteor::Weights w = CMeteor::WeightsAt(start, r.ms);
		EXPECT_EQ(w.little, r.little) << r.ms << " ms";
		EXPECT_EQ(w.middle, r.middle) << r.ms << " ms";
		EXPECT_EQ(w.big, r.big) << r.ms << " ms";
	}
	// Periods of zero and below must both weigh 0. The scripts that allow one kind of stone depend
	// on this, as they switch the little wave off through its sine key.
	EXPECT_EQ(CMeteor::Wave(0.f, 0.f), 0) << "a period of 0 weighs 0";
	EXPECT_EQ(CMeteor::Wave(10.f, -5.f), 0);
}

TEST_F(MeteorTest, TheFirstStoneIsLittleAt512MsFlyingDownLeftFromThe45DegreeLine)
{
	ASSERT_NE(StartShower(), nullptr);
	EXPECT_EQ(static_cast<unsigned>(meteor->m_Type), 0x4000001Eu);
	EXPECT_EQ(meteor->Tuning().stoneTime, 9000.f);
	EXPECT_EQ(meteor->Tuning().stoneSpeed, 1500.f);
	// 31 frames of 16 ms end at 496 ms and one more at 512 ms. At that time the wave table weighs
	// little 39 and the other two 0, so the kind of the first stone is certain although kinds are
	// weighted.
	Frames(31);
	EXPECT_EQ(meteor->InFlightCount(), 0) << "496 ms";
	Frames(1);
	ASSERT_EQ(meteor->InFlightCount(), 1) << "512 ms";
	EXPECT_EQ(meteor->GetInterval(), 450.f);
	CAttachActor* stone = meteor->Stone(0);
	EXPECT_EQ(stone->m_nAnim, LvPlanetMeteorAnim::little);
	EXPECT_EQ(stone->GetCollisionType(), CMeteor::KIND_BOUNCE);
	EXPECT_TRUE(stone->m_bVisible);
	// 1500 px/s along a 45 degree line is 1500 * 0.7071 = 1060.66 on each axis. Y grows downwards,
	// so a negative X with a positive Y flies down and to the left.
	EXPECT_NEAR(stone->m_V.X, -1060.66f, 0.05f);
	EXPECT_NEAR(stone->m_V.Y, 1060.66f, 0.05f);
	EXPECT_EQ(stone->m_nAutoAimingMask, 0u) << "little stones are no target";
	// One of 21 points of a 45 degree line from (c + H / 2, -200 - (W - H) / 2), 2W/3 long.
	const zov::core::vector2df s = meteor->GetSpawnPoint();
	const float w = static_cast<float>(level->GetCameraWidth()),
	            h = static_cast<float>(level->GetCameraHeight());
	const float x0 = level->GetCameraCenter().X + h / 2.f, y0 = -200.f - (w - h) / 2.f;
	// Equal offsets on both axes put the point on the 45 degree line through (x0, y0), so Y alone
	// is enough for the checks that follow.
	EXPECT_NEAR(s.X - x0, s.Y - y0, 0.01f);
	// The division by 3 is done in whole numbers before the cast. A width of 960, for example,
	// gives 640 / 40 = 16 px a step, and the last allowed point, step 20, lies 320 px along each
	// axis.
	const float step = static_cast<float>(2 * level->GetCameraWidth() / 3) / 40.f;
	const float r = (s.Y - y0) / step;
	EXPECT_NEAR(r, std::round(r), 0.001f);
	EXPECT_GE(r, 0.f);
	EXPECT_LE(r, 20.f);
	// The gap shrinks by 50 ms a stone.
	float gap = 450.f;
	for (int n = 0; n < 4; ++n)
	{
		const float elapsed = meteor->GetElapsed();
		const float interval = meteor->GetInterval();
		// The interval changes in the frame that launches a stone, so a change marks a launch
		// without watching the stones themselves.
		while (meteor->GetInterval() == interval)
			Frames(1);
		EXPECT_EQ(meteor->GetInterval(), gap - 50.f);
		// The wait just ended is the gap from before the cut. A launch can only fall on a 16 ms
		// frame, so 450 ms may show as 448 or 464, both within the tolerance.
		EXPECT_NEAR(meteor->GetElapsed() - elapsed, gap, 16.f);
		gap -= 50.f;
	}
}

TEST_F(MeteorTest, AtMostTwentyStonesFlyAndTheGapNeverFallsUnder50Ms)
{
	// Without speed no stone leaves the sky, so the slots fill up. The gaps from 450 down to 50 ms
	// add up to 2250 ms, which puts the tenth stone near 2.8 s and the twentieth near 3.4 s, well
	// inside the 4.8 s watched.
	ASSERT_NE(StartShower(kStillStones), nullptr);
	int most = 0;
	for (int i = 0; i < 300; ++i)
	{
		Frames(1);
		most = std::max(most, meteor->InFlightCount());
	}
	// Equality checks both sides: the cap is reached, and no frame goes over it.
	EXPECT_EQ(most, CMeteor::MAX_STONE);
	EXPECT_EQ(meteor->GetInterval(), 50.f);
}

TEST_F(MeteorTest, AGunBreaksAStoneBeforeItHitsTheWhipDoesNot)
{
	ASSERT_NE(StartShower(kOnlyMiddle), nullptr);
	ASSERT_TRUE(UntilInFlight(0));
	CAttachActor* stone = meteor->Stone(0);
	ASSERT_EQ(stone->m_nAnim, LvPlanetMeteorAnim::middle);
	EXPECT_EQ(stone->m_nAutoAimingMask, 0xFFFFFFFFu) << "middle stones are targets";
	// Kind 0 is the whip and kind 1 a gun. The frame after each strike lets the shower act on the
	// hit before the result is read.
	Strike(stone, 0);
	Frames(1);
	EXPECT_TRUE(meteor->IsInFlight(0)) << "the whip leaves it";
	Strike(stone, 1);
	Frames(1);
	EXPECT_FALSE(meteor->IsInFlight(0)) << "a shot breaks it";
	EXPECT_FALSE(stone->m_bVisible);
}

TEST_F(MeteorTest, AMiddleStoneHurtsTheHeroItTouchesOnceAndBouncesOffHim)
{
	ASSERT_NE(StartShower(kOnlyMiddle), nullptr);
	ASSERT_TRUE(UntilInFlight(0));
	CAttachActor* stone = meteor->Stone(0);
	// The stone's 40 x 40 box is centred on its place, so here it spans 70 to 30 px above the
	// hero's feet.
	stone->SetPosition(Hero()->GetX(), Hero()->GetY() - 50.f);
	// The script launched it with speed 0, which would hide a bounce; a speed set by hand shows
	// the change of sign.
	stone->m_V.X = -100.f;
	const int before = Taken();
	Frames(1);
	EXPECT_EQ(Taken() - before, CWeaponInfo::GetDamage(level, CMeteor::ATTACK_ROCK_MEDIUM, Hero()))
	    << "rock_medium";
	EXPECT_EQ(stone->m_V.X, 100.f) << "bounced off him";
	// It is put back on him so that a missing second hit comes from the stone being used up and
	// not from the two having parted.
	stone->SetPosition(Hero()->GetX(), Hero()->GetY() - 50.f);
	const int after = Taken();
	Frames(1);
	EXPECT_EQ(Taken(), after) << "it hit once; a gun cannot break it now either";
}

TEST_F(MeteorTest, ABigStoneStopsOnTheFloorBreaksAndIsGone)
{
	ASSERT_NE(StartShower(kOnlyBig), nullptr);
	ASSERT_TRUE(UntilInFlight(0));
	CAttachActor* stone = meteor->Stone(0);
	ASSERT_EQ(stone->m_nAnim, LvPlanetMeteorAnim::big);
	EXPECT_EQ(stone->GetCollisionType(), CMeteor::KIND_STOP);
	for (int i = 0; i < 120 && stone->m_nAnim == LvPlanetMeteorAnim::big && meteor->IsInFlight(0); ++i)
		Frames(1);
	ASSERT_EQ(stone->m_nAnim, LvPlanetMeteorAnim::big_break) << "it landed on the floor at y 500";
	// The stone's place is its centre, 20 px above its lower edge, and it falls about 17 px a
	// frame, so 40 px leaves room for both.
	EXPECT_NEAR(stone->GetY(), 500.f, 40.f);
	EXPECT_EQ(stone->m_V.X, 0.f);
	EXPECT_EQ(stone->m_V.Y, 0.f);
	EXPECT_EQ(stone->m_nAutoAimingMask, 0u);
	for (int i = 0; i < 30 && meteor->IsInFlight(0); ++i)
		Frames(1);
	EXPECT_FALSE(meteor->IsInFlight(0)) << "broken, it is gone";
	EXPECT_FALSE(stone->m_bVisible);
}

TEST_F(MeteorTest, ALittleStoneHurtsNobody)
{
	ASSERT_NE(StartShower(kStillStones), nullptr);
	ASSERT_TRUE(UntilInFlight(0));
	CAttachActor* stone = meteor->Stone(0);
	// This guards the test's meaning: a middle stone here would hurt him.
	ASSERT_EQ(stone->m_nAnim, LvPlanetMeteorAnim::little);
	stone->SetPosition(Hero()->GetX(), Hero()->GetY() - 50.f);
	const int before = Taken();
	Frames(1);
	EXPECT_EQ(Taken(), before);
}

TEST_F(MeteorTest, TimeUpAndTheLastStoneGoneItDiesAndLeavesTheLevel)
{
	ASSERT_NE(StartShower(), nullptr);
	int launched = 0, updates = 0;
	// 1200 updates are 19.2 s, enough for the 9 s of stones and for the last one to leave. The
	// highest count is kept to show that stones did fly, as an empty sky at the end would
	// otherwise prove little.
	while (!meteor->IsDead() && updates < 1200)
	{
		Frames(1);
		++updates;
		launched = std::max(launched, meteor->InFlightCount());
	}
	ASSERT_TRUE(meteor->IsDead());
	EXPECT_GT(launched, 0);
	EXPECT_GE(meteor->GetElapsed(), 9000.f);
	EXPECT_EQ(meteor->InFlightCount(), 0);
	// Death alone does not put it to sleep at once; after two more frames the shower and all its
	// stone slots must be inactive.
	Frames(2);
	EXPECT_FALSE(meteor->IsActive());
	for (int i = 0; i < CMeteor::MAX_STONE; ++i)
		EXPECT_FALSE(meteor->Stone(i)->m_bActive) << i;
}
