#pragma once

// A fixture for the node pixel tests: a headless OpenGL ES device of the
// given size and its driver and scene manager.
#include "HeadlessDevice.h"

#include <gtest/gtest.h>

namespace zov::test
{
template <s32 Width, s32 Height>
class HeadlessSceneTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(gl.valid()) << gl.error();
		device = gl.device();
		driver = device->getVideoDriver();
		smgr = device->getSceneManager();
	}

	video::ITexture* solid(const char* name, u32 argb) { return gl.solid(name, argb); }

	HeadlessDevice gl{Width, Height};
	ZovDevice* device = nullptr;
	video::IVideoDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
};
} // namespace zov::test
