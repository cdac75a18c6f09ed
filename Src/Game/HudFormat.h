#pragma once
// The numbers and texts the level HUD and loading screen show: hit points as
// a rounded-up percentage, oxygen in whole seconds rounded up, blinking on a
// period, and a level title split into lines.
#include <string>
#include <vector>

class HudFormat
{
public:
	// Rounded up; 0 for a maximum of 0 or less.
	static int HpPercent(int hp, int maxHp);
	// Whole seconds of the remaining milliseconds, rounded up.
	static int OxygenSeconds(int remainingMs);
	// Advances a blink timer by elapsedMs within the period and answers
	// whether the blinking text is hidden now; a period of 0 or less never blinks.
	static bool StepBlink(int& timerMs, int elapsedMs, int periodMs);
	// The title without a leading "@", split at each "#".
	static std::vector<std::wstring> TitleLines(const wchar_t* title);
};
