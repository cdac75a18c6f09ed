#pragma once

// Serves named animation clips to animators that forward clip requests to it.
#include "IReferenceCounted.h"

namespace zov::scene
{
class ITimelineController : public virtual IReferenceCounted
{
public:
	~ITimelineController() override = default;

	virtual bool setAnimationClip(s32 index) = 0;
	virtual bool setAnimationClip(const c8* name) = 0;
	// -1 when there is no clip of that name.
	virtual s32 getAnimationClipIndex(const c8* name) = 0;
};
} // namespace zov::scene
