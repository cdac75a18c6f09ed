// What the pool effects and the foregrounds put on a headless GL ES screen: a
// pool paints its oldest sprite first, so the newest lies on top; a
// foreground of layer 2 is painted at its place in the view, wherever the
// camera looks.
#include "../../3D/GraphicsFixture.h"
#include "BankFixture.h"
#include "EffectTestEnv.h"

#include "AI/Backdrop/CForegroundAnimManager.h"
#include "AI/Effects/CSpritePool.h"
#include "Common/UniqueTimer.h"
#include "Game/Root.h"
#include "Utility/CelbankManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr zov::u32 Red = 0xFF0000FFu;
constexpr zov::u32 Green = 0x00FF00FFu;
constexpr zov::u32 Black = 0x000000FFu;
const char* kBank = "data/2d/two.celpack";

class EffectPaintTest : public quill::test::GraphicsGameTest
{
protected:
	void SetUp() override
	{
		GraphicsGameTest::SetUp();
		if (HasFatalFailure())
			return;
		// Animation 0 a red square, animation 1 a green one, 90 design pixels
		// wide and centred on the origin.
		bankfixture::WriteBank(kBank,
		                       "image red.png\nimage green.png\n"
		                       "module r 0 0 0 16 16 size 90 90\nmodule g 1 0 0 16 16 size 90 90\n"
		                       "frame red\n  piece r -45 -45\nframe green\n  piece g -45 -45\n"
		                       "anim red\n  show red 100\nanim green\n  show green 100\n",
		                       16, 16);
		bankfixture::WritePng("data/2d/red.png", 16, 16, 0xFF0000);
		bankfixture::WritePng("data/2d/green.png", 16, 16, 0x00FF00);
	}
	void TearDown() override
	{
		CelbankManager::DeleteSingleton();
		GraphicsGameTest::TearDown();
	}
	template <typename Paint>
	void Frame(Paint paint)
	{
		beginFrame();
		paint();
		endFrame();
	}
};
} // namespace

TEST_F(EffectPaintTest, APoolPaintsItsOldestSpriteFirstSoTheNewestLiesOnTop)
{
	// Three sprites on one spot; slot 0 then finishes and plays again, so it is
	// the newest and slot 1 the oldest. The green one shows only when newest.
	const struct
	{
		int greenSlot;
		zov::u32 shown;
	} cases[] = {{0, Green}, {1, Red}, {2, Red}};
	for (const auto& c : cases)
	{
		CSpritePool pool;
		ASSERT_TRUE(pool.Load(kBank, 3, 0));
		for (int i = 0; i < 3; ++i)
			ASSERT_NE(pool.Start(640.f, 360.f, 0.f), nullptr);
		CSpritePool::Show(pool.GetSprite(0), false);
		ASSERT_NE(pool.Start(640.f, 360.f, 0.f), nullptr);
		ASSERT_EQ(pool.GetNextSlot(), 1);
		pool.GetSprite(c.greenSlot).SetAnimation(1, 1, true);
		Frame(
		    [&]
		    {
			    graphics->StartUIRender();
			    pool.Draw();
			    graphics->EndUIRender();
		    });
		EXPECT_EQ(design(640.f, 360.f), c.shown) << "green slot " << c.greenSlot;
		pool.Unload();
	}
}

TEST_F(EffectPaintTest, ALayerTwoForegroundStaysAtItsPlaceInTheViewWhereverTheCameraLooks)
{
	qm_test::FakeEffectLevel level;
	Math::SetSeed(1);
	UniqueTimer clock{nullptr};
	clock.Tick(16);
	int seen = 0;
	for (const auto& [cx, cy] : {std::pair{640.f, 360.f}, std::pair{9000.f, -2500.f}})
	{
		SCOPED_TRACE(cx);
		level.LookAt(cx, cy, 1280.f, 720.f);
		CForegroundAnimManager manager(&clock);
		manager.SetLevel(&level);
		CForegroundAnim* cloud =
		    manager.GetForegroundAnim(manager.Load(CForegroundAnimManager::FOREGROUND_CLOUD, kBank, 2));
		ASSERT_NE(cloud, nullptr);
		ASSERT_TRUE(cloud->SetAnimProbability(0, 100.f));
		// Standing still, ten start somewhere across the view and 360..648 up.
		cloud->SetV(0.f, 0.f);
		cloud->SetPositionRange(0.5f, 0.9f);
		cloud->SetIntervalRange(2000, 5000);
		cloud->SetDepthFactor(0.6f);
		cloud->Play(5);
		ASSERT_EQ(cloud->GetActiveCount(), 10);
		for (int slot = 0; slot < CForegroundAnim::POOL_SIZE; ++slot)
		{
			if (!cloud->IsActive(slot))
				continue;
			// Only this sprite is drawn: the others are hidden for the frame.
			for (int other = 0; other < CForegroundAnim::POOL_SIZE; ++other)
				cloud->GetSprite(other).m_bVisible = other == slot;
			const zov::core::vector2df at = cloud->GetSlotOffset(slot);
			Frame(
			    [&]
			    {
				    graphics->Start2DRender(0.f, 0.f);
				    manager.Draw(2);
				    graphics->End2DRender();
			    });
			// The offset counts from the view's left and bottom.
			const float x = std::clamp(at.X, 110.f, 1170.f), y = 720.f - at.Y;
			if (at.X >= 110.f && at.X <= 1170.f)
			{
				EXPECT_EQ(design(x, y), Red) << at.X << ", " << at.Y;
				++seen;
			}
			EXPECT_EQ(design(x, y - 60.f), Black) << "nothing above it";
		}
	}
	EXPECT_GE(seen, 1) << "some cloud stood inside the screen";
}
