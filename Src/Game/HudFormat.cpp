/*
 * Turns raw game values into what the HUD shows. The functions keep no state; StepBlink works on a
 * timer its caller owns.
 */
#include "Game/HudFormat.h"

#include <algorithm>

int HudFormat::HpPercent(int hp, int maxHp)
{
	if (maxHp <= 0)
		return 0;
	// Adding maxHp - 1 rounds up: 1 of 300 gives (100 + 299) / 300 = 1, not 0. The 64-bit product
	// cannot overflow.
	return static_cast<int>((static_cast<long long>(hp) * 100 + maxHp - 1) / maxHp);
}

int HudFormat::OpponentMeterAnim(int hp, int maxHp, int firstAnim)
{
	if (maxHp <= 0)
		return firstAnim;
	constexpr float kLast = float(kOpponentMeterSteps - 1);
	// In floats, truncated: one hit point of ten left still shows the step
	// before the last.
	const float anim = (1.f - float(hp) / float(maxHp)) * kLast + float(firstAnim);
	return static_cast<int>(std::clamp(anim, float(firstAnim), float(firstAnim) + kLast));
}

int HudFormat::OxygenSeconds(int remainingMs)
{
	return static_cast<int>((static_cast<long long>(remainingMs) + 999) / 1000);
}

bool HudFormat::StepBlink(int& timerMs, int elapsedMs, int periodMs)
{
	if (periodMs <= 0)
	{
		timerMs = 0;
		return false;
	}
	timerMs += elapsedMs;
	// Tested before the wrap: with a period of 1000, a timer reaching 1100 answers hidden, then
	// becomes 100.
	const bool hidden = timerMs > periodMs / 2;
	timerMs %= periodMs;
	return hidden;
}

std::vector<std::wstring> HudFormat::TitleLines(const wchar_t* title)
{
	// Starts with one empty line, so back() is valid and a null title still gives a line.
	std::vector<std::wstring> lines(1);
	if (!title)
		return lines;
	if (*title == L'@')
		++title;
	for (; *title; ++title)
	{
		if (*title == L'#')
			lines.emplace_back();
		else
			lines.back().push_back(*title);
	}
	return lines;
}
