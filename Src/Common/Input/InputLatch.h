#pragma once

// Held, pressed and released bits of an input device as they happen, and the
// snapshot of them that the device publishes once per frame.
#include <limits>

template <class Bits>
class InputLatch
{
public:
	void Press(Bits bits)
	{
		m_held |= bits;
		m_pressed |= bits;
	}
	void Release(Bits bits)
	{
		m_held &= static_cast<Bits>(~bits);
		m_released |= bits;
	}
	// Makes what happened since the last call the new snapshot.
	void Publish()
	{
		m_snapHeld = m_held;
		m_snapPressed = m_pressed;
		m_snapReleased = m_released;
		m_pressed = 0;
		m_released = 0;
	}
	// Forgets the snapshot and what happened since it; held bits stay held.
	void Forget()
	{
		m_snapHeld = 0;
		m_snapPressed = 0;
		m_snapReleased = 0;
		m_pressed = 0;
		m_released = 0;
	}
	// Nothing held; every bit reads as released until the second Publish.
	void ReleaseAll()
	{
		m_held = 0;
		m_snapHeld = 0;
		m_pressed = 0;
		m_snapPressed = 0;
		m_released = std::numeric_limits<Bits>::max();
		m_snapReleased = std::numeric_limits<Bits>::max();
	}

	// Held now, before the next snapshot.
	Bits HeldNow() const { return m_held; }
	Bits Held() const { return m_snapHeld; }
	Bits Pressed() const { return m_snapPressed; }
	Bits Released() const { return m_snapReleased; }

private:
	Bits m_held = 0;
	Bits m_pressed = 0;
	Bits m_released = 0;
	Bits m_snapHeld = 0;
	Bits m_snapPressed = 0;
	Bits m_snapReleased = 0;
};
