#pragma once

// Fixture of the GUI pixel tests: a device on the OpenGL ES driver over a
// headless context, drawn through its GUI environment and read back.
#include "GuiTestHelpers.h"
#include "HeadlessDevice.h"

#include <gtest/gtest.h>

namespace zov::test
{
class PixelTest : public ::testing::Test
{
protected:
	static constexpr s32 Width = 320;
	static constexpr s32 Height = 480;

	void SetUp() override
	{
		ASSERT_TRUE(gl.valid()) << gl.error();
		device = gl.device();
		driver = device->getVideoDriver();
		env = device->getGUIEnvironment();
	}

	void drawGUI(u32 clear) { gl.drawGUI(video::SColor(clear)); }
	// RGBA8 as 0xRRGGBBAA, rows counted from the top.
	u32 pixel(s32 x, s32 y) const { return gl.pixel(x, y); }

	HeadlessDevice gl{Width, Height};
	ZovDevice* device = nullptr;
	video::IVideoDriver* driver = nullptr;
	gui::IGUIEnvironment* env = nullptr;
};
} // namespace zov::test
