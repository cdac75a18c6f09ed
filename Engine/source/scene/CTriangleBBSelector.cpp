/*
 * Offers the node's bounding box as twelve triangles, built anew on each query, so a changed box
 * or a moved node needs no update call.
 */
#include "scene/CTriangleBBSelector.h"

#include "scene/ISceneNode.h"

namespace zov::scene
{
CTriangleBBSelector::CTriangleBBSelector(const ISceneNode* node) : CTriangleSelector(node)
{
	// These entries are not filled here; they make the inherited getTriangleCount report 12.
	Triangles.set_used(12);
}

void CTriangleBBSelector::getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                       const core::matrix4* transform) const
{
	if (!SceneNode)
	{
		outTriangleCount = 0;
		return;
	}
	// Two rows per box face, each value an index into edges. A smaller array gets the leading
	// rows: room for 5 gives two full faces and half of the third.
	static constexpr u8 corners[12][3] = {{3, 0, 2}, {3, 1, 0}, {3, 2, 7}, {7, 2, 6}, {7, 6, 4}, {5, 7, 4},
	                                      {5, 4, 0}, {5, 0, 1}, {1, 3, 7}, {1, 7, 5}, {0, 6, 2}, {0, 4, 6}};
	core::vector3df edges[8];
	SceneNode->getBoundingBox().getEdges(edges);
	s32 cnt = arraySize < 12 ? arraySize : 12;
	if (cnt < 0)
		cnt = 0;
	const core::matrix4 mat = outputMatrix(transform);
	for (s32 i = 0; i < cnt; ++i)
	{
		mat.transformVect(triangles[i].pointA, edges[corners[i][0]]);
		mat.transformVect(triangles[i].pointB, edges[corners[i][1]]);
		mat.transformVect(triangles[i].pointC, edges[corners[i][2]]);
	}
	outTriangleCount = cnt;
}
} // namespace zov::scene
