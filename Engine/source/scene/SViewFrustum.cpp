/*
 * Derives combined matrices, six clipping planes and a bounding box from the transforms held in
 * Matrices. Write the projection and view first, then call setTransformState with ETS_VIEW, since
 * the projection state alone triggers no work. Plane extraction reads that product, and the box
 * also needs cameraPosition to be current.
 */
#include "scene/SViewFrustum.h"

#include <cmath>

namespace zov::scene
{
SViewFrustum::SViewFrustum() : cameraPosition(0, 0, 0)
{
	for (core::plane3df& p : planes)
	{
		p.Normal.set(0.f, 1.f, 0.f);
		p.D = 0.f;
	}
}

void SViewFrustum::setTransformState(u32 state)
{
	switch (state)
	{
	case video::ETS_VIEW:
		Matrices[ETS_VIEW_PROJECTION] = Matrices[video::ETS_PROJECTION] * Matrices[video::ETS_VIEW];
		// An identity view is its own inverse, so this copy is already the answer in that case.
		Matrices[ETS_VIEW_INVERSE] = Matrices[video::ETS_VIEW];
		if (!Matrices[video::ETS_VIEW].getDefinitelyIdentityMatrix())
		{
			core::matrix4 inverse(core::matrix4::EM4CONST_NOTHING);
			// getInverse fails at a determinant magnitude of 0.000001 or less:
			// the view copy then stays.
			if (Matrices[video::ETS_VIEW].getInverse(inverse))
				Matrices[ETS_VIEW_INVERSE] = inverse;
		}
		break;
	case video::ETS_WORLD:
		// Uses the product from the last ETS_VIEW call, so the view must be handled before the
		// world.
		Matrices[ETS_WORLD_VIEW_PROJECTION] = Matrices[ETS_VIEW_PROJECTION] * Matrices[video::ETS_WORLD];
		break;
	default:
		break;
	}
}

void SViewFrustum::recalculateFromViewProjection()
{
	const core::matrix4& m = Matrices[ETS_VIEW_PROJECTION];

	// Planes come from sums and differences of the matrix rows. The near plane uses the third row
	// alone because clip depth starts at 0, not at -w.
	auto set = [this](u32 plane, f32 nx, f32 ny, f32 nz, f32 d)
	{
		planes[plane].Normal.set(nx, ny, nz);
		planes[plane].D = d;
	};
	set(VF_FAR_PLANE, m[3] - m[2], m[7] - m[6], m[11] - m[10], m[15] - m[14]);
	set(VF_NEAR_PLANE, m[2], m[6], m[10], m[14]);
	set(VF_LEFT_PLANE, m[3] + m[0], m[7] + m[4], m[11] + m[8], m[15] + m[12]);
	set(VF_RIGHT_PLANE, m[3] - m[0], m[7] - m[4], m[11] - m[8], m[15] - m[12]);
	set(VF_BOTTOM_PLANE, m[3] + m[1], m[7] + m[5], m[11] + m[9], m[15] + m[13]);
	set(VF_TOP_PLANE, m[3] - m[1], m[7] - m[5], m[11] - m[9], m[15] - m[13]);

	// Normalised and turned to point out of the volume.
	for (core::plane3df& p : planes)
	{
		const f32 length = p.Normal.getLength();
		if (length == 0.f)
			continue;
		// Normal (0,0,2) with D -2 becomes (0,0,-1) with D 1: z = 3 gives -2, inside, and z = 0
		// gives 1, outside.
		const f32 k = -1.f / length;
		p.Normal *= k;
		p.D *= k;
	}

	boundingBox.reset(cameraPosition);
	boundingBox.addInternalPoint(getFarCorner(VF_LEFT_PLANE, VF_TOP_PLANE));
	boundingBox.addInternalPoint(getFarCorner(VF_RIGHT_PLANE, VF_TOP_PLANE));
	boundingBox.addInternalPoint(getFarCorner(VF_LEFT_PLANE, VF_BOTTOM_PLANE));
	boundingBox.addInternalPoint(getFarCorner(VF_RIGHT_PLANE, VF_BOTTOM_PLANE));
}

core::vector3df SViewFrustum::getFarCorner(u32 sidePlane, u32 verticalPlane) const
{
	const core::plane3df& a = planes[VF_FAR_PLANE];
	const core::plane3df& b = planes[sidePlane];
	const core::plane3df& c = planes[verticalPlane];

	// Cramer's rule on n.p = -d for the three planes.
	const core::vector3df bc = b.Normal.crossProduct(c.Normal);
	const f32 det = a.Normal.dotProduct(bc);
	// Planes that do not meet in a single point give the origin.
	if (std::fabs(det) < 1e-8f)
		return core::vector3df(0, 0, 0);
	const core::vector3df ca = c.Normal.crossProduct(a.Normal);
	const core::vector3df ab = a.Normal.crossProduct(b.Normal);
	// For planes x = 2, y = 3 and z = 4 the D values are -2, -3 and -4, det is 1 and the result is
	// (2,3,4).
	return (bc * -a.D + ca * -b.D + ab * -c.D) / det;
}
} // namespace zov::scene
