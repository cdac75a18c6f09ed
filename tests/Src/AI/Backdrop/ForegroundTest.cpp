// Foreground layers: how animations are chosen, how many sprites a play
// starts, the full pool, the laboratory chain's stop, and the level-table
// entries that cannot be loaded.
#include "../Effects/EffectTestEnv.h"

#include "AI/Backdrop/CForegroundAnimManager.h"
#include "AI/Backdrop/CLabBallForeground.h"
#include "Common/UniqueTimer.h"
#include "Game/CCurrentLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
using qm_test::EffectTestEnv;

const char* kForegroundBank = "data/2d/fg.celpack";

// Members are destroyed in reverse order, so the manager goes before the clock and the level it
// was given pointers to.
struct ForegroundTest : ::testing::Test
{
	void SetUp() override
	{
		world.AddBank(kForegroundBank, qm_test::EffectBankManifest(3));
		// This bank has an image, a module and a frame but no animation, for the load that must be
		// refused.
		world.AddBank("data/2d/none.celpack", "image x.png\nmodule m 0 0 0 4 4\nframe f\n  piece m 0 0\n");
		// A single tick sets the frame time to 16 ms, which the drift checks below use as 0.016 s.
		clock.Tick(16);
		manager.SetLevel(&world.level);
	}
	CForegroundAnim* Load(int type, int layer = 0)
	{
		const int i = manager.Load(type, kForegroundBank, layer);
		EXPECT_GE(i, 0);
		// A failed load returns null here, because asking the manager for index -1 would abort the
		// whole test program.
		return i >= 0 ? manager.GetForegroundAnim(i) : nullptr;
	}
	EffectTestEnv world;
	UniqueTimer clock{nullptr};
	CForegroundAnimManager manager{&clock};
};

TEST_F(ForegroundTest, ThreeAnimationsShareTheChancesAndALeftoverDrawFallsToTheFirst)
{
	CForegroundAnim* f = Load(CForegroundAnimManager::FOREGROUND_LAB_BALL);
	// Three shares of 33 cover the draws 0 to 98. A draw of 99 matches none of them and has to
	// fall to animation 0.
	for (int a = 0; a < 3; ++a)
		EXPECT_FLOAT_EQ(f->GetChance(a), 33.f);
	uint64_t seed = 1;
	// Look for a seed whose first draw is 99, so the rare leftover case can be produced at will.
	for (; seed < 5000; ++seed)
	{
		Math::SetSeed(seed);
		if (Math::Rand(99) == 99)
			break;
	}
	ASSERT_LT(seed, 5000u);
	// The search used up that draw, so the generator is seeded again to make it the next one, the
	// one Play takes.
	Math::SetSeed(seed);
	f->Play(1);
	ASSERT_TRUE(f->IsActive(0));
	EXPECT_EQ(f->GetSprite(0).m_nAnim, 0);
}

TEST_F(ForegroundTest, AChosenAnimationIsTheOnlyOneEverPlayed)
{
	CForegroundAnim* f = Load(CForegroundAnimManager::FOREGROUND_LAB_BALL);
	// Giving one animation the whole chance takes it from the others. Ten plays then fill the
	// pool, so every slot shows what was drawn.
	ASSERT_TRUE(f->SetAnimProbability(2, 100.f));
	EXPECT_FLOAT_EQ(f->GetChance(0), 0.f);
	EXPECT_FLOAT_EQ(f->GetChance(1), 0.f);
	std::set<int> anims;
	for (int i = 0; i < 10; ++i)
		f->Play(1);
	for (int i = 0; i < CForegroundAnim::POOL_SIZE; ++i)
		anims.insert(f->GetSprite(i).m_nAnim);
	EXPECT_EQ(anims, std::set<int>{2});
	// The bank has animations 0 to 2, so 3 is the first index past the end.
	EXPECT_FALSE(f->SetAnimProbability(3, 100.f));
	EXPECT_FALSE(f->SetAnimProbability(-1, 100.f));
}

TEST_F(ForegroundTest, AStillCloudPlayStartsTwiceTheCountUpToTenAndAWideSpacingNone)
{
	// count -> sprites started with no drift (the spacing is 0)
	const int table[][2] = {{0, 0}, {1, 2}, {3, 6}, {5, 10}, {8, 10}};
	// A count of 3 starts 6 sprites and 5 starts 10, while 8 would need 16 and stops at the ten
	// slots of the pool.
	for (const auto& [count, started] : table)
	{
		world.AddBank(kForegroundBank, qm_test::EffectBankManifest(3));
		CForegroundAnimManager m(&clock);
		m.SetLevel(&world.level);
		CForegroundAnim* f =
		    m.GetForegroundAnim(m.Load(CForegroundAnimManager::FOREGROUND_CLOUD, kForegroundBank, 2));
		f->SetV(0.f, 0.f);
		f->SetIntervalRange(2000, 5000);
		f->SetDepthFactor(0.6f);
		f->Play(count);
		EXPECT_EQ(f->GetActiveCount(), started) << count;
	}
	world.AddBank(kForegroundBank, qm_test::EffectBankManifest(3));
	CForegroundAnim* wide = Load(CForegroundAnimManager::FOREGROUND_CLOUD);
	// The spacing grows with the drift speed and the interval. At a million units a second and a
	// fixed 1000 ms it is far wider than the view, so no sprite is placed.
	wide->SetV(-1e6f, 0.f);
	wide->SetIntervalRange(1000, 1000);
	wide->Play(3);
	EXPECT_EQ(wide->GetActiveCount(), 0);
}

TEST_F(ForegroundTest, CloudsDriftByTheirHeight)
{
	world.level.LookAt(0.f, 0.f, 1280.f, 720.f);
	CForegroundAnim* f = Load(CForegroundAnimManager::FOREGROUND_CLOUD, 2);
	f->SetV(-20.f, 0.f);
	f->SetPositionRange(0.5f, 0.9f);
	f->SetIntervalRange(2000, 5000);
	f->SetDepthFactor(0.6f);
	f->Play(3);
	ASSERT_GT(f->GetActiveCount(), 0);
	for (int i = 0; i < CForegroundAnim::POOL_SIZE; ++i)
	{
		if (!f->IsActive(i))
			continue;
		const float oy = f->GetSlotOffset(i).Y;
		// The range 0.5 to 0.9 of the 720 high view gives offsets from 360 to 648.
		EXPECT_GE(oy, 360.f);
		EXPECT_LE(oy, 648.f);
		// The drift shrinks with the offset from the top and then reverses: at 360 it is (0.6 -
		// 0.5) / 0.6 * -20 = -3.33, at 432 it is 0, and at 648 it is +10.
		EXPECT_FLOAT_EQ(f->GetSlotVelocity(i).X, (0.6f - oy / 720.f) / 0.6f * -20.f) << i;
	}
	// A sprite inside the view stays and drifts one 16 ms frame.
	int in = 0;
	// The view reaches 640 to each side of its centre. Staying under 600 leaves 40 units, far more
	// than the 0.16 that the fastest cloud moves in one frame.
	while (in < CForegroundAnim::POOL_SIZE &&
	       !(f->IsActive(in) && std::abs(f->GetSprite(in).m_fPosX) < 600.f))
		++in;
	ASSERT_LT(in, CForegroundAnim::POOL_SIZE);
	const float x0 = f->GetSprite(in).m_fPosX;
	const float offset0 = f->GetSlotOffset(in).X;
	f->Update();
	ASSERT_TRUE(f->IsActive(in));
	const float dx = f->GetSlotVelocity(in).X * 0.016f;
	EXPECT_NEAR(f->GetSprite(in).m_fPosX, x0 + dx, 1e-3f);
	EXPECT_NEAR(f->GetSlotOffset(in).X, offset0 + dx, 1e-3f);
	// Offsets are measured downward from the top edge, which lies 360 above the centre.
	EXPECT_FLOAT_EQ(f->GetSprite(in).m_fPosY, 360.f - f->GetSlotOffset(in).Y);
}

TEST_F(ForegroundTest, TheFirstUpdateAfterAPlayAddsTheCameraCentreOnce)
{
	world.level.LookAt(5000.f, 1000.f, 1280.f, 720.f);
	CForegroundAnim* f = Load(CForegroundAnimManager::FOREGROUND_LAB_FRAME);
	f->SetPositionRange(0.1f, 0.9f);
	f->Play(2);
	ASSERT_TRUE(f->IsActive(0));
	// Play places sprites relative to the view's centre and leaves the camera out. The first
	// Update adds (5000, 1000), so y goes from 640 to 1640, and the second must not add it again.
	const float x0 = f->GetSprite(0).m_fPosX, y0 = f->GetSprite(0).m_fPosY;
	EXPECT_FLOAT_EQ(y0, 640.f) << "placed at the top of the view";
	f->Update();
	EXPECT_FLOAT_EQ(f->GetSprite(0).m_fPosX, x0 + 5000.f);
	EXPECT_FLOAT_EQ(f->GetSprite(0).m_fPosY, y0 + 1000.f);
	f->Update();
	EXPECT_FLOAT_EQ(f->GetSprite(0).m_fPosX, x0 + 5000.f) << "no drift, no further move";
}

TEST_F(ForegroundTest, AZeroDepthFactorGivesTheWholeDrift)
{
	// SetDepthFactor is not called, so the factor is zero. The height formula would divide by it,
	// so the drift is taken whole, whatever the offset.
	CForegroundAnim* f = Load(CForegroundAnimManager::FOREGROUND_LAVA);
	f->SetV(-30.f, 0.f);
	f->SetPositionRange(0.2f, 0.4f);
	f->Play(1);
	ASSERT_TRUE(f->IsActive(0));
	EXPECT_FLOAT_EQ(f->GetSlotVelocity(0).X, -30.f);
}

TEST_F(ForegroundTest, AFullPoolStartsNothingAndANegativeCountStopsTheBallChain)
{
	// The cast relies on the manager creating a CLabBallForeground for this type.
	auto* balls = static_cast<CLabBallForeground*>(Load(CForegroundAnimManager::FOREGROUND_LAB_BALL));
	balls->SetV(0.f, -100.f);
	balls->SetIntervalRange(500, 500);
	for (int i = 0; i < 10; ++i)
	{
		// Slots are taken in order, so ten plays use 0 to 9 and the eleventh finds none and
		// reports -1.
		balls->Play(1);
		EXPECT_EQ(balls->GetCurrentSlot(), i);
	}
	balls->Play(1);
	EXPECT_EQ(balls->GetActiveCount(), 10);
	EXPECT_EQ(balls->GetCurrentSlot(), -1) << "no slot was free";
	balls->Update();
	EXPECT_EQ(balls->GetActiveCount(), 10);

	CForegroundAnimManager m(&clock);
	m.SetLevel(&world.level);
	auto* chain = static_cast<CLabBallForeground*>(m.GetForegroundAnim(m.Load(3, kForegroundBank, 0)));
	chain->SetV(0.f, -100.f);
	chain->SetIntervalRange(500, 500);
	chain->Play(1);
	// A negative count starts no ball and clears the current slot, which ends the chain.
	chain->Play(-1);
	EXPECT_EQ(chain->GetCurrentSlot(), -1);
	// 100 updates of 16 ms cover 1600 ms, more than three intervals of 500 ms, so a running chain
	// would have grown. The first ball may leave the view meanwhile, hence at most one.
	for (int i = 0; i < 100; ++i)
		chain->Update();
	EXPECT_LE(chain->GetActiveCount(), 1) << "the stopped chain grows no further";
	// The stop is not final: another play gives the chain a slot again.
	chain->Play(1);
	EXPECT_GE(chain->GetCurrentSlot(), 0);
}

TEST_F(ForegroundTest, EntriesThatCannotBeLoadedAreRefusedAndNothingIsKept)
{
	FOREGROUND_PROPERTY p;
	p.groundType = 0;
	p.animFile = kForegroundBank;
	// Animations run from 0 to 2, so 3 is refused, and the message has to name the bank. The odd
	// intervals stay set for the accepted load further down.
	p.animID = 3;
	p.initAnimNum = 3;
	p.layer = 2;
	p.intervalTimeMin = -5.f;
	p.intervalTimeMax = 1e30f;
	testing::internal::CaptureStderr();
	EXPECT_EQ(manager.LoadFromProperty(p), -1);
	EXPECT_NE(testing::internal::GetCapturedStderr().find(kForegroundBank), std::string::npos);
	// Two types outside the known range, a file that does not exist, and a bank without an
	// animation.
	for (const auto& [type, file] : std::vector<std::pair<int, const char*>>{{6, kForegroundBank},
	                                                                         {-1, kForegroundBank},
	                                                                         {0, "data/2d/missing.celpack"},
	                                                                         {0, "data/2d/none.celpack"}})
		EXPECT_EQ(manager.Load(type, file, 0), -1) << type << " " << file;
	// No refused entry takes up an index, so the first good load below gets 0.
	EXPECT_EQ(manager.GetCount(), 0);

	world.AddBank(kForegroundBank, qm_test::EffectBankManifest(3));
	// Unlike 3, an animation of -1 is accepted.
	p.animID = -1;
	EXPECT_EQ(manager.LoadFromProperty(p), 0) << "odd intervals are bounded, not refused";
	EXPECT_EQ(manager.GetCount(), 1);
}

TEST(ForegroundDeathTest, AnIndexOutsideTheLayersIsABrokenContract)
{
	// Nothing has been loaded, so even 0 is out of range. The process must die with a message that
	// contains "index".
	CForegroundAnimManager manager;
	EXPECT_DEATH(manager.GetForegroundAnim(0), "index");
}
} // namespace
