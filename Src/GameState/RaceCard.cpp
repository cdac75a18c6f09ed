/*
 * Hands one race result from the level to the card through a single static slot: Keep overwrites
 * what is there, Take empties it, and the line methods format what was taken.
 */
#include "GameState/RaceCard.h"

#include <algorithm>

namespace
{
// The one result waiting for its card.
std::optional<RaceCard>& Kept()
{
	static std::optional<RaceCard> kept;
	return kept;
}
} // namespace

void RaceCard::Keep(int timeMs, int bonus)
{
	Kept() = RaceCard(timeMs, bonus);
}

std::optional<RaceCard> RaceCard::Take()
{
	std::optional<RaceCard> kept = Kept();
	Kept().reset();
	return kept;
}

std::wstring RaceCard::TimeText(int timeMs)
{
	// The time is cut, not rounded: 83456 ms is 8345 hundredths and reads 1:23.45.
	const int cs = std::max(0, timeMs) / 10;
	const int minutes = cs / 6000, seconds = cs / 100 % 60, hundredths = cs % 100;
	std::wstring s = std::to_wstring(minutes) + L":";
	s += (seconds < 10 ? L"0" : L"") + std::to_wstring(seconds) + L".";
	s += (hundredths < 10 ? L"0" : L"") + std::to_wstring(hundredths);
	return s;
}

std::wstring RaceCard::TimeLine(const std::wstring& label) const
{
	return label + L"  " + TimeText(m_timeMs);
}

std::wstring RaceCard::BonusLine(const std::wstring& label) const
{
	return label + L"  +" + std::to_wstring(std::max(0, m_bonus));
}
