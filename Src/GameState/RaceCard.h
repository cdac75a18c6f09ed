#pragma once
// What the card after a won race adds under its animation: the race's time
// and the time bonus it scored, two lines in the player's language. The
// level hands them over as it ends; the card takes them once.
#include <optional>
#include <string>

class RaceCard final
{
public:
	// Kept for the next card: a won race's time in ms and its time bonus.
	static void Keep(int timeMs, int bonus);
	// The kept result, cleared as it is taken; none after any other level.
	static std::optional<RaceCard> Take();

	// "M:SS.cc" (minutes, seconds, hundredths); a negative time reads 0.
	static std::wstring TimeText(int timeMs);
	std::wstring TimeLine(const std::wstring& label) const;
	std::wstring BonusLine(const std::wstring& label) const;
	int TimeMs() const { return m_timeMs; }
	int Bonus() const { return m_bonus; }

private:
	RaceCard(int timeMs, int bonus) : m_timeMs(timeMs), m_bonus(bonus) {}

	int m_timeMs = 0;
	int m_bonus = 0;
};
