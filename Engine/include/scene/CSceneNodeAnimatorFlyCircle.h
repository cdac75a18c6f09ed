#pragma once

// Moves a node around a circle about a centre, in the plane across a
// direction, at a constant angular speed.
#include "core/vector3d.h"
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
class CSceneNodeAnimatorFlyCircle : public ISceneNodeAnimator
{
public:
	// Speed in radians per millisecond.
	CSceneNodeAnimatorFlyCircle(u32 startTime, const core::vector3df& center, f32 radius, f32 speed,
	                            const core::vector3df& direction);

	void animateNode(ISceneNode* node, u32 timeMs) override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	// Restarts at time 0; a zero direction circles about the y axis.
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_FLY_CIRCLE; }
	ISceneNodeAnimator* createClone() override;

private:
	void init();

	core::vector3df Center;
	core::vector3df Direction;
	core::vector3df VecU;
	core::vector3df VecV;
	f32 Radius;
	f32 Speed;
	u32 StartTime;
};
} // namespace zov::scene
