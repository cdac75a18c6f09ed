#pragma once

// A fixture for the camera controller tests: a null-driver device (window
// 320 x 480) whose event chain and cursor control are the real ones, and the
// mouse events they post.
#include "TestDevice.h"
#include "zov.h"

#include <gtest/gtest.h>

namespace zov::test
{
class NullDeviceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		device = createTestDevice(video::EDK_NULL, core::dimension2d<s32>(320, 480));
		ASSERT_NE(device, nullptr);
		smgr = device->getSceneManager();
		cursor = device->getCursorControl();
	}
	void TearDown() override
	{
		if (device)
			device->drop();
	}

	ZovDevice* device = nullptr;
	scene::ISceneManager* smgr = nullptr;
	gui::ICursorControl* cursor = nullptr;
};
} // namespace zov::test
