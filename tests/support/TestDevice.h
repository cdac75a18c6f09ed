#pragma once

// Devices and input events for tests that drive the engine through its real
// event chain.
#include "zov.h"

namespace zov::test
{
// A device on the driver with a window of the size; null where it fails.
inline ZovDevice* createTestDevice(video::E_DRIVER_KIND kind, core::dimension2d<s32> size,
                                   IEventReceiver* receiver = nullptr)
{
	SZovCreationParameters p;
	p.DriverKind = kind;
	p.WindowSize = size;
	p.EventReceiver = receiver;
	return createDeviceEx(p);
}

inline SEvent mouseEvent(EMOUSE_INPUT_EVENT kind, s32 x = 0, s32 y = 0)
{
	SEvent e{};
	e.EventType = EET_MOUSE_INPUT_EVENT;
	e.MouseInput.X = x;
	e.MouseInput.Y = y;
	e.MouseInput.Event = kind;
	return e;
}

inline SEvent keyEvent(s32 key, bool down, bool shift = false, bool control = false)
{
	SEvent e{};
	e.EventType = EET_KEY_INPUT_EVENT;
	e.KeyInput.Key = key;
	e.KeyInput.PressedDown = down;
	e.KeyInput.Shift = shift;
	e.KeyInput.Control = control;
	return e;
}
} // namespace zov::test
