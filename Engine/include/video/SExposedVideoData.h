#pragma once

// Platform handles a driver could expose; this system exposes none (all zero).
#include "core/zovTypes.h"

namespace zov::video
{
struct SExposedVideoData
{
	u32 Data[3] = {0, 0, 0};
};
} // namespace zov::video
