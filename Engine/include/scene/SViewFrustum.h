#pragma once

// The view volume of a camera: six planes pointing out of the volume, a box
// around it, and the camera's matrices indexed by transformation state.
#include "core/CMatrix4.h"
#include "core/aabbox3d.h"
#include "core/plane3d.h"
#include "core/vector3d.h"
#include "video/ETransformationState.h"

namespace zov::scene
{
struct SViewFrustum
{
	enum VFPLANES
	{
		VF_FAR_PLANE = 0,
		VF_NEAR_PLANE,
		VF_LEFT_PLANE,
		VF_RIGHT_PLANE,
		VF_BOTTOM_PLANE,
		VF_TOP_PLANE,
		VF_PLANE_COUNT
	};

	// Matrix slots beyond the driver's view, world and projection states.
	enum E_FRUSTUM_MATRIX
	{
		ETS_VIEW_PROJECTION = 3,
		ETS_VIEW_INVERSE = 4,
		ETS_WORLD_VIEW_PROJECTION = 5,
		ETS_FRUSTUM_COUNT = 6
	};

	SViewFrustum();

	// 0: view-projection and inverse view from view and projection; 1: world-view-
	// projection from view-projection and world; any other state: nothing.
	void setTransformState(u32 state);

	// Planes from the view-projection matrix, and the box around the camera
	// position and the four far corners.
	void recalculateFromViewProjection();

	const core::aabbox3df& getBoundingBox() const { return boundingBox; }

	core::matrix4& getTransform(u32 state) { return Matrices[state]; }
	const core::matrix4& getTransform(u32 state) const { return Matrices[state]; }

	// The intersection of the far plane with two side planes, or the origin
	// when the three planes do not meet in one point.
	core::vector3df getFarCorner(u32 sidePlane, u32 verticalPlane) const;

	core::vector3df cameraPosition;
	core::plane3df planes[VF_PLANE_COUNT];
	core::aabbox3df boundingBox;
	core::matrix4 Matrices[ETS_FRUSTUM_COUNT];
};
} // namespace zov::scene
