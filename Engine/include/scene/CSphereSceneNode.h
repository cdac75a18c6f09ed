#pragma once

// A sphere of a radius and two poly counts, made by the geometry creator and
// drawn in the automatic pass; it draws only for the render data it registers.
#include "scene/IMeshSceneNode.h"

namespace zov::scene
{
class CSphereSceneNode : public IMeshSceneNode
{
public:
	// Detached; the parent and manager arguments are not used. The rotation is Euler radians.
	CSphereSceneNode(f32 radius, u32 polyCountX, u32 polyCountY, ISceneNode* parent, ISceneManager* manager,
	                 s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	                 const core::vector3df& rotation = core::vector3df(0, 0, 0),
	                 const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f));
	~CSphereSceneNode() override;

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	void OnRegisterSceneNode() override;
	// Sets the world transform; draws only when renderData is not null.
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override;
	// Material 0 is the first buffer's; others are the base's (none).
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override { return 1; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_SPHERE; }
	ISceneNode* clone() override;

	void setMesh(IMesh*) override {}
	IMesh* getMesh() override { return Mesh; }
	void setReadOnlyMaterials(bool) override {}
	bool isReadOnlyMaterials() const override { return false; }

	f32 getRadius() const { return Radius; }
	u32 getPolyCountX() const { return PolyCountX; }
	u32 getPolyCountY() const { return PolyCountY; }

private:
	IMesh* Mesh = nullptr;
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
	f32 Radius;
	u32 PolyCountX;
	u32 PolyCountY;
};
} // namespace zov::scene
