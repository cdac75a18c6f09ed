#pragma once

// Moves a node along a closed cubic Hermite spline through its points, a
// number of points per second, with tangents scaled by a tightness factor.
#include "core/vector3d.h"
#include "core/zovArray.h"
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
class CSceneNodeAnimatorFollowSpline : public ISceneNodeAnimator
{
public:
	CSceneNodeAnimatorFollowSpline(u32 startTime, const core::array<core::vector3df>& points, f32 speed = 1.f,
	                               f32 tightness = 0.5f);

	void animateNode(ISceneNode* node, u32 timeMs) override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_FOLLOW_SPLINE; }
	ISceneNodeAnimator* createClone() override;

	const core::array<core::vector3df>& getPoints() const { return Points; }
	f32 getSpeed() const { return Speed; }
	f32 getTightness() const { return Tightness; }
	u32 getStartTime() const { return StartTime; }

private:
	core::array<core::vector3df> Points;
	f32 Speed;
	f32 Tightness;
	u32 StartTime;
};
} // namespace zov::scene
