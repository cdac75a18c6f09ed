#pragma once

// An invisible grouping node given a whole transformation matrix.
#include "scene/ISceneNode.h"

namespace zov::scene
{
class IDummyTransformationSceneNode : public ISceneNode
{
public:
	explicit IDummyTransformationSceneNode(s32 id = -1) : ISceneNode(id) {}

	// The kept matrix; changing it moves nothing until it is set again.
	virtual core::matrix4& getRelativeTransformationMatrix() = 0;
	// Keeps the matrix and splits it into position, rotation and scale.
	virtual void setRelativeTransformationMatrix(const core::matrix4& m) = 0;
};
} // namespace zov::scene
