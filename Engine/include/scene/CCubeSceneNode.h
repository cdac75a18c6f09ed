#pragma once

// An axis-aligned cube of a given edge length around the node's origin, built
// from a fixed table of twelve vertices and drawn in the automatic pass.
#include "scene/IMeshSceneNode.h"
#include "scene/SMesh.h"

namespace zov::scene
{
class CCubeSceneNode : public IMeshSceneNode
{
public:
	// Detached; the rotation is Euler radians. The size is not clamped.
	CCubeSceneNode(f32 size, s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	               const core::vector3df& rotation = core::vector3df(0, 0, 0),
	               const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override;
	// The one buffer's material, whatever the index.
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override { return 1; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_CUBE; }
	ISceneNode* clone() override;

	void setMesh(IMesh*) override {}
	IMesh* getMesh() override { return &Mesh; }
	void setReadOnlyMaterials(bool) override {}
	bool isReadOnlyMaterials() const override { return false; }

	f32 getSize() const { return Size; }

private:
	// Rebuilds the vertices and the box from Size; the indices stay.
	void setSize();

	SMesh Mesh;
	f32 Size;
};
} // namespace zov::scene
