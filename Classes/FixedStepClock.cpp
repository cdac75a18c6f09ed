/*
 * Keeps a millisecond count that moves only when Advance is called, and serves as the engine
 * timer's time source from Install to Uninstall.
 */
#include "FixedStepClock.h"

#include "os/Timer.h"

namespace shell
{
namespace
{
std::uint32_t s_now = 0;
bool s_installed = false;
} // namespace

void FixedStepClock::Install()
{
	// Zeroed before the timer is given the source, so initTimer cannot meet an old count.
	s_now = 0;
	s_installed = true;
	zov::os::Timer::setRealTimeSource(&FixedStepClock::Now);
	zov::os::Timer::initTimer();
}

void FixedStepClock::Uninstall()
{
	zov::os::Timer::setRealTimeSource(nullptr);
	s_installed = false;
}

bool FixedStepClock::Installed()
{
	return s_installed;
}

void FixedStepClock::Advance()
{
	s_now += kStepMs;
}

std::uint32_t FixedStepClock::Now()
{
	return s_now;
}
} // namespace shell
