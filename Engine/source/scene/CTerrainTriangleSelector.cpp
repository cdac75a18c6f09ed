/*
 * Copies a terrain node's triangles at one level of detail into patches, each with its bounding
 * box, and hands them out on request. The query overloads all end in collect, which picks whole
 * patches by box, by line or without a test. The data is a snapshot: setTriangleData must run
 * again before queries see a changed terrain or another LOD. Results carry just the caller's
 * transform; the node's own one is not multiplied in here.
 */
#include "scene/CTerrainTriangleSelector.h"

#include "scene/CTerrainSceneNode.h"
#include "scene/IMeshBuffer.h"
#include "scene/SegmentBoxTest.h"

namespace zov::scene
{
CTerrainTriangleSelector::CTerrainTriangleSelector(ITerrainSceneNode* node, s32 LOD) : SceneNode(node)
{
	setTriangleData(node, LOD);
}

void CTerrainTriangleSelector::setTriangleData(ITerrainSceneNode* node, s32 LOD)
{
	TrianglePatches.TotalTriangles = 0;
	TrianglePatches.NumPatches = 0;
	TrianglePatches.TrianglePatchArray.clear();
	// The totals are reset before this test, so a null node or one of another type leaves an empty
	// selector whose queries return zero triangles.
	if (!node || node->getType() != ESNT_TERRAIN)
		return;
	auto* terrain = static_cast<CTerrainSceneNode*>(node);
	IMeshBuffer* rb = terrain->getRenderBuffer();
	const video::S3DVertex2TCoords* vertices =
	    static_cast<const video::S3DVertex2TCoords*>(rb->getVertices());
	const u32 vertexCount = rb->getVertexCount();
	const s32 count = terrain->getPatchCount();
	TrianglePatches.NumPatches = count * count;
	TrianglePatches.TrianglePatchArray.set_used(static_cast<u32>(count * count));

	core::array<u32> indices;
	for (s32 i = 0; i < count; ++i)
	{
		for (s32 j = 0; j < count; ++j)
		{
			SGeoMipMapTrianglePatch& patch =
			    TrianglePatches.TrianglePatchArray[static_cast<u32>(i * count + j)];
			patch.NumTriangles = 0;
			patch.Box = node->getBoundingBox(i, j);
			const s32 indexCount = node->getIndicesForPatch(indices, i, j, LOD);
			if (indexCount <= 0)
				continue;
			patch.Triangles.clear();
			patch.Triangles.reallocate(static_cast<u32>(indexCount / 3));
			// Leftover indices that do not fill a triangle are ignored: with 8 indices k takes 0
			// and 3, and the loop ends at 6.
			for (s32 k = 0; k + 2 < indexCount; k += 3)
			{
				const u32 a = indices[static_cast<u32>(k)];
				const u32 b = indices[static_cast<u32>(k + 1)];
				const u32 c = indices[static_cast<u32>(k + 2)];
				if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
					continue;
				patch.Triangles.push_back(
				    core::triangle3df(vertices[a].Pos, vertices[b].Pos, vertices[c].Pos));
				++patch.NumTriangles;
			}
			TrianglePatches.TotalTriangles += patch.NumTriangles;
		}
	}
}

void CTerrainTriangleSelector::collect(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                       s32 mode, const core::aabbox3df* box, const core::line3df* line,
                                       const core::matrix4* transform) const
{
	s32 count = TrianglePatches.TotalTriangles;
	if (count > arraySize)
		count = arraySize;
	core::matrix4 mat;
	if (transform)
		mat = *transform;
	s32 tIndex = 0;
	for (u32 i = 0; i < TrianglePatches.TrianglePatchArray.size(); ++i)
	{
		const SGeoMipMapTrianglePatch& patch = TrianglePatches.TrianglePatchArray[i];
		// A patch is copied whole or not at all, and a later, smaller one may still fit. With room
		// for 100 and patches of 60, 50 and 30 triangles, the first and third are copied and the
		// count is 90. A negative arraySize yields zero.
		if (tIndex + patch.NumTriangles > count)
			continue;
		// Box and line are compared with the stored patch boxes before the transform is applied,
		// so they must be in the same space as those boxes.
		if (mode == 1 && !patch.Box.intersectsWithBox(*box))
			continue;
		if (mode == 2 && !segmentMeetsBox(patch.Box, *line))
			continue;
		for (s32 j = 0; j < patch.NumTriangles; ++j)
		{
			const core::triangle3df& t = patch.Triangles[static_cast<u32>(j)];
			core::triangle3df& o = triangles[tIndex++];
			mat.transformVect(o.pointA, t.pointA);
			mat.transformVect(o.pointB, t.pointB);
			mat.transformVect(o.pointC, t.pointC);
		}
	}
	outTriangleCount = tIndex;
}

void CTerrainTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
                                            s32& outTriangleCount, const core::matrix4* transform) const
{
	collect(triangles, arraySize, outTriangleCount, 0, nullptr, nullptr, transform);
}

void CTerrainTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
                                            s32& outTriangleCount, const core::aabbox3df& box,
                                            const core::matrix4* transform) const
{
	collect(triangles, arraySize, outTriangleCount, 1, &box, nullptr, transform);
}

void CTerrainTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
                                            s32& outTriangleCount, const core::line3df& line,
                                            const core::matrix4* transform) const
{
	collect(triangles, arraySize, outTriangleCount, 2, nullptr, &line, transform);
}
} // namespace zov::scene
