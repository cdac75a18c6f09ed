#pragma once

// The screen modes the platform offers and the desktop's own mode.
#include "IReferenceCounted.h"
#include "core/dimension2d.h"

namespace zov::video
{
class IVideoModeList : public virtual IReferenceCounted
{
public:
	virtual s32 getVideoModeCount() const = 0;
	// (0, 0) for a number outside the list.
	virtual core::dimension2d<s32> getVideoModeResolution(s32 modeNumber) const = 0;
	// 0 for a number outside the list.
	virtual s32 getVideoModeDepth(s32 modeNumber) const = 0;
	virtual const core::dimension2d<s32>& getDesktopResolution() const = 0;
	virtual s32 getDesktopDepth() const = 0;

	~IVideoModeList() override = default;
};
} // namespace zov::video
