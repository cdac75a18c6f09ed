/*
 * Stores a triangle as nine numbers and derives its plane.
 */
#include "io/CTriangleAttribute.h"

#include <cmath>

namespace zov::io
{
CTriangleAttribute::CTriangleAttribute(const char* name, const core::triangle3df& value, bool creationFlag)
    : CNumbersAttribute(name, 9, true, creationFlag)
{
	setTriangle3d(value);
}

core::plane3df CTriangleAttribute::getPlane() const
{
	const core::triangle3df t = getTriangle();
	const core::vector3df u = t.pointB - t.pointA;
	const core::vector3df v = t.pointC - t.pointA;
	// The cross product u x v sets the normal's direction, so swapping two corners flips it.
	core::vector3df normal(u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X);
	const f32 length = std::sqrt(normal.X * normal.X + normal.Y * normal.Y + normal.Z * normal.Z);
	// Corners on one line give a zero normal, which must not be divided by.
	if (length != 0.f)
		normal = core::vector3df(normal.X / length, normal.Y / length, normal.Z / length);
	// Corners (0,0,2), (1,0,2), (0,1,2) give normal (0,0,1) and d = -2.
	const f32 d = -(normal.X * t.pointA.X + normal.Y * t.pointA.Y + normal.Z * t.pointA.Z);
	return core::plane3df(normal, d);
}
} // namespace zov::io
