#pragma once

// Bits of a node's debug-data value: what its render adds for debugging.
#include "core/zovTypes.h"

namespace zov::scene
{
enum E_DEBUG_SCENE_TYPE : u32
{
	EDS_OFF = 0,
	// The node's bounding box.
	EDS_BBOX = 0x1,
	// Vertex normals as arrows.
	EDS_NORMALS = 0x2,
	// Joints and tags.
	EDS_SKELETON = 0x4,
	// Every buffer again in wireframe.
	EDS_MESH_WIRE_OVERLAY = 0x8,
	// Every buffer drawn additively instead of normally.
	EDS_HALF_TRANSPARENCY = 0x10,
	// Each mesh buffer's bounding box.
	EDS_BBOX_BUFFERS = 0x20,
	EDS_FULL = 0xFFFFFFFF
};
} // namespace zov::scene
