/*
 * Collects key presses and releases as game key bits and copies them once per Update into a
 * snapshot. Live bits change at once; the snapshot changes on Update or when keys are cleared.
 */
#include "Common/Keyboard.h"

#include "Common/GameKeys.h"

Keyboard::Keyboard(const std::string& name) : InputDevice(name)
{
	for (int i = 0; i < KEYBOARD_COUNT; ++i)
		if (name == KEYBOARD_NAMES[i])
			m_keyboardId = i;
	InitKeyMap();
}

void Keyboard::InitKeyMap()
{
	m_keyMap.clear();
	for (const KeyListEntry& entry : KEY_LIST)
		m_keyMap[entry.code] = entry.gameKeys;
}

std::uint32_t Keyboard::GetGameKeycode(int code) const
{
	if (code < 0 || code > 0xff)
		return 0;
	auto it = m_keyMap.find(static_cast<std::uint8_t>(code));
	return it == m_keyMap.end() ? 0 : it->second;
}

void Keyboard::Update()
{
	m_snapHeld = m_held;
	m_snapPressed = m_pressed;
	m_snapReleased = m_released;
	// Held bits carry over while the edges start empty, so each press or release shows for one
	// frame.
	m_pressed = 0;
	m_released = 0;
}

void Keyboard::PressKey(int code)
{
	if (!m_localPlayer)
		return;
	const std::uint32_t bits = GetGameKeycode(code);
	if (bits == 0 || (m_held & bits) != 0)
		return;
	m_pressed |= bits;
	m_held |= bits;
}

void Keyboard::ReleaseKey(int code)
{
	if (!m_localPlayer)
		return;
	const std::uint32_t bits = GetGameKeycode(code);
	if (bits == 0)
		return;
	m_released |= bits;
	m_held &= ~bits;
}

void Keyboard::ClearAllKeys()
{
	m_snapHeld = 0;
	m_snapPressed = 0;
	m_snapReleased = 0;
	m_pressed = 0;
	m_released = 0;
}

void Keyboard::ReleaseAllKeys()
{
	m_held = 0;
	m_snapHeld = 0;
	m_pressed = 0;
	m_snapPressed = 0;
	// Set in the live bits too, so the next Update publishes the releases once more unless
	// ClearAllKeys comes first.
	m_released = ~0u;
	m_snapReleased = ~0u;
}
