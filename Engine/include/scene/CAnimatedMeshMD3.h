#pragma once

// A vertex-animated MD3 model: interpolates positions and normals linearly
// and tag rotations spherically between stored frames, and reuses the result
// while frame and loop stay the same. Files whose counts or offsets point
// outside the file are refused.
#include "scene/CMeshBuffer.h"
#include "scene/IAnimatedMeshMD3.h"
#include "scene/SMesh.h"

namespace zov::io
{
class IReadFile;
}

namespace zov::scene
{
class CAnimatedMeshMD3 : public IAnimatedMeshMD3
{
public:
	CAnimatedMeshMD3();
	~CAnimatedMeshMD3() override;

	// True when the file was read; false (with a log line) otherwise.
	bool loadModelFile(u32 modelIndex, io::IReadFile* file);

	u32 getMeshBufferCount() const override { return 0; }
	IMeshBuffer* getMeshBuffer(u32) const override { return nullptr; }
	IMeshBuffer* getMeshBuffer(const video::SMaterial&) const override { return nullptr; }
	const core::aabbox3df& getBoundingBox() const override { return MeshIPol.getBoundingBox(); }
	void setBoundingBox(const core::aabbox3df&) override {}
	void setMaterialFlag(video::E_MATERIAL_FLAG, bool) override {}

	u32 getFrameCount() const override;
	IMesh* getMesh(s32 frame, s32 detailLevel = 255, s32 startFrameLoop = -1, s32 endFrameLoop = -1) override;
	E_ANIMATED_MESH_TYPE getMeshType() const override { return EAMT_MD3; }

	// Shifts above 30 are cut to 30.
	void setInterpolationShift(u32 shift, u32 loopMode) override;
	SMD3QuaterionTagList* getTagList(s32 frame, s32 detailLevel, s32 startFrameLoop,
	                                 s32 endFrameLoop) override;
	SMD3Mesh* getOriginalMesh() override { return Mesh; }

private:
	SMeshBuffer* createMeshBuffer(const SMD3MeshBuffer* source);
	void buildVertexArray(u32 frameA, u32 frameB, f32 interpolate, const SMD3MeshBuffer* source,
	                      SMeshBuffer* dest);
	void buildTagArray(u32 frameA, u32 frameB, f32 interpolate);

	SMD3Mesh* Mesh;
	u32 IPolShift = 0;
	u32 LoopMode = 0;
	s32 CacheFrame = -1;
	s32 CacheStart = -1;
	s32 CacheEnd = -1;
	SMesh MeshIPol;
	SMD3QuaterionTagList TagListIPol;
};
} // namespace zov::scene
