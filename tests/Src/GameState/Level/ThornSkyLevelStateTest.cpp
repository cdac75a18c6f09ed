// The level's sky by its background type: the lightning for type 3, the
// thorn sky for type 4, scrolling with the frames and still in the pause.
#include "../../AI/Thorn/ThornLevelFixture.h"
#include "ActorLevelStateFixture.h"

#include "3D/CThornLevelSceneNode.h"
#include "AI/Backdrop/Lightning.h"
#include "AI/Backdrop/ThornBackground.h"
#include "Common/GameKeys.h"

namespace
{
// Loads levels whose plan names a far background type, checks which sky object each one gets, and
// reads the thorn sky's scroll speed after stepped frames. The type has to be in the plan before
// StartLevel, as the sky is made during loading. The lightning's two banks are written ahead of
// that as well.
class ThornSkyTest : public thorn_test::ThornLevelTestOn<qm_test::ActorLevelTest>
{
protected:
	void BeforeLoading() override
	{
		thorn_test::ThornLevelTestOn<qm_test::ActorLevelTest>::BeforeLoading();
		qm_test::WriteColourBank("lv_thron/effect_lightening", 20, 20, 0xFFFFFF, 6, 6);
		qm_test::WriteColourBank("lv_thron/effect_lightening0", 64, 64, 0x2A2140, 4, 4);
	}
};
} // namespace

TEST_F(ThornSkyTest, EachBackgroundTypeGetsItsOwnSky)
{
	struct Case
	{
		int type;
		bool lightning, thorn;
	};
	for (const Case c : {Case{0, false, false}, Case{3, true, false}, Case{4, false, true}})
	{
		SCOPED_TRACE(c.type);
		plan.entries[0].farBgType = c.type;
		StartLevel({});
		EXPECT_EQ(level->GetLightning() != nullptr, c.lightning);
		EXPECT_EQ(level->GetThornBackground() != nullptr, c.thorn);
		// Each case needs a fresh level, so the fixture is taken down and set up by hand. The last
		// SetUp leaves a live one for the framework's own TearDown.
		TearDown();
		SetUp();
	}
}

TEST_F(ThornSkyTest, TheThornSkyScrollsWithTheFramesAndStandsStillInThePause)
{
	plan.entries[0].farBgType = 4;
	StartLevel({});
	ThornBackground* sky = level->GetThornBackground();
	ASSERT_NE(sky, nullptr);
	ASSERT_NE(sky->Node(), nullptr);
	Frames(2);
	// The speed is the step of one 16 ms frame.
	EXPECT_FLOAT_EQ(sky->Node()->GetScrollSpeed(), 16.f / 1000.f * ThornBackground::kScrollPerSecond);
	Press(PAD_KEY_PAUSE);
	Frames(1);
	Lift(PAD_KEY_PAUSE);
	Frames(1);
	EXPECT_EQ(sky->Node()->GetScrollSpeed(), 0.f);
}
