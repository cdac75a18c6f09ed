// The in/out fader: the colour drawn along a fade, when a fade ends, what a
// fade in and a fade out leave behind, and a colour change during a fade.
#include "RecorderFixture.h"

using namespace zov;
using core::rect;

namespace
{
class InOutFaderTest : public test::RecorderTest
{
protected:
	// The one fill the fader drew, or 0 without one.
	u32 drawnColor()
	{
		redraw();
		return driver->Fills.empty() ? 0u : driver->Fills.back().Color[0];
	}
	static constexpr u32 Start = 100000;
};
} // namespace

TEST_F(InOutFaderTest, FadeOutDarkensToTheSolidColourAndStays)
{
	gui::IGUIInOutFader* f = env->addInOutFader();
	EXPECT_EQ(f->getAbsolutePosition(), rect<s32>(0, 0, 480, 320));
	// Not started: draws nothing, and is ready once the time passed 0.
	EXPECT_EQ(drawnColor(), 0u);
	EXPECT_TRUE(f->isReady());

	f->fadeOut(1000);
	const struct
	{
		u32 at;
		u32 argb;
		bool ready;
	} steps[] = {
	    {0, 0x00000000, false},    {250, 0x3F000000, false}, {500, 0x7F000000, false},
	    {1000, 0xFF000000, false}, {1001, 0xFF000000, true}, {5000, 0xFF000000, true},
	};
	for (const auto& s : steps)
	{
		os::Timer::setTime(Start + s.at);
		EXPECT_EQ(drawnColor(), s.argb) << s.at;
		EXPECT_EQ(f->isReady(), s.ready) << s.at;
	}
	ASSERT_FALSE(driver->Fills.empty());
	EXPECT_EQ(driver->Fills.back().Rect, rect<s32>(0, 0, 480, 320));
}

TEST_F(InOutFaderTest, FadeInClearsAndSwitchesItselfOff)
{
	gui::IGUIInOutFader* f = env->addInOutFader(nullptr);
	f->setColor(video::SColor(0xFF336699));
	f->fadeIn(0);
	// No time at all: the start colour once, then nothing.
	EXPECT_EQ(drawnColor(), 0xFF336699u);
	os::Timer::setTime(Start + 1);
	EXPECT_EQ(drawnColor(), 0u);
	EXPECT_EQ(drawnColor(), 0u);

	f->fadeIn(400);
	os::Timer::setTime(Start + 1 + 100);
	EXPECT_EQ(drawnColor(), 0xBF336699u);
	// A colour change during the fade carries on with the new colour.
	f->setColor(video::SColor(0xFFFFFFFF));
	EXPECT_EQ(drawnColor(), 0xBFFFFFFFu);
	EXPECT_EQ(f->getColor(), video::SColor(0x00FFFFFF));
	os::Timer::setTime(Start + 1 + 401);
	EXPECT_EQ(drawnColor(), 0u);
	EXPECT_TRUE(f->isReady());

	// Hidden: nothing at all.
	f->fadeOut(100);
	f->setVisible(false);
	EXPECT_EQ(drawnColor(), 0u);
}
