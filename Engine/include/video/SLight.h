#pragma once

// A dynamic light; drivers keep copies.
#include "core/CMatrix4.h"
#include "core/vector3d.h"
#include "video/SColor.h"

namespace zov::video
{
enum E_LIGHT_TYPE
{
	ELT_POINT = 0,
	ELT_SPOT,
	ELT_DIRECTIONAL,
	// Lights everything evenly; the light node draws no debug shape for it.
	ELT_AMBIENT
};

// Light type names as attributes write them, by value, then a null entry.
inline const c8* const LightTypeNames[] = {"Point", "Spot", "Directional", "Ambient", nullptr};

struct SLight
{
	SColorf AmbientColor = SColorf(0.f, 0.f, 0.f);
	SColorf DiffuseColor = SColorf(1.f, 1.f, 1.f);
	SColorf SpecularColor = SColorf(1.f, 1.f, 1.f);
	// Constant, linear and quadratic attenuation.
	core::vector3df Attenuation = core::vector3df(1.f, 0.f, 0.f);
	// Not read by the drivers.
	f32 Radius = 100.f;
	// Spot cut-off in degrees.
	f32 OuterCone = 45.f;
	// Not read by the drivers.
	f32 InnerCone = 0.f;
	// Spot exponent.
	f32 Falloff = 2.f;
	// Not read by the drivers.
	core::matrix4 Transformation;
	// Point and spot lights.
	core::vector3df Position;
	// Spot direction; a directional light shines along it.
	core::vector3df Direction = core::vector3df(0.f, 0.f, 1.f);
	E_LIGHT_TYPE Type = ELT_POINT;
	// Not read by the drivers.
	bool CastShadows = true;
};
} // namespace zov::video
