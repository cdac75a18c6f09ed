#pragma once

// A dynamic light placed by its node: point and spot lights take the node's
// position, spot and directional lights its rotation. The radius also sets
// the box by which the light is culled.
#include "scene/ILightSceneNode.h"

namespace zov::scene
{
class CLightSceneNode : public ILightSceneNode
{
public:
	CLightSceneNode(s32 id, const core::vector3df& position, video::SColorf color, f32 radius);

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	// Follows the node's transformation, then registers for the light pass.
	void OnRegisterSceneNode() override;
	// Debug shape when asked for, then adds the light to the driver.
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return BBox; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_LIGHT; }

	void setLightData(const video::SLight& light) override { LightData = light; }
	const video::SLight& getLightData() const override { return LightData; }
	video::SLight& getLightData() override { return LightData; }

	using ISceneNode::clone;
	// An unattached copy with the caller's one reference; the arguments are not used.
	virtual ISceneNode* clone(ISceneNode* newParent, ISceneManager* newManager);

private:
	void doLightRecalc();

	video::SLight LightData;
	core::aabbox3df BBox = core::aabbox3df(-1, -1, -1, 1, 1, 1);
};
} // namespace zov::scene
