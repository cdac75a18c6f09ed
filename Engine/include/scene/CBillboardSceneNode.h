#pragma once

// One textured quad that faces the active camera: each render rebuilds its
// four corners in world space from the camera's position, target and up
// vector, turned by the node's own rotation, and draws them under the
// identity world transform.
#include "scene/IBillboardSceneNode.h"
#include "video/S3DVertex.h"

namespace zov::scene
{
class CBillboardSceneNode : public IBillboardSceneNode
{
public:
	// Detached, identity rotation, default material.
	CBillboardSceneNode(s32 id, const core::vector3df& position, const core::dimension2d<f32>& size,
	                    video::SColor colorTop = video::SColor(0xFFFFFFFF),
	                    video::SColor colorBottom = video::SColor(0xFFFFFFFF));

	void OnRegisterSceneNode() override;
	// Updates the vertices; draws only when renderData is not null.
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return BBox; }
	video::SMaterial* getMaterial(u32) override { return &Material; }
	u32 getMaterialCount() const override { return 1; }
	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	ESCENE_NODE_TYPE getType() const override { return ESNT_BILLBOARD; }
	ISceneNode* clone() override;

	// A zero width or height is stored as 1.
	void setSize(const core::dimension2d<f32>& size) override;
	const core::dimension2d<f32>& getSize() const override { return Size; }
	void setColor(const video::SColor& overallColor) override;
	void setColor(const video::SColor& topColor, const video::SColor& bottomColor) override;
	void getColor(video::SColor& topColor, video::SColor& bottomColor) const override;

	const video::S3DVertex* getVertices() const { return Vertices; }

private:
	core::dimension2d<f32> Size;
	core::aabbox3df BBox;
	video::SMaterial Material;
	video::S3DVertex Vertices[4];
	// Wound to face the camera, which back-face culling keeps.
	u16 Indices[6] = {0, 2, 1, 0, 3, 2};
};
} // namespace zov::scene
