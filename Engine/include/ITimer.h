#pragma once

// The engine's timer object: virtual and real milliseconds, stop, start and speed.
#include "IReferenceCounted.h"

namespace zov
{
class ITimer : public virtual IReferenceCounted
{
public:
	~ITimer() override = default;

	virtual u32 getRealTime() const = 0;
	virtual u32 getTime() const = 0;
	virtual void setTime(u32 time) = 0;
	virtual void stop() = 0;
	virtual void start() = 0;
	virtual void setSpeed(f32 speed = 1.0f) = 0;
	virtual f32 getSpeed() const = 0;
	virtual bool isStopped() const = 0;
	virtual void tick() = 0;
};
} // namespace zov
