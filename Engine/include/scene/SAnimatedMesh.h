#pragma once

// Simple animated mesh: a list of frame meshes (one reference held on each).
// The scene manager wraps procedural and single-frame meshes in it.
#include "core/zovArray.h"
#include "scene/IAnimatedMesh.h"

namespace zov::scene
{
class SAnimatedMesh : public IAnimatedMesh
{
public:
	SAnimatedMesh() = default;
	// Grabs a non-null mesh as the only frame and takes its box.
	explicit SAnimatedMesh(IMesh* mesh, E_ANIMATED_MESH_TYPE type = EAMT_UNKNOWN);
	// Drops every frame once.
	~SAnimatedMesh() override;

	u32 getMeshBufferCount() const override;
	IMeshBuffer* getMeshBuffer(u32 nr) const override;
	IMeshBuffer* getMeshBuffer(const video::SMaterial& material) const override;
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	void setBoundingBox(const core::aabbox3df& box) override { Box = box; }
	// Forwarded to every frame.
	void setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue) override;

	u32 getFrameCount() const override { return Meshes.size(); }
	// Only the frame is read; null without frames.
	IMesh* getMesh(s32 frame, s32 detailLevel = 255, s32 startFrameLoop = -1, s32 endFrameLoop = -1) override;
	E_ANIMATED_MESH_TYPE getMeshType() const override { return Type; }

	// Grabs and appends a frame; null is ignored.
	void addMesh(IMesh* mesh);
	// Frame 0's box extended by the others'; the zero box without frames.
	void recalculateBoundingBox();

	core::aabbox3df Box = core::aabbox3df(0, 0, 0, 0, 0, 0);
	core::array<IMesh*> Meshes;
	E_ANIMATED_MESH_TYPE Type = EAMT_UNKNOWN;
};
} // namespace zov::scene
