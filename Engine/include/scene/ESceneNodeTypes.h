#pragma once

// Type codes of scene nodes (getType): four characters packed little-endian
// into 32 bits, the first character in the lowest byte.
#include "core/zovTypes.h"

namespace zov::scene
{
constexpr u32 MAKE_ZOV_ID(char c0, char c1, char c2, char c3)
{
	return static_cast<u32>(static_cast<u8>(c0)) | (static_cast<u32>(static_cast<u8>(c1)) << 8) |
	       (static_cast<u32>(static_cast<u8>(c2)) << 16) | (static_cast<u32>(static_cast<u8>(c3)) << 24);
}

enum ESCENE_NODE_TYPE : u32
{
	ESNT_SCENE_MANAGER = MAKE_ZOV_ID('s', 'm', 'g', 'r'),
	ESNT_CUBE = MAKE_ZOV_ID('c', 'u', 'b', 'e'),
	ESNT_SPHERE = MAKE_ZOV_ID('s', 'p', 'h', 'r'),
	ESNT_TEXT = MAKE_ZOV_ID('t', 'e', 'x', 't'),
	ESNT_WATER_SURFACE = MAKE_ZOV_ID('w', 'a', 't', 'r'),
	ESNT_TERRAIN = MAKE_ZOV_ID('t', 'e', 'r', 'r'),
	ESNT_SKY_BOX = MAKE_ZOV_ID('s', 'k', 'y', '_'),
	ESNT_SHADOW_VOLUME = MAKE_ZOV_ID('s', 'h', 'd', 'w'),
	ESNT_OCT_TREE = MAKE_ZOV_ID('o', 'c', 't', 't'),
	ESNT_MESH = MAKE_ZOV_ID('m', 'e', 's', 'h'),
	ESNT_LIGHT = MAKE_ZOV_ID('l', 'g', 'h', 't'),
	ESNT_EMPTY = MAKE_ZOV_ID('e', 'm', 't', 'y'),
	ESNT_DUMMY_TRANSFORMATION = MAKE_ZOV_ID('d', 'm', 'm', 'y'),
	ESNT_CAMERA = MAKE_ZOV_ID('c', 'a', 'm', '_'),
	ESNT_BILLBOARD = MAKE_ZOV_ID('b', 'i', 'l', 'l'),
	ESNT_ANIMATED_MESH = MAKE_ZOV_ID('a', 'm', 's', 'h'),
	ESNT_PARTICLE_SYSTEM = MAKE_ZOV_ID('p', 't', 'c', 'l'),
	ESNT_CAMERA_MAYA = MAKE_ZOV_ID('c', 'a', 'm', 'M'),
	ESNT_CAMERA_FPS = MAKE_ZOV_ID('c', 'a', 'm', 'F'),
	ESNT_CAMERA_TARGET_TRACKER = MAKE_ZOV_ID('c', 'a', 'm', 'T'),
	ESNT_UNKNOWN = MAKE_ZOV_ID('u', 'n', 'k', 'n'),
	// Matches every node in the manager's searches by type.
	ESNT_ANY = MAKE_ZOV_ID('a', 'n', 'y', '_')
};
} // namespace zov::scene
