#pragma once

// A keyboard of game keys: device key codes are pressed and released as they
// happen and published once per frame as a snapshot of held, pressed and
// released game key bits.
#include "Common/Input/InputDevice.h"
#include "Common/Input/InputLatch.h"
#include "Common/Input/KeySnapshot.h"

#include <cstdint>
#include <map>

class Keyboard : public InputDevice
{
public:
	explicit Keyboard(const std::string& name);

	void Update() override;
	int GetType() const override { return INPUT_DEVICE_KEYBOARD; }

	bool IsKeyDown(std::uint32_t bits) const { return (m_keys.Held() & bits) != 0; }
	bool IsKeyUp(std::uint32_t bits) const { return (m_keys.Held() & bits) == 0; }
	bool WasKeyPressed(std::uint32_t bits) const { return (m_keys.Pressed() & bits) != 0; }
	bool WasKeyReleased(std::uint32_t bits) const { return (m_keys.Released() & bits) != 0; }
	bool IsAnyKeyDown() const { return m_keys.Held() != 0; }
	// The published keys as one value, for readers that look at them many times a frame.
	KeySnapshot Snapshot() const { return {m_keys.Held(), m_keys.Pressed(), m_keys.Released()}; }

	void PressKey(int code);
	void ReleaseKey(int code);
	// Forgets the snapshot and what happened since it; held keys stay held.
	void ClearAllKeys();
	// Nothing held; every key reads as released until the second Update.
	void ReleaseAllKeys();

	int GetKeyboardId() const { return m_keyboardId; }
	// Game key bits of a device key code, 0 when the code is not mapped.
	std::uint32_t GetGameKeycode(int code) const;
	void InitKeyMap();
	// One more device code, pressing these game key bits.
	void MapKey(std::uint8_t code, std::uint32_t bits) { m_keyMap[code] = bits; }

	void SetLocalPlayer(bool local) { m_localPlayer = local; }
	bool IsLocalPlayer() const { return m_localPlayer; }

private:
	InputLatch<std::uint32_t> m_keys;
	std::map<std::uint8_t, std::uint32_t> m_keyMap;
	int m_keyboardId = 0;
	bool m_localPlayer = true;
};
