/*
 * Checks that a new video mode list holds no modes and answers mode queries for any tried index,
 * even -1, and desktop queries with zeros.
 */
#include "zov.h"

#include <gtest/gtest.h>

TEST(VideoModeList, EmptyListAnswersZeros)
{
	zov::video::IVideoModeList* list = new zov::video::CVideoModeList();
	EXPECT_EQ(list->getVideoModeCount(), 0);
	for (zov::s32 i : {-1, 0, 1, 1000})
	{
		EXPECT_EQ(list->getVideoModeResolution(i), zov::core::dimension2d<zov::s32>(0, 0)) << i;
		EXPECT_EQ(list->getVideoModeDepth(i), 0) << i;
	}
	EXPECT_EQ(list->getDesktopResolution(), zov::core::dimension2d<zov::s32>(0, 0));
	EXPECT_EQ(list->getDesktopDepth(), 0);
	list->drop();
}
