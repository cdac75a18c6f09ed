#pragma once
// Covers the whole 2D design screen with a colour that moves from a start
// colour to an end colour over a given time (screen transitions).
#include "video/SColor.h"

class FadeInOut
{
public:
	enum Mode
	{
		MODE_IDLE = 0,
		MODE_FADE_IN = 1,
		MODE_FADE_OUT = 2,
	};

	// Idle, starting from opaque black towards transparent black.
	FadeInOut() { setColor(0); }

	void setColor(zov::video::SColor start, zov::video::SColor end)
	{
		m_startColor = start;
		m_endColor = end;
	}
	// c's colour, opaque at the start and transparent at the end.
	void setColor(zov::video::SColor c);

	// A fade in disappears when its time is over; a fade out keeps showing the
	// end colour until reset or the next fade.
	void fadeIn(unsigned ms) { start(ms, MODE_FADE_IN); }
	void fadeOut(unsigned ms) { start(ms, MODE_FADE_OUT); }
	void reset();
	bool isReady() const { return m_remaining < 1; }

	// Called once per frame after the game state drew: advances by the frame
	// clock's interval and fills the screen.
	void draw();
	// Advances by intervalMs; answers whether the screen is to be covered and with which colour.
	bool advance(unsigned intervalMs, zov::video::SColor& color);
	// Fills the screen with the current colour without advancing; nothing when idle.
	void fill() const;

	// The colour the screen is covered with now; transparent black when idle.
	zov::video::SColor getColor() const;
	int getMode() const { return m_mode; }
	int getRemaining() const { return m_remaining; }
	zov::video::SColor getStartColor() const { return m_startColor; }
	zov::video::SColor getEndColor() const { return m_endColor; }

private:
	void start(unsigned ms, Mode mode);

	int m_remaining = 0;
	unsigned m_duration = 0;
	int m_mode = MODE_IDLE;
	zov::video::SColor m_startColor;
	zov::video::SColor m_endColor;
};
