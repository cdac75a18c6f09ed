#pragma once

// Builds meshes procedurally: spheres, cylinders, cones, arrows, tiled hill
// planes and height-field terrain. Every result is a new mesh holding one
// reference for the caller; its buffers are held by the mesh alone.
#include "core/dimension2d.h"
#include "video/SColor.h"

namespace zov::video
{
class IImage;
class IVideoDriver;
class SMaterial;
} // namespace zov::video

namespace zov::scene
{
class SMesh;

class CGeometryCreator
{
public:
	// Segment counts below 2 become 2; counts whose vertices would not fit
	// 16-bit indices are cut down.
	static SMesh* createSphereMesh(f32 radius, u32 polyCountX, u32 polyCountY);
	static SMesh* createCylinderMesh(f32 radius, f32 length, u32 tesselation, const video::SColor& color,
	                                 bool closeTop, f32 oblique = 0.f);
	static SMesh* createConeMesh(f32 radius, f32 length, u32 tesselation, const video::SColor& colorTop,
	                             const video::SColor& colorBottom, f32 oblique = 0.f);
	static SMesh* createArrowMesh(u32 tesselationCylinder, u32 tesselationCone, f32 height,
	                              f32 cylinderHeight, f32 width0, f32 width1, video::SColor vtxColor0,
	                              video::SColor vtxColor1);

	// Null (with a log line) for a tile count of 0 or a grid too large for
	// 16-bit indices.
	static SMesh* createHillPlaneMesh(const core::dimension2d<f32>& tileSize,
	                                  const core::dimension2d<u32>& tileCount,
	                                  const video::SMaterial* material, f32 hillHeight,
	                                  const core::dimension2d<f32>& countHills,
	                                  const core::dimension2d<f32>& textureRepeatCount);
	// Null without both images, or (with a log line) for a block size that
	// cannot advance past the shared border.
	static SMesh* createTerrainMesh(video::IImage* texture, video::IImage* heightmap,
	                                const core::dimension2d<f32>& stretchSize, f32 maxHeight,
	                                video::IVideoDriver* driver,
	                                const core::dimension2d<s32>& defaultVertexBlockSize,
	                                bool debugBorders = false);
};
} // namespace zov::scene
