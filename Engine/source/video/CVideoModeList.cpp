/*
 * Answers queries about the stored video modes and the desktop's mode. A mode number outside the
 * list gives a 0 by 0 size or a depth of 0 instead of an out-of-range read: with three modes, 0 to
 * 2 are valid.
 */
#include "video/CVideoModeList.h"

namespace zov::video
{
s32 CVideoModeList::getVideoModeCount() const
{
	return static_cast<s32>(VideoModes.size());
}

core::dimension2d<s32> CVideoModeList::getVideoModeResolution(s32 modeNumber) const
{
	if (modeNumber < 0 || modeNumber >= getVideoModeCount())
		return core::dimension2d<s32>(0, 0);
	return VideoModes[static_cast<u32>(modeNumber)].size;
}

s32 CVideoModeList::getVideoModeDepth(s32 modeNumber) const
{
	if (modeNumber < 0 || modeNumber >= getVideoModeCount())
		return 0;
	return VideoModes[static_cast<u32>(modeNumber)].depth;
}

const core::dimension2d<s32>& CVideoModeList::getDesktopResolution() const
{
	return Desktop.size;
}

s32 CVideoModeList::getDesktopDepth() const
{
	return Desktop.depth;
}
} // namespace zov::video
