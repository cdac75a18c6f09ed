#pragma once

// Video mode list of the device; nothing on this platform adds modes, so it
// stays empty and answers zeros.
#include "core/zovArray.h"
#include "video/IVideoModeList.h"

namespace zov::video
{
class CVideoModeList : public IVideoModeList
{
public:
	s32 getVideoModeCount() const override;
	core::dimension2d<s32> getVideoModeResolution(s32 modeNumber) const override;
	s32 getVideoModeDepth(s32 modeNumber) const override;
	const core::dimension2d<s32>& getDesktopResolution() const override;
	s32 getDesktopDepth() const override;

private:
	struct SVideoMode
	{
		core::dimension2d<s32> size;
		s32 depth = 0;
	};

	core::array<SVideoMode> VideoModes;
	SVideoMode Desktop;
};
} // namespace zov::video
