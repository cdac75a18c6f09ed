#pragma once

// A textured dome of radius 1000 (centre raised by 50) built once from two
// resolutions, drawn in the sky pass around the active camera's position so
// that it seems infinitely far away. Not drawn under an orthogonal camera.
#include "scene/CMeshBuffer.h"
#include "scene/ISceneNode.h"

namespace zov::scene
{
class CSkyDomeSceneNode : public ISceneNode
{
public:
	// Detached. Both resolutions must be at least 1 and (H + 1)(V + 1) at most
	// 65536; otherwise the dome is left empty and the fault logged.
	CSkyDomeSceneNode(video::ITexture* texture, u32 horiRes, u32 vertRes, f64 texturePercentage,
	                  f64 spherePercentage, s32 id = -1);
	~CSkyDomeSceneNode() override;

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return Buffer->BoundingBox; }
	video::SMaterial* getMaterial(u32) override { return &Buffer->Material; }
	u32 getMaterialCount() const override { return 1; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_SKY_BOX; }

	const SMeshBuffer* getBuffer() const { return Buffer; }

private:
	void buildDome(u32 horiRes, u32 vertRes, f64 texturePercentage, f64 spherePercentage);

	SMeshBuffer* Buffer;
};
} // namespace zov::scene
