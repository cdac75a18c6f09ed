/*
 * The constructor copies the triangle indices of each mesh chunk into a root node, which splits
 * them recursively among up to eight children per node and keeps the triangles that fit wholly in
 * no child. After that the tree stays fixed, and gatherPolys walks it for a frustum, appending the
 * indices of the accepted nodes to one output list per chunk. Position i means the same chunk in
 * the input, in a node's lists and in the output. Vertices are not stored, so gathered indices
 * refer to the caller's vertex arrays. Call gatherPolys before reading getIndexData; each call
 * overwrites the previous result.
 */
#pragma once

// Sorts the triangles of a set of mesh chunks (one per material) into a tree of
// boxes, so that each frame only the triangles of boxes a view frustum does not
// reject are gathered for drawing. T is the vertex record (position first).
#include "core/aabbox3d.h"
#include "core/zovArray.h"
#include "scene/SViewFrustum.h"

#include <cmath>

namespace zov
{
// The tree reads nothing of T but its member Pos.
template <class T>
class OctTree
{
public:
	struct SMeshChunk
	{
		core::array<T> Vertices;
		core::array<u16> Indices;
		s32 MaterialId = 0;
	};

	struct SIndexChunk
	{
		core::array<u16> Indices;
		s32 MaterialId = 0;
	};

	struct SIndexData
	{
		u16* Indices = nullptr;
		s32 CurrentSize = 0;
		// The chunk's full index count, which is also the allocated length of Indices.
		s32 MaxSize = 0;
	};

	class OctTreeNode
	{
	public:
		// Takes ownership of the index chunks.
		OctTreeNode(u32& nodeCount, u32 currentdepth, const core::array<SMeshChunk>& allmeshdata,
		            core::array<SIndexChunk>* indices, s32 minimalPolysPerNode,
		            const core::aabbox3df* parentBox)
		    : Box(-1, -1, -1, 1, 1, 1), IndexChunks(nullptr), Depth(currentdepth + 1)
		{
			++nodeCount;
			// Cleared before the early return below, because the destructor and the tree walks
			// look at all eight entries.
			for (OctTreeNode*& c : Children)
				c = nullptr;

			bool found = false;
			u32 totalPrimitives = 0;
			for (u32 i = 0; indices && i < indices->size(); ++i)
			{
				const core::array<u16>& ix = (*indices)[i].Indices;
				if (ix.empty())
					continue;
				if (!found)
				{
					// Starting from a real vertex keeps the placeholder box of -1 to 1 from
					// enlarging the result.
					Box.reset(positionOf(allmeshdata, i, ix[0]));
					found = true;
				}
				totalPrimitives += ix.size();
				for (u32 j = 0; j < ix.size(); ++j)
					Box.addInternalPoint(positionOf(allmeshdata, i, ix[j]));
			}
			if (!found)
			{
				// Without indices the node stays a leaf with null IndexChunks and the placeholder
				// box.
				delete indices;
				return;
			}

			const core::vector3df& mn = Box.MinEdge;
			const core::vector3df& mx = Box.MaxEdge;
			const bool degenerate = core::equals(mn.X, mx.X, 0.000001f) &&
			                        core::equals(mn.Y, mx.Y, 0.000001f) &&
			                        core::equals(mn.Z, mx.Z, 0.000001f);
			// A box that is not finite or did not shrink below its parent's (float
			// precision at huge coordinates) cannot be split any further.
			const bool splittable = isFinite(Box) && !(parentBox && *parentBox == Box);
			// The limit is compared with the number of indices, not triangles: at 128, a node of
			// 42 triangles (126 indices) stays whole and one of 43 (129) is split.
			if (minimalPolysPerNode < static_cast<s32>(totalPrimitives) && !degenerate && splittable)
			{
				const core::vector3df middle = Box.getCenter();
				core::vector3df edges[8];
				Box.getEdges(edges);
				for (u32 ch = 0; ch < 8; ++ch)
				{
					// Spans from the centre to one corner: for a box from 0 to 8 on each axis, the
					// corner (8, 8, 8) gives a child box from 4 to 8.
					core::aabbox3df childBox(middle);
					childBox.addInternalPoint(edges[ch]);
					auto* cindexChunks = new core::array<SIndexChunk>();
					cindexChunks->reallocate(allmeshdata.size());
					bool added = false;
					for (u32 i = 0; i < allmeshdata.size(); ++i)
					{
						SIndexChunk empty;
						empty.MaterialId = allmeshdata[i].MaterialId;
						// Added even if it stays empty, so that position i keeps naming the same
						// chunk in the child.
						cindexChunks->push_back(empty);
						core::array<u16>& ix = (*indices)[i].Indices;
						core::array<u16> keep;
						for (u32 t = 0; t + 2 < ix.size(); t += 3)
						{
							if (childBox.isPointInside(positionOf(allmeshdata, i, ix[t])) &&
							    childBox.isPointInside(positionOf(allmeshdata, i, ix[t + 1])) &&
							    childBox.isPointInside(positionOf(allmeshdata, i, ix[t + 2])))
							{
								(*cindexChunks)[i].Indices.push_back(ix[t]);
								(*cindexChunks)[i].Indices.push_back(ix[t + 1]);
								(*cindexChunks)[i].Indices.push_back(ix[t + 2]);
								added = true;
							}
							else
							{
								keep.push_back(ix[t]);
								keep.push_back(ix[t + 1]);
								keep.push_back(ix[t + 2]);
							}
						}
						// Since ix refers to this node's own list, triangles taken by this child
						// are gone before the next one is tested. Each triangle therefore ends up
						// in exactly one node.
						ix = keep;
					}
					if (added)
						Children[ch] = new OctTreeNode(nodeCount, Depth, allmeshdata, cindexChunks,
						                               minimalPolysPerNode, &Box);
					else
						delete cindexChunks;
				}
			}
			// What is left are triangles that no child box holds entirely, or all of them if the
			// node was not split.
			IndexChunks = indices;
		}

		~OctTreeNode()
		{
			delete IndexChunks;
			for (OctTreeNode* c : Children)
				delete c;
		}

		// Rejects the node and its whole subtree when all eight corners lie in front of a single
		// plane. This is sound because Box was measured before any triangles moved to the
		// children. The test is coarse: a box outside the frustum can still pass if no one plane
		// excludes it, and triangles are not tested singly.
		void getPolys(const scene::SViewFrustum& frustum, SIndexData* idxdata) const
		{
			core::vector3df edges[8];
			Box.getEdges(edges);
			for (u32 i = 0; i < scene::SViewFrustum::VF_PLANE_COUNT; ++i)
			{
				bool boxInFrustum = false;
				for (const core::vector3df& e : edges)
				{
					if (frustum.planes[i].getDistanceTo(e) <= 0.000001f)
					{
						boxInFrustum = true;
						break;
					}
				}
				if (!boxInFrustum)
					return;
			}
			if (IndexChunks)
			{
				for (u32 i = 0; i < IndexChunks->size(); ++i)
				{
					const core::array<u16>& ix = (*IndexChunks)[i].Indices;
					const u32 cnt = ix.size();
					// Needs no bounds check: every index is stored in one node only, so a walk
					// that starts with CurrentSize at 0 cannot exceed MaxSize.
					for (u32 k = 0; k < cnt; ++k)
						idxdata[i].Indices[idxdata[i].CurrentSize + static_cast<s32>(k)] = ix[k];
					idxdata[i].CurrentSize += static_cast<s32>(cnt);
				}
			}
			for (OctTreeNode* c : Children)
				if (c)
					c->getPolys(frustum, idxdata);
		}

		// Appends a parent before its children. The pointers lead into the nodes and are valid
		// only while the tree exists.
		void getBoundingBoxes(const core::aabbox3df& box, core::array<const core::aabbox3df*>& outBoxes) const
		{
			if (!Box.intersectsWithBox(box))
				return;
			outBoxes.push_back(&Box);
			for (OctTreeNode* c : Children)
				if (c)
					c->getBoundingBoxes(box, outBoxes);
		}

		const core::aabbox3df& getBox() const { return Box; }
		// The index must be below 8; the answer is null where no triangle fell into that child.
		const OctTreeNode* getChild(u32 i) const { return Children[i]; }
		const core::array<SIndexChunk>* getIndexChunks() const { return IndexChunks; }

	private:
		static const core::vector3df& positionOf(const core::array<SMeshChunk>& meshes, u32 chunk, u16 index)
		{
			return meshes[chunk].Vertices[index].Pos;
		}
		static bool isFinite(const core::aabbox3df& b)
		{
			return std::isfinite(b.MinEdge.X) && std::isfinite(b.MinEdge.Y) && std::isfinite(b.MinEdge.Z) &&
			       std::isfinite(b.MaxEdge.X) && std::isfinite(b.MaxEdge.Y) && std::isfinite(b.MaxEdge.Z);
		}

		core::aabbox3df Box;
		core::array<SIndexChunk>* IndexChunks;
		OctTreeNode* Children[8];
		// 1 for the root, 2 for its children and so on.
		u32 Depth;
	};

	// The chunks are read during construction only; every index must name a
	// vertex of its chunk and every count must be a multiple of three.
	OctTree(const core::array<SMeshChunk>& meshes, s32 minimalPolysPerNode = 128)
	    : IndexData(nullptr), IndexDataCount(meshes.size()), NodeCount(0)
	{
		IndexData = new SIndexData[IndexDataCount];
		auto* indexChunks = new core::array<SIndexChunk>();
		indexChunks->reallocate(meshes.size());
		for (u32 i = 0; i < meshes.size(); ++i)
		{
			IndexData[i].CurrentSize = 0;
			IndexData[i].MaxSize = static_cast<s32>(meshes[i].Indices.size());
			IndexData[i].Indices = new u16[meshes[i].Indices.size() ? meshes[i].Indices.size() : 1];
			SIndexChunk chunk;
			chunk.MaterialId = meshes[i].MaterialId;
			// A copy, because building the nodes cuts these lists down.
			chunk.Indices = meshes[i].Indices;
			indexChunks->push_back(chunk);
		}
		// The root takes over indexChunks. NodeCount must already be 0 here, as every node
		// constructed raises it through the reference.
		Root = new OctTreeNode(NodeCount, 0, meshes, indexChunks, minimalPolysPerNode, nullptr);
	}

	~OctTree()
	{
		for (u32 i = 0; i < IndexDataCount; ++i)
			delete[] IndexData[i].Indices;
		delete[] IndexData;
		delete Root;
	}

	void gatherPolys(const scene::SViewFrustum& frustum)
	{
		// The nodes append at CurrentSize, so leftovers of the last call would otherwise remain
		// and overrun the lists.
		for (u32 i = 0; i < IndexDataCount; ++i)
			IndexData[i].CurrentSize = 0;
		Root->getPolys(frustum, IndexData);
	}

	const SIndexData* getIndexData() const { return IndexData; }
	u32 getIndexDataCount() const { return IndexDataCount; }
	u32 getNodeCount() const { return NodeCount; }
	const OctTreeNode* getRoot() const { return Root; }

	void getBoundingBoxes(const core::aabbox3df& box, core::array<const core::aabbox3df*>& outBoxes) const
	{
		Root->getBoundingBoxes(box, outBoxes);
	}

private:
	OctTreeNode* Root;
	SIndexData* IndexData;
	u32 IndexDataCount;
	u32 NodeCount;
};
} // namespace zov
