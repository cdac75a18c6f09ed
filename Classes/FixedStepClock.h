#pragma once

// The fixed-step clock of reproducible runs: while installed it is the
// engine's source of real time, so every game timer (fades, logo, menus,
// level) sees exactly 16 ms pass per frame and never the wall clock.
#include <cstdint>

namespace shell
{
class FixedStepClock
{
public:
	static constexpr std::uint32_t kStepMs = 16;

	// Starts the clock at 0 and makes it the engine's real time.
	static void Install();
	// Gives the engine its own real time back.
	static void Uninstall();
	static bool Installed();
	// One frame: the clock moves on by one step.
	static void Advance();
	static std::uint32_t Now();
};
} // namespace shell
