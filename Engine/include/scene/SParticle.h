#pragma once

// One live particle, stored by value in the particle system node.
#include "core/vector3d.h"
#include "video/SColor.h"

namespace zov::scene
{
struct SParticle
{
	core::vector3df position;
	// Movement per millisecond.
	core::vector3df velocity;
	u32 startTime = 0;
	u32 endTime = 0;
	video::SColor color;
	video::SColor startColor;
	core::vector3df startVelocity;
	// Edge length of the quad while a size affector is attached.
	f32 size = 0.f;
	f32 sizeVariation = 0.f;
	// Turn of the quad in radians while a spin affector is attached.
	f32 spinAngle = 0.f;
	f32 spinVariation = 0.f;
};
} // namespace zov::scene
