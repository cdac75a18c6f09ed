#pragma once

// A fixture for the camera controller tests: a null-driver device (window
// 320 x 480) whose event chain and cursor control are the real ones, and the
// mouse events they post.
#include "zov.h"

#include <gtest/gtest.h>

namespace zov::test
{
inline SEvent mouseEvent(EMOUSE_INPUT_EVENT kind, s32 x = 0, s32 y = 0)
{
	SEvent e{};
	e.EventType = EET_MOUSE_INPUT_EVENT;
	e.MouseInput.Event = kind;
	e.MouseInput.X = x;
	e.MouseInput.Y = y;
	return e;
}

class NullDeviceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		SZovCreationParameters p;
		p.DriverKind = video::EDK_NULL;
		p.WindowSize = core::dimension2d<s32>(320, 480);
		device = createDeviceEx(p);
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
