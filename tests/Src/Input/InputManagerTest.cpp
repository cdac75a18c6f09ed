/*
 * Checks that the manager creates devices by type, finds them by name, updates them together and
 * forgets them when told to. Each test uses a local manager instead of the global one, so nothing
 * has to be cleaned up afterwards.
 */
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/Input/TouchPad.h"

#include <gtest/gtest.h>

TEST(InputManager, CreatesDevicesOfEachTypeAndFindsThemByName)
{
	InputManager manager;
	InputDevice* keyboard = manager.CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_1");
	InputDevice* mouse = manager.CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");
	InputDevice* pad = manager.CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0");
	EXPECT_EQ(keyboard->GetType(), INPUT_DEVICE_KEYBOARD);
	EXPECT_EQ(mouse->GetType(), INPUT_DEVICE_MOUSE);
	EXPECT_EQ(pad->GetType(), INPUT_DEVICE_TOUCHPAD);
	EXPECT_EQ(manager.GetInputDevice("MOUSE_0"), mouse);
	EXPECT_EQ(manager.GetInputDevice("KEYBOARD_1"), keyboard);
	// An unknown name and a null name both give null, so callers can ask for a device that may not
	// exist.
	EXPECT_EQ(manager.GetInputDevice("KEYBOARD_0"), nullptr);
	EXPECT_EQ(manager.GetInputDevice(nullptr), nullptr);
	// The index is the number in the name, not the order of creation: the only keyboard here sits
	// at 1 and slot 0 is empty.
	EXPECT_EQ(manager.GetKeyboardName(1), "KEYBOARD_1");
	EXPECT_EQ(manager.GetKeyboardName(0), "");
	EXPECT_LT(keyboard->GetId(), mouse->GetId());
	EXPECT_GE(keyboard->GetId(), 1);
}

TEST(InputManager, UpdatePublishesEveryDevice)
{
	InputManager manager;
	auto* keyboard = static_cast<Keyboard*>(manager.CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
	auto* mouse = static_cast<Mouse*>(manager.CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
	// 10 is a device key code, the one for jump, while the 16 checked below is a mask of game key
	// bits.
	keyboard->PressKey(10);
	mouse->PressButton(1);
	manager.Update();
	EXPECT_TRUE(keyboard->WasKeyPressed(16));
	EXPECT_TRUE(mouse->WasButtonPressed(1));
}

TEST(InputManager, ASecondDeviceOfTheSameNameReplacesTheFirst)
{
	InputManager manager;
	manager.CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
	// A name belongs to one device even across types, so the mouse takes the keyboard's place. The
	// first pointer isn't kept, since it must not be used after this.
	InputDevice* second = manager.CreateInputDevice(INPUT_DEVICE_MOUSE, "KEYBOARD_0");
	EXPECT_EQ(manager.GetInputDevice("KEYBOARD_0"), second);
	manager.DestroyAllInputDevices();
	EXPECT_EQ(manager.GetInputDevice("KEYBOARD_0"), nullptr);
}

TEST(InputManagerDeathTest, IllegalDeviceTypeStopsTheProgram)
{
	// The block runs in a child process, which has to end with this message on its error output.
	// Type 3 is none of the three known ones.
	EXPECT_DEATH(
	    {
		    InputManager manager;
		    manager.CreateInputDevice(3, "X");
	    },
	    "Illegal input device type");
}
