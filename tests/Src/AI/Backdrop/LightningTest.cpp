// The sky lightning: when the first group flashes, how a strike fades, the
// colour sets, the delayed second strike, a bank that is missing, and strikes
// drawn added onto the sky.
#include "../Effects/EffectTestEnv.h"

#include "3D/Graphics.h"
#include "3D/VKTextSceneNode.h"
#include "AI/Backdrop/Lightning.h"
#include "Game/Root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using qm_test::EffectTestEnv;

// Only the bank is prepared here. Each test calls Init itself, since the strikes need the bank to
// be in place first.
struct LightningTest : ::testing::Test
{
	void SetUp() override { world.AddBank(Lightning::kBank, qm_test::EffectBankManifest(6)); }
	int Visible() const
	{
		int n = 0;
		for (int i = 0; i < Lightning::kSprites; ++i)
			n += sky.GetSprite(i)->m_bVisible ? 1 : 0;
		return n;
	}
	// The brightest channel over the six sprites.
	unsigned Brightest() const
	{
		unsigned b = 0;
		// The shifts cover blue, green and red. Alpha stays at 0xFF even in black, 0xFF000000, and
		// would hide the difference.
		for (int i = 0; i < Lightning::kSprites; ++i)
			for (int shift : {0, 8, 16})
				b = std::max(b, (sky.GetColor(i) >> shift) & 0xFFu);
		return b;
	}
	EffectTestEnv world;
	Lightning sky;
};
} // namespace

TEST(LightningBank, NoBankNoLightning)
{
	EffectTestEnv world;
	Lightning none;
	EXPECT_FALSE(none.Init());
	none.Update(16.f); // a failed sky stays quiet
	none.Draw();
}

TEST_F(LightningTest, TheFirstStrikeLightsUpAfterTheBurstsPauseAndElevenGroupsFollowEachOther)
{
	ASSERT_TRUE(sky.Init());
	sky.Update(16.f);
	EXPECT_GE(Visible(), 1);
	// The first update shows a group at once and takes it off the burst, so 10 of 11 remain.
	EXPECT_EQ(sky.GetBurstCount(), Lightning::kGroupsPerBurst - 1);
	EXPECT_GE(sky.GetFlashTimes().interval, 1000u);
	EXPECT_LT(sky.GetFlashTimes().interval, 3000u);
	EXPECT_EQ(sky.GetFlashTimes().fadeIn, sky.GetFlashTimes().total / 5);

	// Shown but still waiting: drawn black.
	int ms = 16;
	// The shortest pause is 1000 ms. Ending before 990 keeps the check true for any random pause.
	for (; ms < 990; ms += 16)
	{
		sky.Update(16.f);
		ASSERT_EQ(Brightest(), 0u) << ms;
	}
	// The group flashes, then the rest of the burst follows without a pause.
	unsigned brightest = 0;
	// The first group is already on screen, so counting starts at 1. Each drop of the burst count
	// marks a further group, and 10 drops to 0 make 11.
	int groups = 1;
	int last = sky.GetBurstCount();
	for (; ms < 20000 && sky.GetBurstCount() > 0; ms += 16)
	{
		sky.Update(16.f);
		brightest = std::max(brightest, Brightest());
		if (sky.GetBurstCount() != last)
		{
			++groups;
			last = sky.GetBurstCount();
			EXPECT_EQ(sky.GetFlashTimes().interval, 0u);
			EXPECT_GE(sky.GetFlashTimes().total, 100u);
			EXPECT_LT(sky.GetFlashTimes().total, 200u);
		}
	}
	EXPECT_EQ(groups, Lightning::kGroupsPerBurst);
	EXPECT_GT(brightest, 200u) << "a strike reaches full brightness";
}

TEST_F(LightningTest, AFlashFadesInHoldsAndFadesOutThenHides)
{
	ASSERT_TRUE(sky.Init());
	sky.Update(16.f);
	int shown = 0;
	while (!sky.GetSprite(shown)->m_bVisible)
		++shown;
	// A flash without a wait: 100 ms long, with 20 ms to fade in and 20 ms to fade out.
	sky.SetFlashTimes({0, 100, 20, 20});
	// The group's first update counted 16 ms of fade already.
	struct Step
	{
		float ms, level;
	} steps[] = {{0.f, 0.8f}, {44.f, 1.f}, {30.f, 0.5f}, {10.f, 0.f}};
	// The steps reach fade times 16, 60, 90 and 100. That gives 16 / 20 = 0.8, then the full
	// level, then (100 - 90) / 20 = 0.5, then 0, where the sprite is also hidden.
	for (const Step& s : steps)
		EXPECT_FLOAT_EQ(sky.Fade(shown, s.ms), s.level) << s.ms;
	EXPECT_FALSE(sky.GetSprite(shown)->m_bVisible);
}

TEST(LightningColour, ChannelsScaleTruncateAndCap)
{
	EXPECT_EQ(Lightning::Scaled(0xFF0092FFu, 1.f), 0xFF0092FFu);
	// 0x92 is 146 and halves to 73, 0x49. 0xFF halves to 127.5, which is cut to 127, 0x7F. Alpha
	// is not scaled.
	EXPECT_EQ(Lightning::Scaled(0xFF0092FFu, 0.5f), 0xFF00497Fu);
	EXPECT_EQ(Lightning::Scaled(0xFF0092FFu, 0.f), 0xFF000000u);
	// 0xC9 is 201, and 402 is capped at 255, while 0x26 and 0x06 simply double.
	EXPECT_EQ(Lightning::Scaled(0xFFC92606u, 2.f), 0xFFFF4C0Cu);
}

TEST_F(LightningTest, RedTintsStrikesAlreadyOnScreenAndADoubleStrikeShowsItsSecondLate)
{
	ASSERT_TRUE(sky.Init());
	bool red = false, doubled = false;
	// Strikes are random, so the loop runs until both cases were seen. The limit of 20000 frames
	// is 320 seconds of game time and keeps a failure from running forever.
	for (int frame = 0; frame < 20000 && !(red && doubled); ++frame)
	{
		// The first 5000 frames check the blue set alone. From here on even strikes lit before the
		// switch must show red.
		if (frame == 5000)
			sky.SetRed(true);
		sky.Update(16.f);
		for (int i = 0; i < Lightning::kSprites; ++i)
		{
			const uint32_t c = sky.GetColor(i);
			const unsigned r = (c >> 16) & 0xFFu, b = c & 0xFFu;
			// Black frames are skipped, since with both channels 0 neither set can be told apart.
			if (sky.IsRed() && (r | b) != 0)
			{
				EXPECT_GT(r, b) << "red set";
				red = true;
			}
			if (!sky.IsRed() && (r | b) != 0)
			{
				EXPECT_GT(b, r) << "blue set";
			}
			// Odd sprites are the second strike of a pair with the even one before them. While the
			// delay runs they stay hidden, and they use the next colour of the set.
			if (i % 2 == 1 && sky.GetDelay(i) > 0)
			{
				EXPECT_FALSE(sky.GetSprite(i)->m_bVisible) << "waits for its delay";
				EXPECT_EQ(sky.GetColorIndex(i), sky.GetColorIndex(i - 1) + 1);
				doubled = true;
			}
		}
	}
	EXPECT_TRUE(red);
	EXPECT_TRUE(doubled);
}

TEST_F(LightningTest, AHundredMillisecondFlashStepsThroughItsLevelsOnTheSixteenMillisecondClock)
{
	ASSERT_TRUE(sky.Init());
	sky.Update(16.f); // the burst's first group: shown, still waiting
	std::vector<int> shown;
	// Delayed second strikes are left out, because their fade would run behind the levels listed
	// below.
	for (int i = 0; i < Lightning::kSprites; ++i)
		if (sky.GetSprite(i)->m_bVisible && sky.GetDelay(i) == 0)
			shown.push_back(i);
	ASSERT_FALSE(shown.empty());
	// The wait counted 16 ms of fade already: a group without a wait starts
	// there (a first update of 0 ms shows it).
	sky.SetFlashTimes({0, 100, 20, 20});
	// Levels at fade times 16, 32, 48, 64, 80 and 96: 16 / 20 = 0.8, four at full, then (100 - 96)
	// / 20 = 0.2.
	const float levels[] = {0.8f, 1.f, 1.f, 1.f, 1.f, 0.2f};
	int fade = 16;
	for (float level : levels)
	{
		// The first 16 ms are already counted, so the first update adds 0 and the later ones 16
		// each.
		sky.Update(fade == 16 ? 0.f : 16.f);
		for (int i : shown)
		{
			ASSERT_TRUE(sky.GetSprite(i)->m_bVisible) << "fade " << fade;
			EXPECT_EQ(sky.GetColor(i), Lightning::Scaled(Lightning::kBlue[sky.GetColorIndex(i)], level))
			    << "sprite " << i << " at fade " << fade;
		}
		fade += 16;
	}
	sky.Update(16.f);
	for (int i : shown)
	{
		EXPECT_FALSE(sky.GetSprite(i)->m_bVisible) << "hidden at fade 112";
		EXPECT_EQ(sky.GetColor(i), 0xFF000000u);
	}
}

TEST(LightningColour, TheFirstColoursOfEachSetAtTheirFlashLevels)
{
	struct Case
	{
		uint32_t colour;
		float level;
		uint32_t shown;
	};
	// At 0.8, 0x92 gives 116.8, cut to 0x74, and 0xFF gives 204, 0xCC. At 0.2, 0xC9, 0x26 and 0x06
	// give 40, 7 and 1.
	for (const Case c :
	     {Case{Lightning::kBlue[0], 0.8f, 0xFF0074CCu}, Case{Lightning::kRed[0], 1.f, 0xFFC92606u},
	      Case{Lightning::kRed[0], 0.2f, 0xFF280701u}})
		EXPECT_EQ(Lightning::Scaled(c.colour, c.level), c.shown) << std::hex << c.colour << " at " << c.level;
}

TEST_F(LightningTest, StrikesAreAddedOntoTheSkyAndLeaveTheQuadMaterialAsTheyFoundIt)
{
	Graphics graphics(world.env.device, world.env.device->getVideoDriver());
	// graphics is a local object, so Root's pointer is set back to null before the test ends.
	Root::GetSingletonPtr()->SetGraphics(&graphics);
	zov::scene::ISceneManager* smgr = world.env.device->getSceneManager();
	auto* layer = new VKTextSceneNode(smgr->getRootSceneNode(), smgr, 7);
	layer->drop(); // the root holds it
	ASSERT_TRUE(sky.Init());
	sky.Update(16.f);
	// Between Start2DRender and End2DRender the quads land in this layer's batches, where their
	// blend type can be read.
	graphics.SetPassLayer(layer);
	graphics.Start2DRender(0.f, 0.f);
	// Taken after Start2DRender, so the later comparison sees only what Draw itself changed.
	const auto before = graphics.m_material.getMaterialType();
	sky.Draw();
	ASSERT_GE(layer->getMaterialCount(), 1u);
	for (zov::u32 i = 0; i < layer->getMaterialCount(); ++i)
		EXPECT_EQ(layer->getMaterial(i)->getMaterialType(), zov::video::EMT_TRANSPARENT_ADD_COLOR);
	EXPECT_EQ(graphics.m_material.getMaterialType(), before);
	EXPECT_EQ(graphics.m_materialMode, Graphics::MATERIAL_MODE_FRESH);
	graphics.End2DRender();
	// The layer is detached from graphics before it is removed, because the root holds its last
	// reference and remove frees it.
	graphics.SetPassLayer(nullptr);
	layer->remove();
	Root::GetSingletonPtr()->SetGraphics(nullptr);
}
