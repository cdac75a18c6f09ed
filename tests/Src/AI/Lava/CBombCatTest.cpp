// The bomb cat on a test-built level on the 16 ms clock: which hero wakes it,
// its throw and hiding, the bomb that goes off where it lands and the rain
// of sinkers it starts (six sweeps alternately from the view's right and
// left edge), and what stops a rain.
#include "LavaLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lava/CBombCat.h"
#include "Game/Camera/Camera.h"

#include <string>

using lava_test::Record;

namespace
{
// The tests start a level with one cat, then step it by hand in 16 ms frames and read its state
// between them, so the expected numbers are counts of updates.
class BombCatTest : public lava_test::LavaLevelTest
{
protected:
	// A cat dx right of and dy above the hero's feet; lua changes its table.
	CBombCat* Start(int dx, int dy = 0, const std::string& lua = "")
	{
		// The present table is fetched into t before the function is redefined, so the new
		// bomb_cat_params can change single fields and return the rest as tuned, without calling
		// itself.
		const std::string script =
		    lua.empty() ? std::string()
		                : "local t = bomb_cat_params() function bomb_cat_params() " + lua + " return t end";
		StartLevel({Record(CBombCat::CLASS_ID, 2, 300 + dx, 500 - dy)},
		           script.empty() ? nullptr : script.c_str());
		CBombCat* cat = Find<CBombCat>();
		EXPECT_NE(cat, nullptr);
		// One update lets a cat in reach wake, so tests may expect it active on return.
		Frames(1);
		return cat;
	}
	// Frames until the cat is bombed (at most limit); false when it never was.
	bool UntilBombed(CBombCat* cat, int limit = 400)
	{
		// The cat is looked at before the frame, so one that is already bombed costs no frame.
		for (int i = 0; i < limit && !cat->IsBombed(); ++i)
			Frame(16);
		return cat->IsBombed();
	}
	const CAttachActor* LastDropped(const CBombCat* cat) const
	{
		// The sinkers are a pool used in turn: with 10 of them, the 13th dropped is at index 12 %
		// 10 = 2. At least one must have fallen and the pool must not be empty, or the index means
		// nothing.
		const auto& sinkers = cat->GetSinkers();
		return sinkers[static_cast<size_t>(cat->GetDropped() - 1) % sinkers.size()];
	}
};

struct BombWakeCase
{
	const char* name;
	int dx, dy;
	bool wakes;
};

class BombCatWakeTest : public BombCatTest, public ::testing::WithParamInterface<BombWakeCase>
{
};

TEST_P(BombCatWakeTest, OnlyAHeroWithin200PxOfItsPlaceWakesIt)
{
	const BombWakeCase c = GetParam();
	CBombCat* cat = Start(c.dx, c.dy);
	Frames(2);
	EXPECT_EQ(cat->IsActive(), c.wakes);
}

// The reach is a straight-line distance that includes 200 itself: (-120, 160) is exactly 200 px
// away, (120, 163) about 202.4.
INSTANTIATE_TEST_SUITE_P(Reach, BombCatWakeTest,
                         ::testing::Values(BombWakeCase{"At200", 200, 0, true},
                                           BombWakeCase{"At201", 201, 0, false},
                                           BombWakeCase{"At200Diagonal", -120, 160, true},
                                           BombWakeCase{"At202Diagonal", 120, 163, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BombCatTest, ItsBombLeavesOnFrame8AndGoesOffOnlyOnceLandedAndBurntDown)
{
	CBombCat* cat = Start(150);
	ASSERT_TRUE(cat->IsActive());
	const CAttachActor* bomb = cat->GetBomb();
	// The bomb is checked before each update, so it must stay inactive for as long as the cat's
	// animation is short of BOMB_FRAME; the throw gets one more update below.
	while (cat->m_nAFrame < CBombCat::BOMB_FRAME)
	{
		EXPECT_FALSE(bomb->m_bActive) << "frame " << cat->m_nAFrame;
		Frame(16);
	}
	Frame(16);
	ASSERT_TRUE(bomb->m_bActive);
	EXPECT_LT(bomb->m_V.Y, 0.f) << "thrown upwards";
	EXPECT_GT(bomb->m_V.X, 0.f);
	bool landedBeforeBang = false;
	for (int i = 0; i < 300 && !cat->IsBombed(); ++i)
	{
		// Sampled before the update, so after the loop it tells whether the bomb had landed by the
		// frame before the bang. Sampled afterwards, it could not tell a landing from a bang in
		// the same frame.
		landedBeforeBang = bomb->WasHitFromAbove();
		Frame(16);
	}
	ASSERT_TRUE(cat->IsBombed());
	EXPECT_TRUE(landedBeforeBang);
	EXPECT_FALSE(bomb->m_bVisible);
	EXPECT_NEAR(bomb->GetY(), 490.f, 12.f) << "on the floor";
}

struct BombRainCase
{
	const char* name;
	int intervalMs;
	// Updates from one sinker to the next: the timer must pass the interval.
	int spacing;
};

class BombCatRainTest : public BombCatTest, public ::testing::WithParamInterface<BombRainCase>
{
};

TEST_P(BombCatRainTest, SixSweepsOfItsSinkersFallFromTheViewsEdgesOneInterval100PxApart)
{
	const BombRainCase c = GetParam();
	// The long throw interval keeps the cat hidden, since showing itself would stop the rain; at
	// the default spacing 60 sinkers need 60 * 13 * 16 = 12480 ms.
	CBombCat* cat =
	    Start(150, 0,
	          "t.CAT_THROW_INTERVAL_TIME = 100000 t.SINKER_INTERVAL_TIME = " + std::to_string(c.intervalMs));
	ASSERT_TRUE(UntilBombed(cat));
	const zov::core::rect<float> view = level->GetCameraRect();
	const int n = static_cast<int>(cat->GetSinkers().size());
	ASSERT_EQ(n, 10);
	ASSERT_EQ(cat->RainSize(), 60);
	std::vector<int> dropFrames;
	// One spare frame per sinker; a rain that stalls ends the loop and fails the count below
	// instead of hanging.
	for (int frame = 1; frame <= 60 * (c.spacing + 1) && cat->GetDropped() < 60; ++frame)
	{
		const int before = cat->GetDropped();
		Frame(16);
		if (cat->GetDropped() == before)
			continue;
		ASSERT_EQ(cat->GetDropped(), before + 1);
		dropFrames.push_back(frame);
		// The count before the drop is the new sinker's index from zero. Index 13 is sweep 1,
		// place 3, so it falls 300 px right of the left edge; index 23 is sweep 2, place 3, 300 px
		// left of the right edge.
		const int sweep = before / n, i = before % n;
		const float x = sweep % 2 == 0 ? std::trunc(view.LowerRightCorner.X) - 100.f * i
		                               : std::trunc(view.UpperLeftCorner.X) + 100.f * i;
		EXPECT_FLOAT_EQ(LastDropped(cat)->GetX(), x) << "sinker " << before;
	}
	ASSERT_EQ(dropFrames.size(), 60u);
	EXPECT_EQ(dropFrames.front(), 1) << "the first falls in the next update";
	for (size_t k = 1; k < dropFrames.size(); ++k)
		EXPECT_EQ(dropFrames[k] - dropFrames[k - 1], c.spacing) << "sinker " << k;
	Frames(3 * c.spacing);
	EXPECT_EQ(cat->GetDropped(), 60) << "a rain ends";
}

// The timer must exceed the interval, not just reach it: 200 ms is passed at update 13 (208 ms),
// 32 ms only at update 3 (48 ms), 31 ms already at update 2 (32 ms).
INSTANTIATE_TEST_SUITE_P(Intervals, BombCatRainTest,
                         ::testing::Values(BombRainCase{"Default200", 200, 13},
                                           BombRainCase{"Exactly32", 32, 3}, BombRainCase{"Just31", 31, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BombCatTest, SinkersHurtTheHeroTheyFallOnVanishWhereTheyLandAndShakeTheView)
{
	// Sinkers 60 px apart: the second sweep's sixth falls on the hero's place.
	CBombCat* cat = Start(150, 0, "t.CAT_THROW_INTERVAL_TIME = 100000 t.SINKER_OFFSET = 60");
	// The hit depends on the left edge being at 0: the second sweep's sixth sinker then falls at 0
	// + 5 * 60 = 300, the hero's x.
	ASSERT_EQ(level->GetCameraRect().UpperLeftCorner.X, 0.f);
	ASSERT_TRUE(UntilBombed(cat));
	// Harm taken up to the bang is left out, so only what comes after it counts.
	const int before = Taken();
	bool shook = false;
	// 60 sinkers at 13 frames apart, then 120 frames for the last ones to land.
	for (int i = 0; i < 60 * 13 + 120; ++i)
	{
		Frame(16);
		// Remembered across frames, because a shake may be over before the loop ends.
		shook = shook || level->GetLevelCamera()->GetShakeMode() == 1;
	}
	EXPECT_GT(Taken(), before);
	EXPECT_TRUE(shook);
	for (const CAttachActor* sinker : cat->GetSinkers())
	{
		EXPECT_TRUE(sinker->WasHitFromAbove());
		EXPECT_FALSE(sinker->m_bVisible);
	}
}

struct BombHideCase
{
	const char* name;
	int intervalMs;
	int hiddenFrames;
};

class BombCatHideTest : public BombCatTest, public ::testing::WithParamInterface<BombHideCase>
{
};

TEST_P(BombCatHideTest, ItShowsItselfOnceHiddenForTheIntervalNotBefore)
{
	const BombHideCase c = GetParam();
	CBombCat* cat = Start(150, 0, "t.CAT_THROW_INTERVAL_TIME = " + std::to_string(c.intervalMs));
	for (int i = 0; i < 200 && cat->m_bVisible; ++i)
		Frame(16);
	ASSERT_FALSE(cat->m_bVisible);
	int frames = 0;
	// The bound lies above the longest case, 938 frames, so a cat that stays hidden fails the
	// count rather than hanging the test.
	while (!cat->m_bVisible && frames < 1000)
	{
		Frame(16);
		++frames;
	}
	EXPECT_EQ(frames, c.hiddenFrames);
	EXPECT_EQ(cat->m_nAFrame, 0) << "a new throw";
}

// Unlike the rain's timer, this one is done on reaching its interval: 160 ms takes exactly 10
// frames, 161 ms takes 11, and 15000 / 16 = 937.5 rounds up to 938.
INSTANTIATE_TEST_SUITE_P(Intervals, BombCatHideTest,
                         ::testing::Values(BombHideCase{"Exactly160", 160, 10},
                                           BombHideCase{"Just161", 161, 11},
                                           BombHideCase{"Default15000", 15000, 938}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BombCatTest, ShowingItselfStopsTheRainButFallingSinkersFinish)
{
	// 2500 ms is over after 157 hidden frames, while a full rain takes about 780, so the cat comes
	// back in the middle of it.
	CBombCat* cat = Start(150, 0, "t.CAT_THROW_INTERVAL_TIME = 2500");
	ASSERT_TRUE(UntilBombed(cat));
	while (cat->m_bVisible)
		Frame(16);
	while (!cat->m_bVisible)
		Frame(16);
	EXPECT_FALSE(cat->IsBombed());
	const int dropped = cat->GetDropped();
	// The rain must have begun and not run out, or an unchanged count afterwards would prove
	// nothing.
	ASSERT_GT(dropped, 0);
	ASSERT_LT(dropped, cat->RainSize());
	const CAttachActor* falling = LastDropped(cat);
	// The last sinker may have landed already by now; its fall is checked below only if it was
	// still on its way.
	const bool wasFalling = falling->m_bVisible && !falling->WasHitFromAbove();
	// The watch ends when the next bomb goes off, as that starts a new rain.
	for (int i = 0; i < 40 && !cat->IsBombed(); ++i)
	{
		Frame(16);
		EXPECT_EQ(cat->GetDropped(), dropped);
	}
	if (wasFalling)
		EXPECT_TRUE(falling->WasHitFromAbove()) << "the last one fell on";
}

TEST_F(BombCatTest, ACatWithoutSinkersThrowsButRainsNothing)
{
	// Zero and a negative number must both give an empty pool, while the throw and the bang go on
	// as usual.
	for (const char* n : {"0", "-3"})
	{
		CBombCat* cat = Start(150, 0, std::string("t.FALL_SINKER_NUMBER = ") + n);
		EXPECT_TRUE(cat->GetSinkers().empty()) << n;
		ASSERT_TRUE(UntilBombed(cat)) << n;
		// 30 frames would hold two drops at the default spacing of 13.
		Frames(30);
		EXPECT_EQ(cat->GetDropped(), 0) << n;
	}
}
} // namespace
