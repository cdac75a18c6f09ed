#pragma once

// Types of node animators (getType); the value is also the index of the type's
// name in SceneNodeAnimatorTypeNames.
#include "core/zovTypes.h"

namespace zov::scene
{
enum ESCENE_NODE_ANIMATOR_TYPE : u32
{
	ESNAT_FLY_CIRCLE = 0,
	ESNAT_FLY_STRAIGHT,
	ESNAT_FOLLOW_SPLINE,
	ESNAT_ROTATION,
	ESNAT_TEXTURE,
	ESNAT_DELETION,
	ESNAT_COLLISION_RESPONSE,
	ESNAT_CAMERA_FPS,
	ESNAT_CAMERA_MAYA,
	// Number of engine animator types.
	ESNAT_COUNT,
	// An animator of none of the engine's types.
	ESNAT_UNKNOWN
};

// Names of the engine animator types by value, ended by a null entry.
extern const c8* const SceneNodeAnimatorTypeNames[];
} // namespace zov::scene
