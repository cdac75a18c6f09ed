#pragma once

// Base of everything that changes a scene node over time. A node calls
// animateNode from its OnAnimate walk and updateTime from its OnUpdateTime walk;
// onBind and onUnbind tell the animator when it joins or leaves a node.
#include "IEventReceiver.h"
#include "io/IAttributeExchangingObject.h"
#include "scene/ESceneNodeAnimatorTypes.h"

namespace zov::scene
{
class ISceneNode;
class ITimelineController;

class ISceneNodeAnimator : public io::IAttributeExchangingObject, public IEventReceiver
{
public:
	ISceneNodeAnimator() = default;
	// Drops the timeline controller.
	~ISceneNodeAnimator() override;

	virtual void animateNode(ISceneNode* node, u32 timeMs) = 0;
	virtual void updateTime(u32 /*timeMs*/) {}
	// A new animator (one reference for the caller) or null.
	virtual ISceneNodeAnimator* createClone() = 0;
	virtual bool isEventReceiverEnabled() const { return false; }
	bool OnEvent(const SEvent& /*event*/) override { return false; }
	virtual ESCENE_NODE_ANIMATOR_TYPE getType() const { return ESNAT_UNKNOWN; }
	virtual void onBind(ISceneNode* /*node*/) {}
	virtual void onUnbind(ISceneNode* /*node*/) {}

	// The clip operations forward to the timeline controller, which must be set.
	virtual bool setAnimationClip(s32 index);
	virtual bool setAnimationClip(const c8* name);
	virtual s32 getAnimationClipIndex(const c8* name);
	// Grabs the new controller and drops the old one.
	virtual void setTimelineCtrl(ITimelineController* controller);
	virtual const ITimelineController* getTimelineCtrl() const { return TimelineCtrl; }
	virtual ITimelineController* getTimelineCtrl() { return TimelineCtrl; }
	virtual u32 getLength() const { return 0; }
	virtual void computeAnimationValues(u32 /*timeMs*/) {}
	virtual void applyAnimationValues(u32 /*timeMs*/) {}

private:
	ITimelineController* TimelineCtrl = nullptr;
};
} // namespace zov::scene
