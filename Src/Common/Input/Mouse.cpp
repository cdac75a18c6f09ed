/*
 * Scales the pointer from logical to design units and passes buttons to a latch that Update
 * publishes.
 */
#include "Common/Input/Mouse.h"

#include "Common/ShellGlobals.h"
#include "core/zovAssert.h"

namespace
{
constexpr float POINTER_SCALE = static_cast<float>(SCREEN_HEIGHT) / LOGIC_SCREEN_HEIGHT;
} // namespace

float Mouse::GetLogicCursorX() const
{
	// Height sets the scale of both axes, so only x needs a margin: 240 becomes 100 + 540 = 640,
	// the middle.
	const float delta = (SCREEN_WIDTH - LOGIC_SCREEN_WIDTH * POINTER_SCALE) / 2;
	ZOV_ASSERT(delta >= 0);
	return delta + m_x * POINTER_SCALE;
}

float Mouse::GetLogicCursorY() const
{
	return m_y * POINTER_SCALE;
}

void Mouse::Update()
{
	m_buttons.Publish();
}

void Mouse::PressButton(int button)
{
	m_buttons.Press(Bit(button));
}

void Mouse::ReleaseButton(int button)
{
	m_buttons.Release(Bit(button));
}

void Mouse::ClearAllButtons()
{
	m_buttons.Forget();
}
