#include "scene/CCameraTargetTrackerSceneNode.h"

#include <cmath>

namespace zov::scene
{
CCameraTargetTrackerSceneNode::CCameraTargetTrackerSceneNode(s32 id, const core::vector3df& position,
                                                             ISceneNode* target)
    : CCameraSceneNode(id, position, core::vector3df(0, 0, 100)), TargetNode(target)
{
	if (TargetNode)
		TargetNode->grab();
}

CCameraTargetTrackerSceneNode::~CCameraTargetTrackerSceneNode()
{
	if (TargetNode)
		TargetNode->drop();
}

void CCameraTargetTrackerSceneNode::aimAtTarget()
{
	if (!TargetNode)
		return;
	const core::vector3df t = TargetNode->getAbsolutePosition();
	Target = t;
	updateAbsolutePosition(false);
	const core::vector3df d = t - getAbsolutePosition();
	if (d.X == 0.f && d.Y == 0.f && d.Z == 0.f)
		return;
	// Yaw about y, then pitch about x, no roll: +z of the node points at the
	// target and its children stay upright.
	const f64 yaw = std::atan2(static_cast<f64>(d.X), static_cast<f64>(d.Z));
	const f64 pitch = std::atan2(-static_cast<f64>(d.Y),
	                             std::sqrt(static_cast<f64>(d.X) * d.X + static_cast<f64>(d.Z) * d.Z));
	core::quaternion rotation;
	rotation.setFromHalfAngles(pitch * 0.5, yaw * 0.5, 0.0);
	// Takes effect with the next absolute update, so the children follow.
	setRotation(rotation);
}

void CCameraTargetTrackerSceneNode::OnRegisterSceneNode()
{
	// The view is built here: aim first so that it faces the target this frame.
	if (IsVisible)
		aimAtTarget();
	CCameraSceneNode::OnRegisterSceneNode();
}

void CCameraTargetTrackerSceneNode::render(void*)
{
	aimAtTarget();
	CCameraSceneNode::render(nullptr);
}
} // namespace zov::scene
