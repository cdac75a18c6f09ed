/*
 * Declares a node that holds its height grid twice, once as loaded in Mesh and once placed in
 * RenderBuffer, so placement can be changed without losing the source heights. Position, rotation
 * and scale live in this class's own members, which the overridden getters return. TerrainData
 * describes the grid and points to its patches, whose levels decide which indices are drawn. The
 * inline getters compute nothing: they answer with whatever the last load, placement or index step
 * stored.
 */
#pragma once

// Terrain node: a square height grid loaded from an image or raw samples, kept
// as loaded in its own mesh and placed into world space in a render buffer,
// cut into patches whose levels of detail follow the camera's distance.
#include "scene/ITerrainSceneNode.h"
#include "scene/SMesh.h"

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::scene
{
class CDynamicMeshBuffer;

class CTerrainSceneNode : public ITerrainSceneNode
{
public:
	// The patch size is a plain number: values outside E_TERRAIN_PATCH_SIZE make loading fail.
	CTerrainSceneNode(io::IFileSystem* fs, s32 id, s32 maxLOD = 4, s32 patchSize = ETPS_17,
	                  const core::vector3df& position = core::vector3df(0.0f, 0.0f, 0.0f),
	                  const core::quaternion& rotation = core::quaternion(),
	                  const core::vector3df& scale = core::vector3df(1.0f, 1.0f, 1.0f));
	~CTerrainSceneNode() override;

	bool loadHeightMap(io::IReadFile* file, video::SColor vertexColor = video::SColor(255, 255, 255, 255),
	                   s32 smoothFactor = 0) override;
	bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel = 16,
	                      video::SColor vertexColor = video::SColor(255, 255, 255, 255),
	                      s32 smoothFactor = 0) override;

	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override;
	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return TerrainBox; }
	// Returns a reference, so even patch numbers outside the grid need a box that outlives the
	// call.
	const core::aabbox3df& getBoundingBox(s32 patchX, s32 patchZ) const override;
	// RenderIndexCount is signed and starts at 0; it must not go negative, since -1 would be
	// reported here as 4294967295.
	u32 getIndexCount() const override { return static_cast<u32>(RenderIndexCount); }
	// The mesh is a member of the node, so this pointer is valid only as long as the node lives.
	IMesh* getMesh() override { return &Mesh; }
	IMeshBuffer* getRenderBuffer() override;
	void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const override;
	s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ, s32 LOD = 0) override;
	s32 getCurrentLODOfPatches(core::array<s32>& LODs) const override;
	void setLODOfPatch(s32 patchX, s32 patchZ, s32 LOD = 0) override;
	const core::vector3df& getTerrainCenter() const override { return TerrainCenter; }
	f32 getHeight(f32 x, f32 y) const override;
	void setCameraMovementDelta(f32 delta) override { CameraMovementDelta = delta; }
	void setCameraRotationDelta(f32 delta) override { CameraRotationDelta = delta; }
	void setDynamicSelectorUpdate(bool bVal) override { DynamicSelectorUpdate = bVal; }
	bool overrideLODDistance(s32 LOD, f64 newDistance) override;
	void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) override;
	ESCENE_NODE_TYPE getType() const override { return ESNT_TERRAIN; }

	const core::vector3df& getScale() const override { return TerrainScale; }
	void setScale(const core::vector3df& scale) override;
	const core::quaternion& getRotation() const override { return TerrainRotation; }
	void setRotation(const core::quaternion& rotation) override;
	const core::vector3df& getPosition() const override { return TerrainPosition; }
	// This override hides the base class's other setPosition overloads from name lookup; the using
	// declaration below brings them back.
	void setPosition(const core::vector3df& newpos) override;
	using ISceneNode::setPosition;
	virtual void setRotationPivot(const core::vector3df& pivot);

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ISceneNode* clone() override;

	// A patch's indices depend on its level, so levels must be settled before the indices are
	// rebuilt.
	virtual void preRenderLODCalculations();
	virtual void preRenderIndicesCalculations();

	s32 getGridSize() const { return TerrainData.Size; }
	s32 getPatchCount() const { return TerrainData.PatchCount; }
	s32 getLODCount() const { return TerrainData.MaxLOD; }
	const core::array<f64>& getLODDistanceThresholds() const { return TerrainData.LODDistanceThreshold; }

private:
	struct SPatch
	{
		// -1 is the state before a level is set. Levels count up from 0 and give a step of 2^LOD,
		// so level 0 uses a step of 1 and level 3 a step of 8.
		s32 CurrentLOD = -1;
		core::aabbox3df BoundingBox;
		core::vector3df Center;
		// Links to neighbouring patches, null until set, so check before following one. They hold
		// addresses, so replacing the patch storage means linking again.
		SPatch* Top = nullptr;
		SPatch* Bottom = nullptr;
		SPatch* Right = nullptr;
		SPatch* Left = nullptr;
	};

	struct STerrainData
	{
		s32 Size = 0;
		core::vector3df RotationPivot;
		// PatchSize, CalcPatchSize and MaxLOD have no initialiser, so the constructor has to set
		// them before they are read.
		s32 PatchSize;
		s32 CalcPatchSize;
		s32 PatchCount = 0;
		s32 MaxLOD;
		core::aabbox3df BoundingBox;
		core::array<f64> LODDistanceThreshold;
		// Copying STerrainData copies this address, not the patches behind it.
		SPatch* Patches = nullptr;
	};

	// Steps shared by both loaders once the grid is in the loading buffer.
	bool prepareLoad(s32 gridSize);
	void finishLoad(CDynamicMeshBuffer* mb, s32 smoothFactor, u32 startTime, bool realTime);
	void clearMesh();
	// Const because the result goes into the buffer passed in, not into the node's members.
	void smoothTerrain(IDynamicMeshBuffer* mb, s32 smoothFactor) const;
	void calculateNormals(IDynamicMeshBuffer* mb) const;
	void applyTransformation();
	void calculateDistanceThresholds();
	void calculatePatchData();
	void createPatches();
	u32 getIndex(s32 PatchX, s32 PatchZ, s32 PatchIndex, u32 vX, u32 vZ) const;
	// Appends the indices of one patch at a step (2^LOD), borders snapped.
	template <class F>
	void forEachPatchIndex(s32 patchRow, s32 patchColumn, s32 LOD, F&& out) const;
	// T is the index type. 16-bit indices reach 65536 vertices, exactly a 256 x 256 grid; 257 x
	// 257 gives 66049 and needs 32 bits.
	template <class T>
	void preRenderIndicesCalculationsDirect(T* indices);
	// The array size is not checked by the language: the caller must supply 16 floats.
	void rotationMatrix(f32 m[16]) const;
	f32 loadedHeight(s32 r, s32 c) const;

	STerrainData TerrainData;
	core::vector3df TerrainPosition;
	core::quaternion TerrainRotation;
	core::vector3df TerrainScale;
	core::vector3df TerrainCenter;
	core::aabbox3df TerrainBox;
	bool PivotIsCenter = true;
	SMesh Mesh;
	CDynamicMeshBuffer* RenderBuffer;
	s32 RenderIndexCount = 0;
	bool DynamicSelectorUpdate = false;
	bool OverrideDistanceThreshold = false;
	bool ForceRecalculation = false;
	core::vector3df OldCameraPosition;
	core::vector3df OldCameraRotation;
	f32 OldCameraFOV = 0.f;
	f32 CameraMovementDelta = 10.0f;
	f32 CameraRotationDelta = 1.0f;
	// Unlike the movement and rotation deltas, this one has no setter in the class.
	f32 CameraFOVDelta = 0.1f;
	f32 TCoordScale1 = 1.0f;
	f32 TCoordScale2 = 1.0f;
	core::stringc HeightmapFile;
	io::IFileSystem* FileSystem;
};
} // namespace zov::scene
