/*
 * Scene node whose relative transform is supplied as a matrix. The setter keeps the matrix and
 * also splits it into position, rotation and scale for the base node, while a clone copies the
 * stored matrix directly.
 */
#include "scene/CDummyTransformationSceneNode.h"

#include <cmath>

namespace zov::scene
{
CDummyTransformationSceneNode::CDummyTransformationSceneNode(s32 id) : IDummyTransformationSceneNode(id)
{
	setAutomaticCulling(EAC_OFF);
}

void CDummyTransformationSceneNode::setRelativeTransformationMatrix(const core::matrix4& m)
{
	RelativeTransformationMatrix = m;
	setPosition(core::vector3df(m[12], m[13], m[14]));

	// The rotation part as a quaternion, by the largest diagonal term.
	f32 x, y, z, w;
	// Choosing the branch by the largest term keeps s away from zero, since the other components
	// are divided by it. A half turn about y has the diagonal -1, 1, -1: the trace is -1, the
	// third branch runs, s is 2 and y becomes 1.
	const f32 trace = m[0] + m[5] + m[10];
	if (trace > 0.f)
	{
		const f32 s = std::sqrt(trace + 1.f);
		w = 0.5f * s;
		const f32 r = 0.5f / s;
		x = (m[9] - m[6]) * r;
		y = (m[2] - m[8]) * r;
		z = (m[4] - m[1]) * r;
	}
	else if (m[0] > m[5] && m[0] > m[10])
	{
		const f32 s = std::sqrt(m[0] + 1.f - m[5] - m[10]);
		x = 0.5f * s;
		const f32 r = 0.5f / s;
		y = (m[1] + m[4]) * r;
		z = (m[8] + m[2]) * r;
		w = (m[9] - m[6]) * r;
	}
	else if (m[5] > m[10])
	{
		const f32 s = std::sqrt(m[5] + 1.f - m[0] - m[10]);
		y = 0.5f * s;
		const f32 r = 0.5f / s;
		x = (m[1] + m[4]) * r;
		z = (m[6] + m[9]) * r;
		w = (m[2] - m[8]) * r;
	}
	else
	{
		const f32 s = std::sqrt(m[10] + 1.f - m[0] - m[5]);
		z = 0.5f * s;
		const f32 r = 0.5f / s;
		x = (m[2] + m[8]) * r;
		y = (m[6] + m[9]) * r;
		w = (m[4] - m[1]) * r;
	}
	// Negating x, y and z gives the conjugate, which is the opposite turn.
	core::quaternion rotation(-x, -y, -z, w);
	rotation.normalize();
	setRotation(rotation);

	auto rowLength = [&m](u32 first)
	{ return core::vector3df(m[first], m[first + 1], m[first + 2]).getLength(); };
	// The scale on an axis is the length of its matrix row: a row (0, 2, 0) gives 2.
	setScale(core::vector3df(rowLength(0), rowLength(4), rowLength(8)));
}

ISceneNode* CDummyTransformationSceneNode::clone()
{
	CDummyTransformationSceneNode* copy = new (EMH_DEFAULT) CDummyTransformationSceneNode(ID);
	copy->cloneMembers(this);
	copy->RelativeTransformationMatrix = RelativeTransformationMatrix;
	copy->Box = Box;
	return copy;
}
} // namespace zov::scene
