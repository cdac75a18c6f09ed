#pragma once

// A keyboard's game keys as one frame's snapshot published them: held,
// pressed since the frame before, released since the frame before. A copy
// answers the same as the keyboard until the keyboard publishes again.
#include <cstdint>

class KeySnapshot
{
public:
	KeySnapshot() = default;
	KeySnapshot(std::uint32_t held, std::uint32_t pressed, std::uint32_t released)
	    : m_held(held), m_pressed(pressed), m_released(released)
	{
	}

	bool IsKeyDown(std::uint32_t bits) const { return (m_held & bits) != 0; }
	bool IsKeyUp(std::uint32_t bits) const { return (m_held & bits) == 0; }
	bool WasKeyPressed(std::uint32_t bits) const { return (m_pressed & bits) != 0; }
	bool WasKeyReleased(std::uint32_t bits) const { return (m_released & bits) != 0; }
	bool IsAnyKeyDown() const { return m_held != 0; }

private:
	std::uint32_t m_held = 0;
	std::uint32_t m_pressed = 0;
	std::uint32_t m_released = 0;
};
