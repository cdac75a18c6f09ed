#pragma once

// Hands out a terrain's triangles patch by patch, copied once at a chosen
// level of detail, so that queries can skip whole patches by their boxes.
#include "core/zovArray.h"
#include "scene/ITriangleSelector.h"

namespace zov::scene
{
class ITerrainSceneNode;

class CTerrainTriangleSelector : public ITriangleSelector
{
public:
	CTerrainTriangleSelector(ITerrainSceneNode* node, s32 LOD);

	s32 getTriangleCount() const override { return TrianglePatches.TotalTriangles; }
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::matrix4* transform = nullptr) const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::aabbox3df& box, const core::matrix4* transform = nullptr) const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::line3df& line, const core::matrix4* transform = nullptr) const override;

	// Rebuilds every patch record; LOD -1 takes each patch at its current level.
	void setTriangleData(ITerrainSceneNode* node, s32 LOD);

private:
	struct SGeoMipMapTrianglePatch
	{
		core::array<core::triangle3df> Triangles;
		s32 NumTriangles = 0;
		core::aabbox3df Box;
	};

	struct SGeoMipMapTrianglePatches
	{
		core::array<SGeoMipMapTrianglePatch> TrianglePatchArray;
		s32 NumPatches = 0;
		s32 TotalTriangles = 0;
	};

	// mode 0: every patch; 1: patches meeting the box; 2: patches the segment meets.
	void collect(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount, s32 mode,
	             const core::aabbox3df* box, const core::line3df* line, const core::matrix4* transform) const;

	[[maybe_unused]] ITerrainSceneNode* SceneNode;
	SGeoMipMapTrianglePatches TrianglePatches;
};
} // namespace zov::scene
