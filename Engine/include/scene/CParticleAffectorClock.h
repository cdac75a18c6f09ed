#pragma once

// The time step of the affectors that move particles by a speed: the
// seconds since the previous call. The first call only starts the clock.
#include "core/zovTypes.h"

namespace zov::scene
{
class CParticleAffectorClock
{
public:
	// False while the clock has no earlier time (it keeps this one).
	bool advance(u32 now, f32& seconds)
	{
		if (LastTime == 0)
		{
			LastTime = now;
			return false;
		}
		seconds = static_cast<f32>(now - LastTime) / 1000.0f;
		LastTime = now;
		return true;
	}

private:
	u32 LastTime = 0;
};
} // namespace zov::scene
