#pragma once

// Built-in material types: indices into the driver's material renderer table.
// Renderers added later (the game's own) take 27 onward.
#include "core/zovTypes.h"

namespace zov::video
{
enum E_MATERIAL_TYPE : u32
{
	EMT_SOLID = 0,
	EMT_SOLID_2_LAYER,
	EMT_SOLID_2_LAYER_DECAL,
	EMT_LIGHTMAP,
	EMT_LIGHTMAP_ADD,
	EMT_LIGHTMAP_M2,
	EMT_LIGHTMAP_M4,
	EMT_LIGHTMAP_LIGHT,
	EMT_LIGHTMAP_LIGHT_M2,
	EMT_LIGHTMAP_LIGHT_M4,
	EMT_DETAIL_MAP,
	EMT_SPHERE_MAP,
	EMT_REFLECTION_2_LAYER,
	EMT_TRANSPARENT_ADD_COLOR,
	EMT_TRANSPARENT_ALPHA_CHANNEL,
	EMT_TRANSPARENT_ALPHA_CHANNEL_REF,
	EMT_TRANSPARENT_VERTEX_ALPHA,
	EMT_TRANSPARENT_REFLECTION_2_LAYER,
	EMT_NORMALMAP_SOLID,
	EMT_NORMALMAP_TRANS_ADD,
	EMT_NORMALMAP_TRANS_VERTEXALPHA,
	EMT_PARALLAXMAP_SOLID,
	EMT_PARALLAXMAP_TRANS_ADD,
	EMT_PARALLAXMAP_TRANS_VERTEXALPHA,
	EMT_ONETEXTURE_BLEND,
	EMT_TRANSPARENT_TEXTURE_VERTEX_ALPHA,
	EMT_2D_ALPHA,
	// Number of built-in types.
	EMT_BUILT_IN_COUNT
};

// Names of the built-in types, by value, then a null entry: renderer names and
// the literals of the material "Type" attribute.
extern const char* const sBuiltInMaterialTypeNames[EMT_BUILT_IN_COUNT + 1];
} // namespace zov::video
