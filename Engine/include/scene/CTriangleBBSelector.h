#pragma once

// Stands in for a node's geometry with the twelve triangles of its bounding
// box, rebuilt from the box at every query.
#include "scene/CTriangleSelector.h"

namespace zov::scene
{
class CTriangleBBSelector : public CTriangleSelector
{
public:
	explicit CTriangleBBSelector(const ISceneNode* node);

	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::matrix4* transform = nullptr) const override;
	using CTriangleSelector::getTriangles;
};
} // namespace zov::scene
