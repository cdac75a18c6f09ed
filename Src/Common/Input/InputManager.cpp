/*
 * Owns a map from name to device: creation fills it, lookups borrow pointers from it, and the
 * frame update and the teardown walk it. The destructor runs the teardown too.
 */
#include "Common/Input/InputManager.h"

#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/Input/TouchPad.h"
#include "core/zovAssert.h"

InputManager::~InputManager()
{
	DestroyAllInputDevices();
}

InputDevice* InputManager::CreateInputDevice(int type, const std::string& name)
{
	InputDevice* device = nullptr;
	switch (type)
	{
	case INPUT_DEVICE_KEYBOARD:
		device = new Keyboard(name);
		break;
	case INPUT_DEVICE_MOUSE:
		device = new Mouse(name);
		break;
	case INPUT_DEVICE_TOUCHPAD:
		device = new TouchPad(name);
		break;
	default:
		ZOV_ASSERT(!"Illegal input device type.");
	}
	// A second device of the same name replaces the first; the manager owns
	// both, so the first is deleted rather than leaked.
	auto it = m_devices.find(name);
	if (it != m_devices.end())
	{
		// Pointers fetched earlier under this name are dead from here on and must be fetched
		// again.
		delete it->second;
		it->second = device;
	}
	else
	{
		m_devices.emplace(name, device);
	}
	// Slots follow the order of KEYBOARD_NAMES, not of creation; one not created yet stays empty.
	for (int i = 0; i < KEYBOARD_COUNT; ++i)
		if (name == KEYBOARD_NAMES[i])
			m_keyboardNames[i] = name;
	return device;
}

InputDevice* InputManager::GetInputDevice(const char* name) const
{
	if (!name)
		return nullptr;
	auto it = m_devices.find(name);
	return it == m_devices.end() ? nullptr : it->second;
}

void InputManager::Update()
{
	for (auto& [name, device] : m_devices)
		device->Update();
}

void InputManager::DestroyAllInputDevices()
{
	for (auto& [name, device] : m_devices)
		delete device;
	// Empties the map so that the destructor's second pass finds nothing to delete again.
	m_devices.clear();
}
