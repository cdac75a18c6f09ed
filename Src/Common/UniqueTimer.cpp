#include "Common/UniqueTimer.h"

#include "Game/Root.h"
#include "ITimer.h"
#include "ZovDevice.h"

namespace
{
zov::ITimer* deviceTimer()
{
	zov::ZovDevice* device = Root::GetSingletonPtr()->GetDevice();
	return device ? device->getTimer() : nullptr;
}
} // namespace

UniqueTimer::UniqueTimer() : UniqueTimer(deviceTimer()) {}

UniqueTimer::UniqueTimer(zov::ITimer* timer) : m_pTimer(timer)
{
	if (m_pTimer)
		m_lastEngineTime = m_pTimer->getTime();
}

void UniqueTimer::Tick(int ms)
{
	if (m_pTimer)
	{
		m_pTimer->tick();
		m_lastEngineTime = m_pTimer->getTime();
	}
	// Unsigned on purpose: a negative time also clamps to the maximum.
	const zov::u32 interval = static_cast<zov::u32>(ms);
	m_interval = interval > kMaxIntervalMs ? kMaxIntervalMs : interval;
	// Wraps after 24 days of play instead of overflowing.
	m_gameTime = static_cast<zov::s32>(static_cast<zov::u32>(m_gameTime) + m_interval);
}

zov::u32 UniqueTimer::GetRealTime() const
{
	return m_pTimer ? m_pTimer->getRealTime() : 0;
}
