#pragma once
// The numbers and texts the level HUD and loading screen show: hit points as
// a rounded-up percentage, oxygen in whole seconds rounded up, blinking on a
// period, a level title split into lines, and the step of the duel
// opponent's meter.
#include <string>
#include <vector>

class HudFormat
{
public:
	// Rounded up; 0 for a maximum of 0 or less.
	static int HpPercent(int hp, int maxHp);
	// The duel opponent's meter: its steps are the animations firstAnim
	// (unhurt) to firstAnim + kOpponentMeterSteps - 1 (beaten); firstAnim for
	// a maximum of 0 or less.
	static constexpr int kOpponentMeterSteps = 10;
	static int OpponentMeterAnim(int hp, int maxHp, int firstAnim);
	// Whole seconds of the remaining milliseconds, rounded up.
	static int OxygenSeconds(int remainingMs);
	// Advances a blink timer by elapsedMs within the period and answers
	// whether the blinking text is hidden now; a period of 0 or less never blinks.
	static bool StepBlink(int& timerMs, int elapsedMs, int periodMs);
	// The title without a leading "@", split at each "#".
	static std::vector<std::wstring> TitleLines(const wchar_t* title);
};
