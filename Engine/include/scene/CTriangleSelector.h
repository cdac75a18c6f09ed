#pragma once

// Flat copy of a mesh's triangles in mesh space, handed out placed by the
// node's absolute transformation. Base of the box, octree and other selectors.
#include "core/zovArray.h"
#include "scene/ITriangleSelector.h"

namespace zov::scene
{
class IMesh;
class IMeshBuffer;
class ISceneNode;

class CTriangleSelector : public ITriangleSelector
{
public:
	// Empty selector bound to the node (not grabbed).
	explicit CTriangleSelector(const ISceneNode* node);
	// Copies the mesh's triangles; the mesh is not kept.
	CTriangleSelector(const IMesh* mesh, const ISceneNode* node);

	s32 getTriangleCount() const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::matrix4* transform = nullptr) const override;
	// The box and line forms hand out everything through the plain form.
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::aabbox3df& box, const core::matrix4* transform = nullptr) const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::line3df& line, const core::matrix4* transform = nullptr) const override;

	// Appends the triangles of one buffer: whole triangles only, groups with an
	// index past the vertex count are skipped, 32-bit lists are read as such.
	static void appendTriangles(const IMeshBuffer* buffer, core::array<core::triangle3df>& out);

protected:
	// The given transform (identity when null) times the node's absolute one.
	core::matrix4 outputMatrix(const core::matrix4* transform) const;

	const ISceneNode* SceneNode;
	core::array<core::triangle3df> Triangles;
};
} // namespace zov::scene
