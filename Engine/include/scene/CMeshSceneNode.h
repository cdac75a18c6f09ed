#pragma once

// The scene node of a static mesh: keeps copies of its buffers' materials (or
// uses the buffers' own when read-only), registers for the solid pass, the
// transparent pass or both, and draws each buffer in the pass that matches
// its material's transparency.
#include "core/zovArray.h"
#include "scene/IMeshSceneNode.h"

namespace zov::scene
{
class CMeshSceneNode : public IMeshSceneNode
{
public:
	// The mesh (may be null) is grabbed and its materials copied.
	CMeshSceneNode(IMesh* mesh, s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	               const core::quaternion& rotation = core::quaternion(),
	               const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));
	~CMeshSceneNode() override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override;
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override;
	ESCENE_NODE_TYPE getType() const override { return ESNT_MESH; }
	ISceneNode* clone() override;

	void setMesh(IMesh* mesh) override;
	IMesh* getMesh() override { return Mesh; }
	void setReadOnlyMaterials(bool readonly) override { ReadOnlyMaterials = readonly; }
	bool isReadOnlyMaterials() const override { return ReadOnlyMaterials; }

protected:
	void copyMaterials();
	// Whether the driver's renderer of the material's type is transparent.

	core::array<video::SMaterial> Materials;
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	video::SMaterial ReadOnlyMaterial;
	IMesh* Mesh = nullptr;
	s32 PassCount = 0;
	bool ReadOnlyMaterials = false;
};
} // namespace zov::scene
