#pragma once

// Base of the named input devices kept by InputManager: an id counted from 1
// and a name; Update publishes what happened since the last frame.
#include <string>

enum INPUT_DEVICE_TYPE
{
	INPUT_DEVICE_KEYBOARD = 0,
	INPUT_DEVICE_MOUSE = 1,
	INPUT_DEVICE_TOUCHPAD = 2,
};

class InputDevice
{
public:
	explicit InputDevice(const std::string& name);
	virtual ~InputDevice() = default;
	InputDevice(const InputDevice&) = delete;
	InputDevice& operator=(const InputDevice&) = delete;

	virtual void Update() {}
	virtual void UpdateOnlineServer() {}
	virtual void UpdateOnlineClinet() {}
	virtual int GetType() const { return -1; }

	int GetId() const { return m_id; }
	const std::string& GetName() const { return m_name; }

private:
	static int msNextInputID;

	int m_id;
	std::string m_name;
};
