#pragma once

// Keeps a transformation matrix and places its children by the position,
// rotation and scale split from it; draws nothing.
#include "scene/IDummyTransformationSceneNode.h"

namespace zov::scene
{
class CDummyTransformationSceneNode : public IDummyTransformationSceneNode
{
public:
	// Detached, identity matrix, culling off.
	explicit CDummyTransformationSceneNode(s32 id = -1);

	void render(void*) override {}
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	ESCENE_NODE_TYPE getType() const override { return ESNT_DUMMY_TRANSFORMATION; }
	ISceneNode* clone() override;

	core::matrix4& getRelativeTransformationMatrix() override { return RelativeTransformationMatrix; }
	void setRelativeTransformationMatrix(const core::matrix4& m) override;

private:
	core::matrix4 RelativeTransformationMatrix;
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
};
} // namespace zov::scene
