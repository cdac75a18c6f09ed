#pragma once

// How the scene manager culls a node against the active camera.
#include "core/zovTypes.h"

namespace zov::scene
{
enum E_CULLING_TYPE : u32
{
	EAC_OFF = 0,
	// The node's box against the frustum's box.
	EAC_BOX = 1,
	// The box test, then the box against the six frustum planes.
	EAC_FRUSTUM_BOX = 2,
	// Never culled.
	EAC_FRUSTUM_SPHERE = 4,
	// The box test, then the box against the left, right and far planes.
	EAC_FRUSTUM_BOX_3 = 8
};

// Attribute literals of the culling values, ended by a null entry.
extern const c8* const AutomaticCullingNames[];
} // namespace zov::scene
