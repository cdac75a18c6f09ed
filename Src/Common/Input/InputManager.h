#pragma once

// Keeps the game's named input devices (keyboards, mouse, touch pad), owns
// them and publishes their input once per frame.
#include "Common/Input/InputDevice.h"
#include "Common/Singleton.h"

#include <map>
#include <string>

class InputManager : public Singleton<InputManager>
{
public:
	InputManager() = default;
	~InputManager() override;

	// type: INPUT_DEVICE_KEYBOARD, INPUT_DEVICE_MOUSE or INPUT_DEVICE_TOUCHPAD.
	InputDevice* CreateInputDevice(int type, const std::string& name);
	// Null for a name that was never registered.
	InputDevice* GetInputDevice(const char* name) const;
	// Publishes every device's input, in name order.
	virtual void Update();
	void DestroyAllInputDevices();

	const std::string& GetKeyboardName(int index) const { return m_keyboardNames[index]; }

private:
	std::map<std::string, InputDevice*> m_devices;
	std::string m_keyboardNames[4];
};
