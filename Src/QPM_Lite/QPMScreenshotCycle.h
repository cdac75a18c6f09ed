#pragma once
// The cover screens' screenshot: it fades in over a second, stays, fades out
// from 3 s to 4 s and then the next of the game's three screenshots starts,
// timed by the frame clock.
class QPMScreenshotCycle
{
public:
	static constexpr double kShownSeconds = 4.0;

	// A game's screenshots are set: screenshot 0 starts now.
	void Start(double now);
	// Steps the cycle; false while no game is set.
	bool Update(double now);
	int Current() const { return m_current; }
	float Alpha() const { return m_alpha; }

private:
	bool m_started = false;
	int m_current = 0;
	double m_lastChange = 0;
	float m_alpha = 0;
};
