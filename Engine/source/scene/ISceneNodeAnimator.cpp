#include "scene/ISceneNodeAnimator.h"

#include "ReplaceHeld.h"
#include "scene/ITimelineController.h"

namespace zov::scene
{
ISceneNodeAnimator::~ISceneNodeAnimator()
{
	if (TimelineCtrl)
		TimelineCtrl->drop();
	TimelineCtrl = nullptr;
}

// Without a controller there is no clip: false, or -1 for an index.
bool ISceneNodeAnimator::setAnimationClip(s32 index)
{
	return TimelineCtrl && TimelineCtrl->setAnimationClip(index);
}

bool ISceneNodeAnimator::setAnimationClip(const c8* name)
{
	return TimelineCtrl && TimelineCtrl->setAnimationClip(name);
}

s32 ISceneNodeAnimator::getAnimationClipIndex(const c8* name)
{
	return TimelineCtrl ? TimelineCtrl->getAnimationClipIndex(name) : -1;
}

void ISceneNodeAnimator::setTimelineCtrl(ITimelineController* controller)
{
	// Grab first, so handing in the controller already set cannot destroy it.
	replaceHeld(TimelineCtrl, controller);
}
} // namespace zov::scene
