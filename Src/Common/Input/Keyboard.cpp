/*
 * Turns device codes into game key bits through a map filled from KEY_LIST and feeds them to a
 * latch, where presses and releases collect until Update publishes them for a frame.
 */
#include "Common/Input/Keyboard.h"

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
	// The map is keyed by one byte: without this check 0x100 would wrap to code 0.
	if (code < 0 || code > 0xff)
		return 0;
	auto it = m_keyMap.find(static_cast<std::uint8_t>(code));
	return it == m_keyMap.end() ? 0 : it->second;
}

void Keyboard::Update()
{
	m_keys.Publish();
}

void Keyboard::PressKey(int code)
{
	if (!m_localPlayer)
		return;
	const std::uint32_t bits = GetGameKeycode(code);
	// Repeats of a held key, or a second code with the same bits, count as no new press.
	if (bits == 0 || (m_keys.HeldNow() & bits) != 0)
		return;
	m_keys.Press(bits);
}

void Keyboard::ReleaseKey(int code)
{
	if (!m_localPlayer)
		return;
	const std::uint32_t bits = GetGameKeycode(code);
	if (bits == 0)
		return;
	m_keys.Release(bits);
}

void Keyboard::ClearAllKeys()
{
	m_keys.Forget();
}

void Keyboard::ReleaseAllKeys()
{
	m_keys.ReleaseAll();
}
