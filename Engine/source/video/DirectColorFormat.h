#pragma once

// The image format the readers give pixels stored directly (no palette) with a bit depth.
#include "core/zovTypes.h"
#include "video/EColorFormat.h"

namespace zov::video
{
// 16 bits as A1R5G5B5, 24 as R8G8B8, 32 as A8R8G8B8; any other depth is ECF_UNKNOWN.
inline ECOLOR_FORMAT directColorFormat(u32 bitsPerPixel)
{
	switch (bitsPerPixel)
	{
	case 16:
		return ECF_A1R5G5B5;
	case 24:
		return ECF_R8G8B8;
	case 32:
		return ECF_A8R8G8B8;
	default:
		return ECF_UNKNOWN;
	}
}
} // namespace zov::video
