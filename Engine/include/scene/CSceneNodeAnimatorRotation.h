#pragma once

// Turns a node by a fixed quaternion step per 10 ms, added component-wise to
// the node's rotation.
#include "core/quaternion.h"
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
class CSceneNodeAnimatorRotation : public ISceneNodeAnimator
{
public:
	CSceneNodeAnimatorRotation(u32 startTime, const core::quaternion& rotation);

	void animateNode(ISceneNode* node, u32 timeMs) override;
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_ROTATION; }
	ISceneNodeAnimator* createClone() override;

private:
	core::quaternion Rotation;
	u32 StartTime;
};
} // namespace zov::scene
