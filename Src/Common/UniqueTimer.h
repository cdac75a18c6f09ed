#pragma once
// The game's frame clock: advances the engine timer once per frame and turns
// the real frame time into the clamped interval all game logic uses.
#include "core/zovTypes.h"

namespace zov
{
class ITimer;
} // namespace zov

class UniqueTimer
{
public:
	// The longest interval one frame may advance the game by.
	static constexpr zov::u32 kMaxIntervalMs = 60;

	// Over the device's timer in Root.
	UniqueTimer();
	explicit UniqueTimer(zov::ITimer* timer);
	UniqueTimer(const UniqueTimer&) = delete;
	UniqueTimer& operator=(const UniqueTimer&) = delete;

	// ms is the real time since the previous frame; a negative value counts as too long.
	void Tick(int ms);
	zov::u32 GetIntervalTime() const { return m_interval; }
	zov::s32 GetCurrentTime() const { return m_gameTime; }
	zov::u32 GetRealTime() const;

private:
	zov::ITimer* m_pTimer = nullptr;
	zov::u32 m_lastEngineTime = 0;
	zov::s32 m_gameTime = 0;
	zov::u32 m_interval = 0;
};
