#pragma once

// The pointer in logical screen units and its buttons (0 left, 1 middle,
// 2 right), published once per frame like the keyboards.
#include "Common/Input/InputDevice.h"
#include "Common/Input/InputLatch.h"

#include <cstdint>

class Mouse : public InputDevice
{
public:
	using InputDevice::InputDevice;

	void Update() override;
	int GetType() const override { return INPUT_DEVICE_MOUSE; }

	void SetCursor(int x, int y)
	{
		m_x = x;
		m_y = y;
	}
	int GetCursorX() const { return m_x; }
	int GetCursorY() const { return m_y; }
	// The cursor in the 1280 x 720 design space: scaled by 2.25 and centred
	// with a margin of 100 on each side.
	float GetLogicCursorX() const;
	float GetLogicCursorY() const;

	void PressButton(int button);
	void ReleaseButton(int button);
	bool IsButtonDown(int button) const { return (m_buttons.Held() & Bit(button)) != 0; }
	bool IsButtonUp(int button) const { return (m_buttons.Held() & Bit(button)) == 0; }
	bool WasButtonPressed(int button) const { return (m_buttons.Pressed() & Bit(button)) != 0; }
	bool WasButtonReleased(int button) const { return (m_buttons.Released() & Bit(button)) != 0; }
	// Forgets the snapshot and what happened since it; held buttons stay held.
	void ClearAllButtons();

private:
	static std::uint8_t Bit(int button) { return static_cast<std::uint8_t>(1u << (button & 7)); }

	int m_x = 0;
	int m_y = 0;
	InputLatch<std::uint8_t> m_buttons;
};
