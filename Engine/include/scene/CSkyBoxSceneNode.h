#pragma once

// Six textured squares around the camera, drawn one face per render entry in
// the sky-box pass. Under an orthogonal camera the face the camera looks at
// is drawn as a full-screen image instead.
#include "scene/ISceneNode.h"
#include "video/S3DVertex.h"

namespace zov::scene
{
class CSkyBoxSceneNode : public ISceneNode
{
public:
	// Faces in the order front, left, back, right, top, bottom; textures may be null.
	CSkyBoxSceneNode(video::ITexture* top, video::ITexture* bottom, video::ITexture* left,
	                 video::ITexture* right, video::ITexture* front, video::ITexture* back, s32 id = -1);

	// Six registrations, render data 1 to 6.
	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	video::SMaterial* getMaterial(u32 i) override { return i < 6 ? &Material[i] : nullptr; }
	u32 getMaterialCount() const override { return 6; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_SKY_BOX; }

	using ISceneNode::clone;
	// An unattached copy with null textures and the same materials; the
	// arguments are not used.
	virtual ISceneNode* clone(ISceneNode* newParent, ISceneManager* newManager);

	const video::S3DVertex* getVertices() const { return Vertices; }

private:
	core::aabbox3df Box = core::aabbox3df(0, 0, 0, 0, 0, 0);
	u16 Indices[4];
	video::S3DVertex Vertices[4 * 6];
	video::SMaterial Material[6];
};
} // namespace zov::scene
