/*
 * Turns a node steadily by adding Rotation, scaled by the time since the last step, to its
 * quaternion component by component. StartTime is moved on after each step and so serves as the
 * time of the last one.
 */
#include "scene/CSceneNodeAnimatorRotation.h"

#include "io/IAttributes.h"
#include "scene/ISceneNode.h"

namespace zov::scene
{
CSceneNodeAnimatorRotation::CSceneNodeAnimatorRotation(u32 startTime, const core::quaternion& rotation)
    : Rotation(rotation), StartTime(startTime)
{
}

void CSceneNodeAnimatorRotation::animateNode(ISceneNode* node, u32 timeMs)
{
	if (!node || timeMs == StartTime)
		return;
	// Rotation is the change per 10 ms, so a step of 20 ms adds it twice.
	const f32 f = static_cast<f32>(timeMs - StartTime) / 10.f;
	const core::quaternion& q = node->getRotation();
	node->setRotation(core::quaternion(q.X + f * Rotation.X, q.Y + f * Rotation.Y, q.Z + f * Rotation.Z,
	                                   q.W + f * Rotation.W));
	// Without this the time already applied would be added again on the next step.
	StartTime = timeMs;
}

void CSceneNodeAnimatorRotation::serializeAttributes(io::IAttributes* out,
                                                     io::SAttributeReadWriteOptions*) const
{
	out->addQuaternion("Rotation", Rotation);
}

void CSceneNodeAnimatorRotation::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	Rotation = in->getAttributeAsQuaternion("Rotation");
}

ISceneNodeAnimator* CSceneNodeAnimatorRotation::createClone()
{
	// Passing the advanced StartTime lets the clone continue from the last step.
	return new (EMH_DEFAULT) CSceneNodeAnimatorRotation(StartTime, Rotation);
}
} // namespace zov::scene
