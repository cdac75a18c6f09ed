#pragma once

// Kinds of animated meshes (IAnimatedMesh::getMeshType).
#include "core/zovTypes.h"

namespace zov::scene
{
enum E_ANIMATED_MESH_TYPE : u32
{
	EAMT_UNKNOWN = 0,
	EAMT_MD2 = 1,
	EAMT_MD3 = 2,
	EAMT_OBJ = 3,
	EAMT_BSP = 4,
	EAMT_3DS = 5,
	EAMT_SKINNED = 10
};
} // namespace zov::scene
