#pragma once

// A height field cut into square patches that are each drawn at their own
// level of detail.
#include "core/zovArray.h"
#include "scene/ISceneNode.h"
#include "video/SColor.h"

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::scene
{
class IDynamicMeshBuffer;
class IMeshBuffer;
class IMesh;

// Vertices per patch side.
enum E_TERRAIN_PATCH_SIZE
{
	ETPS_9 = 9,
	ETPS_17 = 17,
	ETPS_33 = 33,
	ETPS_65 = 65,
	ETPS_129 = 129
};

class ITerrainSceneNode : public ISceneNode
{
public:
	using ISceneNode::getBoundingBox;
	using ISceneNode::ISceneNode;

	// The box of one patch (the terrain's box for coordinates naming none).
	virtual const core::aabbox3df& getBoundingBox(s32 patchX, s32 patchZ) const = 0;
	virtual u32 getIndexCount() const = 0;
	virtual IMesh* getMesh() = 0;
	virtual IMeshBuffer* getRenderBuffer() = 0;
	// Fills a caller's empty buffer with the loaded grid at one level of detail.
	virtual void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const = 0;
	// The indices of one patch; -1 for bad arguments, -2 for a hidden patch.
	virtual s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ, s32 LOD = 0) = 0;
	virtual s32 getCurrentLODOfPatches(core::array<s32>& LODs) const = 0;
	// Ignored for coordinates naming no patch or a level outside -1 .. LOD count - 1.
	virtual void setLODOfPatch(s32 patchX, s32 patchZ, s32 LOD = 0) = 0;
	virtual const core::vector3df& getTerrainCenter() const = 0;
	virtual f32 getHeight(f32 x, f32 y) const = 0;
	virtual void setCameraMovementDelta(f32 delta) = 0;
	virtual void setCameraRotationDelta(f32 delta) = 0;
	virtual void setDynamicSelectorUpdate(bool bVal) = 0;
	virtual bool overrideLODDistance(s32 LOD, f64 newDistance) = 0;
	virtual void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) = 0;
	virtual bool loadHeightMap(io::IReadFile* file,
	                           video::SColor vertexColor = video::SColor(255, 255, 255, 255),
	                           s32 smoothFactor = 0) = 0;
	virtual bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel = 16,
	                              video::SColor vertexColor = video::SColor(255, 255, 255, 255),
	                              s32 smoothFactor = 0) = 0;
};
} // namespace zov::scene
