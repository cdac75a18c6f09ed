#pragma once

// Timer object of the device: a stateless face of the process-wide virtual clock.
#include "ITimer.h"

namespace zov
{
class CTimer : public ITimer
{
public:
	u32 getRealTime() const override;
	u32 getTime() const override;
	void setTime(u32 time) override;
	void stop() override;
	void start() override;
	void setSpeed(f32 speed = 1.0f) override;
	f32 getSpeed() const override;
	bool isStopped() const override;
	void tick() override;
};
} // namespace zov
