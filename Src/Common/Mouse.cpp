/*
 * Maps the cursor from logical to screen coordinates and collects button events between frames.
 * Each button is one bit; presses and releases gather in live masks until Update moves them into
 * the snapshot.
 */
#include "Common/Mouse.h"

#include "Common/ShellGlobals.h"
#include "core/zovAssert.h"

namespace
{
constexpr float DESIGN_SCALE = static_cast<float>(SCREEN_HEIGHT) / LOGIC_SCREEN_HEIGHT;
} // namespace

float Mouse::GetLogicCursorX() const
{
	// The scale is 720 / 320 = 2.25, so 480 logical units cover 1080 of 1280 pixels and delta is
	// 100 on either side.
	const float delta = (SCREEN_WIDTH - LOGIC_SCREEN_WIDTH * DESIGN_SCALE) / 2;
	ZOV_ASSERT(delta >= 0);
	return delta + m_x * DESIGN_SCALE;
}

float Mouse::GetLogicCursorY() const
{
	return m_y * DESIGN_SCALE;
}

void Mouse::Update()
{
	// Copy before clearing: a press and release between two updates then both show in the
	// snapshot.
	m_snapHeld = m_held;
	m_snapPressed = m_pressed;
	m_snapReleased = m_released;
	m_pressed = 0;
	m_released = 0;
}

void Mouse::PressButton(int button)
{
	m_held |= Bit(button);
	m_pressed |= Bit(button);
}

void Mouse::ReleaseButton(int button)
{
	m_held &= static_cast<std::uint8_t>(~Bit(button));
	m_released |= Bit(button);
}

void Mouse::ClearAllButtons()
{
	m_snapHeld = 0;
	m_snapPressed = 0;
	m_snapReleased = 0;
	m_pressed = 0;
	m_released = 0;
}
