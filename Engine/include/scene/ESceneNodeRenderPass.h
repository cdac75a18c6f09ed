#pragma once

// The render passes of a frame; nodes register for one of them.
#include "core/zovTypes.h"

namespace zov::scene
{
enum E_SCENE_NODE_RENDER_PASS : u32
{
	ERP_CAMERA = 0,
	ERP_LIGHT,
	ERP_SKY_BOX,
	// Transparent or solid, as the node's material says.
	ERP_AUTOMATIC,
	ERP_SOLID,
	ERP_SHADOW,
	ERP_TRANSPARENT,
	// Outside drawAll.
	ERP_NONE
};
} // namespace zov::scene
