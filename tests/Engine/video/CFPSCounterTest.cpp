#include "video/CFPSCounter.h"

#include <gtest/gtest.h>

using zov::u32;
using zov::video::CFPSCounter;

TEST(CFPSCounter, WindowsCloseAfter1500ms)
{
	CFPSCounter c;
	c.registerFrame(0, 10, 1, 2, 3);
	c.registerFrame(1000, 10, 1, 2, 3);
	EXPECT_EQ(c.getFPS(), 60);
	c.registerFrame(2000, 10, 4, 5, 6);
	EXPECT_EQ(c.getFPS(), 2); // 3 frames over 2000 ms
	// 30 primitives over 2 s; single-precision 1/2000 rounds up, so ceil gives 16.
	EXPECT_EQ(c.getPrimitiveAverage(), 16u);
	EXPECT_EQ(c.getDrawCalls(), 4u);
	EXPECT_EQ(c.getDrawCalls2D(), 5u);
	EXPECT_EQ(c.getTextureBindings(), 6u);

	// The next window starts at 2000.
	c.registerFrame(3000, 1, 0, 0, 0);
	EXPECT_EQ(c.getFPS(), 2);
	EXPECT_EQ(c.getPrimitiveTotal(), 31u);
	EXPECT_EQ(c.getPrimitive(), 1u);
}

TEST(CFPSCounter, FrameCountsOverOneWindow)
{
	struct Case
	{
		u32 frames;
		int fps;
	};
	// The window starts at 0 and the last frame lands at exactly 1500 ms.
	for (Case k : {Case{90, 60}, Case{91, 61}, Case{1, 1}})
	{
		CFPSCounter c;
		for (u32 i = 1; i < k.frames; ++i)
			c.registerFrame(i, 0, 0, 0, 0);
		c.registerFrame(1500, 0, 0, 0, 0);
		EXPECT_EQ(c.getFPS(), k.fps) << k.frames << " frames";
	}
}

TEST(CFPSCounter, ClockGoingBackwardsClosesTheWindow)
{
	CFPSCounter c;
	c.registerFrame(5000, 0, 0, 0, 0); // first window: 1 frame over 5000 ms
	EXPECT_EQ(c.getFPS(), 1);
	c.registerFrame(4000, 0, 0, 0, 0); // huge unsigned difference
	EXPECT_EQ(c.getFPS(), 1);
	c.registerFrame(4001, 0, 0, 0, 0);
	EXPECT_EQ(c.getFPS(), 1); // window restarted at 4000
}
