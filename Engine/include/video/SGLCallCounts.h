#pragma once

// Counts of the GL calls the engine's GL layer has issued, process-wide (GL
// runs on one thread): what tests and benchmarks read to see how much work a
// frame cost the GL, beyond the driver's own frame statistics.
#include "core/zovTypes.h"

namespace zov::video
{
struct SGLCallCounts
{
	// glDrawElements and glDrawArrays.
	u32 DrawCalls = 0;
	// glBindTexture.
	u32 TextureBinds = 0;
	// glTexEnv* calls (texture-environment set-up of the material renderers).
	u32 TexEnvCalls = 0;
	// glBlendFunc.
	u32 BlendFuncCalls = 0;

	void reset() { *this = SGLCallCounts(); }
};

// The one set of counters.
SGLCallCounts& getGLCallCounts();
} // namespace zov::video
