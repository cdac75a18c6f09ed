// The thorn sky: its layer's scroll speed from the frame time, standing still
// in the pause, one panel painted once, and a missing bank.
#include "../Effects/EffectTestEnv.h"

#include "3D/CThornLevelSceneNode.h"
#include "3D/Graphics.h"
#include "AI/Backdrop/ThornBackground.h"
#include "Game/Root.h"

#include <gtest/gtest.h>

namespace
{
struct ThornBackgroundTest : ::testing::Test
{
	void SetUp() override
	{
		world.AddBank(ThornBackground::kBank, qm_test::EffectBankManifest(4));
	}
	zov::scene::ISceneManager* Scene() const { return world.env.device->getSceneManager(); }
	qm_test::EffectTestEnv world;
};
} // namespace

TEST(ThornBackgroundBank, NoBankNoSky)
{
	qm_test::EffectTestEnv world;
	EXPECT_EQ(ThornBackground::ForLevel(L"thorn_01", world.env.device->getSceneManager()), nullptr);
}

TEST_F(ThornBackgroundTest, TheLayerScrollsByTheFrameTimeAndStandsStillWhenStopped)
{
	auto sky = ThornBackground::ForLevel(L"thorn_01", Scene());
	ASSERT_NE(sky, nullptr);
	ASSERT_NE(sky->Node(), nullptr);
	EXPECT_FLOAT_EQ(sky->Node()->GetAlpha(), 0.f);
	struct Case
	{
		float ms, speed;
	};
	// The speed is -0.004 times the frame time: 16 ms gives -0.064, 33 ms gives -0.132, and a
	// paused frame of 0 ms gives 0.
	for (const Case c : {Case{16.f, -0.064f}, Case{33.f, -0.132f}, Case{0.f, 0.f}})
	{
		sky->Update(c.ms);
		EXPECT_FLOAT_EQ(sky->Node()->GetScrollSpeed(), c.speed) << c.ms << " ms";
	}
	// The last case left the speed at 0. Another 16 ms sets the layer moving again, so that Stop
	// has something to undo.
	sky->Update(16.f);
	sky->Stop();
	EXPECT_EQ(sky->Node()->GetScrollSpeed(), 0.f);
}

TEST_F(ThornBackgroundTest, APanelIsPaintedIntoTheLayerOnceAndTheLayerGoesWithTheSky)
{
	Graphics graphics(world.env.device, world.env.device->getVideoDriver());
	Root::GetSingletonPtr()->SetGraphics(&graphics);
	zov::scene::ISceneNode* root = Scene()->getRootSceneNode();
	// The root may have children already, so the test compares with this count rather than with
	// fixed numbers.
	const auto children = root->getChildren().size();
	{
		// The inner scope destroys the sky while the scene and graphics still exist, so the count
		// after it shows whether the layer left the root.
		ThornBackground sky;
		ASSERT_TRUE(sky.Load(Scene()));
		EXPECT_EQ(root->getChildren().size(), children + 1);
		EXPECT_FALSE(sky.Node()->IsBackGroundPainted());
		EXPECT_EQ(sky.GetPanel(), -1);
		sky.Draw(graphics);
		EXPECT_TRUE(sky.Node()->IsBackGroundPainted());
		// The panel is picked at the first draw and is -1 until then. Any of the panels may come
		// up, so only the range is checked.
		const int panel = sky.GetPanel();
		EXPECT_GE(panel, 0);
		EXPECT_LT(panel, ThornBackground::kPanels);
		// Painting again could pick a different panel or add a batch. Twenty more draws must
		// change neither.
		for (int i = 0; i < 20; ++i)
			sky.Draw(graphics);
		EXPECT_EQ(sky.GetPanel(), panel) << "painted once";
		EXPECT_EQ(sky.Node()->getMaterialCount(), 1u);
	}
	EXPECT_EQ(root->getChildren().size(), children);
	Root::GetSingletonPtr()->SetGraphics(nullptr);
}

TEST_F(ThornBackgroundTest, WithoutASceneThereIsNoLayerAndNothingToDraw)
{
	Graphics graphics(world.env.device, world.env.device->getVideoDriver());
	ThornBackground sky;
	// Loading succeeds without a scene because the bank is there, but no node is created. Update,
	// Stop and Draw must therefore cope with a null node, and no panel is ever picked.
	ASSERT_TRUE(sky.Load(nullptr));
	EXPECT_EQ(sky.Node(), nullptr);
	sky.Update(16.f);
	sky.Stop();
	sky.Draw(graphics);
	EXPECT_EQ(sky.GetPanel(), -1);
}
