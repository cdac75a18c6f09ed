#pragma once

// Moves a node along the straight way from a start to an end point in a given
// time, once or over and over.
#include "core/vector3d.h"
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
class CSceneNodeAnimatorFlyStraight : public ISceneNodeAnimator
{
public:
	CSceneNodeAnimatorFlyStraight(const core::vector3df& startPoint, const core::vector3df& endPoint,
	                              u32 timeForWay, bool loop, u32 startTime);

	void animateNode(ISceneNode* node, u32 timeMs) override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_FLY_STRAIGHT; }
	ISceneNodeAnimator* createClone() override;

private:
	void recalculateIntermediateValues();

	core::vector3df Start;
	core::vector3df End;
	core::vector3df Vector;
	f32 WayLength = 0.f;
	f32 TimeFactor = 0.f;
	u32 StartTime;
	u32 TimeForWay;
	bool Loop;
};
} // namespace zov::scene
