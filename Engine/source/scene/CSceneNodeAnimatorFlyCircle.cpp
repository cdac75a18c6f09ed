/*
 * Moves a node around a circle whose plane is square to Direction. init derives two perpendicular
 * unit vectors in that plane, and animateNode weights them with cosine and sine of an angle
 * growing with time. After a change of Direction, init must run again before the next step.
 */
#include "scene/CSceneNodeAnimatorFlyCircle.h"

#include "io/IAttributes.h"
#include "scene/ISceneNode.h"

#include <cmath>

namespace zov::scene
{
CSceneNodeAnimatorFlyCircle::CSceneNodeAnimatorFlyCircle(u32 startTime, const core::vector3df& center,
                                                         f32 radius, f32 speed,
                                                         const core::vector3df& direction)
    : Center(center), Direction(direction), Radius(radius), Speed(speed), StartTime(startTime)
{
	init();
}

void CSceneNodeAnimatorFlyCircle::init()
{
	Direction.normalize();
	// The helper axis must not be parallel to Direction, or the product would be zero; its length
	// drops out when normalized. For (0, 1, 0), VecV is (0, 0, 1) and VecU (−1, 0, 0).
	if (Direction.Y != 0)
		VecV = core::vector3df(50, 0, 0).crossProduct(Direction).normalize();
	else
		VecV = core::vector3df(0, 50, 0).crossProduct(Direction).normalize();
	VecU = VecV.crossProduct(Direction).normalize();
}

void CSceneNodeAnimatorFlyCircle::animateNode(ISceneNode* node, u32 timeMs)
{
	if (!node)
		return;
	// The angle is in radians, so Speed is radians per millisecond: 0.001 takes about 6283 ms for
	// a full circle.
	const f32 t = static_cast<f32>(timeMs - StartTime) * Speed;
	node->setPosition(Center + (VecU * std::cos(t) + VecV * std::sin(t)) * Radius);
}

void CSceneNodeAnimatorFlyCircle::serializeAttributes(io::IAttributes* out,
                                                      io::SAttributeReadWriteOptions*) const
{
	out->addVector3d("Center", Center);
	out->addFloat("Radius", Radius);
	out->addFloat("Speed", Speed);
	out->addVector3d("Direction", Direction);
}

void CSceneNodeAnimatorFlyCircle::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	Center = in->getAttributeAsVector3d("Center");
	Radius = in->getAttributeAsFloat("Radius");
	Speed = in->getAttributeAsFloat("Speed");
	Direction = in->getAttributeAsVector3d("Direction");
	StartTime = 0;
	// A zero direction defines no plane, so the circle falls back to a horizontal one.
	if (Direction.equals(core::vector3df(0, 0, 0), 0.000001f))
		Direction.set(0, 1, 0);
	init();
}

ISceneNodeAnimator* CSceneNodeAnimatorFlyCircle::createClone()
{
	return new (EMH_DEFAULT) CSceneNodeAnimatorFlyCircle(StartTime, Center, Radius, Speed, Direction);
}
} // namespace zov::scene
