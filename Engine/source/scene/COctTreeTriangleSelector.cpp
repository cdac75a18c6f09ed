/*
 * Answers which triangles of a mesh may touch a box or a line, using an octree built once in the
 * constructor from the triangles of the base class. constructOctTree moves triangles down into the
 * octants that contain them completely, and those crossing a border stay in the parent. Each
 * getTriangles call brings its query into mesh space, walks the tree from Root and writes the hits
 * through an output matrix. The result is a set of candidates and not of exact hits, limited by
 * the size of the caller's array.
 */
#include "scene/COctTreeTriangleSelector.h"

#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/ISceneNode.h"
#include "scene/SegmentBoxTest.h"

#include <cmath>
#include <cstdio>

namespace zov::scene
{
namespace
{
// NaN and infinity can come from the vertices, and neither gives a usable centre for a split.
bool isFiniteBox(const core::aabbox3df& b)
{
	return std::isfinite(b.MinEdge.X) && std::isfinite(b.MinEdge.Y) && std::isfinite(b.MinEdge.Z) &&
	       std::isfinite(b.MaxEdge.X) && std::isfinite(b.MaxEdge.Y) && std::isfinite(b.MaxEdge.Z);
}

// True if all three corners lie beyond the same face of the box, which proves that they do not
// touch. False proves nothing: for a box from 0 to 1, X values 2, 3 and 4 are rejected, but a
// triangle passing diagonally outside a corner may be kept.
bool allBelowOrAbove(const core::triangle3df& t, const core::aabbox3df& b)
{
	return (t.pointA.X < b.MinEdge.X && t.pointB.X < b.MinEdge.X && t.pointC.X < b.MinEdge.X) ||
	       (t.pointA.Y < b.MinEdge.Y && t.pointB.Y < b.MinEdge.Y && t.pointC.Y < b.MinEdge.Y) ||
	       (t.pointA.Z < b.MinEdge.Z && t.pointB.Z < b.MinEdge.Z && t.pointC.Z < b.MinEdge.Z) ||
	       (t.pointA.X > b.MaxEdge.X && t.pointB.X > b.MaxEdge.X && t.pointC.X > b.MaxEdge.X) ||
	       (t.pointA.Y > b.MaxEdge.Y && t.pointB.Y > b.MaxEdge.Y && t.pointC.Y > b.MaxEdge.Y) ||
	       (t.pointA.Z > b.MaxEdge.Z && t.pointB.Z > b.MaxEdge.Z && t.pointC.Z > b.MaxEdge.Z);
}
} // namespace

COctTreeTriangleSelector::SOctTreeNode::SOctTreeNode() : Box(-1, -1, -1, 1, 1, 1)
{
	// The destructor and the queries go through all eight entries, so unused ones must be null.
	for (auto*& c : Child)
		c = nullptr;
}

COctTreeTriangleSelector::SOctTreeNode::~SOctTreeNode()
{
	// Each node owns its children, so deleting Root frees the whole tree.
	for (auto* c : Child)
		delete c;
}

COctTreeTriangleSelector::COctTreeTriangleSelector(const IMesh* mesh, const ISceneNode* node,
                                                   s32 minimalPolysPerNode)
    : CTriangleSelector(mesh, node), MinimalPolysPerNode(minimalPolysPerNode)
{
	// constructOctTree reads the first triangle of its node, so an empty set must not get there;
	// the queries check Root for this case.
	if (Triangles.empty())
		return;
	const u32 start = os::Timer::getRealTime();
	Root = new SOctTreeNode();
	// The root gets its own copy because splitting thins out the list, while Triangles keeps the
	// full set and its count for the message.
	Root->Triangles = Triangles;
	constructOctTree(Root, nullptr);
	const u32 end = os::Timer::getRealTime();
	c8 text[128];
	std::snprintf(text, sizeof(text), "Needed %ums to create OctTreeTriangleSelector.(%d nodes, %u polys)",
	              end - start, NodeCount, Triangles.size());
	os::Printer::log(text, ELL_INFORMATION);
}

COctTreeTriangleSelector::~COctTreeTriangleSelector()
{
	delete Root;
}

// Fits the node's box around its triangles and then splits it recursively. The node must hold at
// least one triangle; parentBox is null for the root.
void COctTreeTriangleSelector::constructOctTree(SOctTreeNode* node, const core::aabbox3df* parentBox)
{
	++NodeCount;
	// Starting from a real corner keeps the default box from -1 to 1 out of the result.
	node->Box.reset(node->Triangles[0].pointA);
	for (u32 i = 0; i < node->Triangles.size(); ++i)
	{
		node->Box.addInternalPoint(node->Triangles[i].pointA);
		node->Box.addInternalPoint(node->Triangles[i].pointB);
		node->Box.addInternalPoint(node->Triangles[i].pointC);
	}
	const core::vector3df& mn = node->Box.MinEdge;
	const core::vector3df& mx = node->Box.MaxEdge;
	const bool degenerate = core::equals(mn.X, mx.X, 0.000001f) && core::equals(mn.Y, mx.Y, 0.000001f) &&
	                        core::equals(mn.Z, mx.Z, 0.000001f);
	// With a limit of 100, a node of 100 triangles stays a leaf and one of 101 is split. A
	// negative limit counts as 0.
	if (degenerate || node->Triangles.size() <= static_cast<u32>(core::max_(MinimalPolysPerNode, 0)))
		return;
	// A box that did not shrink (float precision at huge coordinates) or is not
	// finite can not be split any further: the node stays a leaf.
	if (!isFiniteBox(node->Box) || (parentBox && *parentBox == node->Box))
		return;

	const core::vector3df middle = node->Box.getCenter();
	core::vector3df edges[8];
	node->Box.getEdges(edges);
	core::array<core::triangle3df> keep;
	for (s32 ch = 0; ch < 8; ++ch)
	{
		// Each octant spans from the centre to one corner: for a box from 0 to 8 and corner
		// (8,0,8) it covers X 4 to 8, Y 0 to 4 and Z 4 to 8.
		core::aabbox3df box(middle);
		box.addInternalPoint(edges[ch]);
		auto* child = new SOctTreeNode();
		keep.clear();
		for (u32 i = 0; i < node->Triangles.size(); ++i)
		{
			// A triangle goes to the first octant that holds it entirely and leaves the list, so
			// it is stored in exactly one node and a query cannot return it twice.
			if (node->Triangles[i].isTotalInsideBox(box))
				child->Triangles.push_back(node->Triangles[i]);
			else
				keep.push_back(node->Triangles[i]);
		}
		// Must be updated before the next octant is tried, or triangles already handed to a child
		// would be offered again.
		node->Triangles = keep;
		if (child->Triangles.empty())
			delete child;
		else
		{
			node->Child[ch] = child;
			constructOctTree(child, &node->Box);
		}
	}
}

// Supplies the matrix that takes a query into mesh space. Without a scene node it returns false
// and out is not set, so callers then use the query unchanged.
bool COctTreeTriangleSelector::meshSpaceMatrix(core::matrix4& out) const
{
	if (!SceneNode)
		return false;
	out = SceneNode->getAbsoluteTransformation();
	if (!out.getDefinitelyIdentityMatrix())
	{
		core::matrix4 inverse;
		if (out.getInverse(inverse))
			out = inverse;
	}
	return true;
}

void COctTreeTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
                                            s32& outTriangleCount, const core::aabbox3df& box,
                                            const core::matrix4* transform) const
{
	// The tree is stored in mesh space, so moving the one query box is enough and no triangle has
	// to be transformed for the test.
	core::aabbox3df invbox = box;
	core::matrix4 inverse;
	if (meshSpaceMatrix(inverse))
		inverse.transformBoxEx(invbox);
	const core::matrix4 mat = outputMatrix(transform);
	s32 written = 0;
	if (Root)
		getTrianglesFromOctTree(Root, written, arraySize, invbox, mat, triangles);
	outTriangleCount = written;
}

void COctTreeTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
                                            s32& outTriangleCount, const core::line3df& line,
                                            const core::matrix4* transform) const
{
	core::line3df ln = line;
	core::matrix4 inverse;
	if (meshSpaceMatrix(inverse))
	{
		inverse.transformVect(ln.start);
		inverse.transformVect(ln.end);
	}
	// Built from the transformed ends, since it is compared with node boxes in mesh space.
	core::aabbox3df lineBox(ln.start);
	lineBox.addInternalPoint(ln.end);
	const core::matrix4 mat = outputMatrix(transform);
	s32 written = 0;
	if (Root)
		getTrianglesFromOctTree(Root, written, arraySize, ln, lineBox, mat, triangles);
	outTriangleCount = written;
}

void COctTreeTriangleSelector::getTrianglesFromOctTree(const SOctTreeNode* node, s32& trianglesWritten,
                                                       s32 maximumSize, const core::aabbox3df& box,
                                                       const core::matrix4& mat,
                                                       core::triangle3df* triangles) const
{
	// A node's box was fitted before its triangles were handed down, so it encloses the whole
	// subtree, and a miss here rules out all children too.
	if (!node->Box.intersectsWithBox(box))
		return;
	s32 cnt = static_cast<s32>(node->Triangles.size());
	// Cuts the copy to the room left: with 8 of 10 places used, a node of 5 triangles writes 2.
	// Once the array is full, the count is 0 for the remaining nodes.
	if (cnt + trianglesWritten > maximumSize)
		cnt = maximumSize - trianglesWritten;
	// Triangles are not tested one by one here; a node whose box meets the query contributes its
	// own list up to the limit.
	for (s32 i = 0; i < cnt; ++i)
	{
		const core::triangle3df& src = node->Triangles[i];
		core::triangle3df& dst = triangles[trianglesWritten++];
		mat.transformVect(dst.pointA, src.pointA);
		mat.transformVect(dst.pointB, src.pointB);
		mat.transformVect(dst.pointC, src.pointC);
	}
	for (const SOctTreeNode* child : node->Child)
		if (child)
			getTrianglesFromOctTree(child, trianglesWritten, maximumSize, box, mat, triangles);
}

void COctTreeTriangleSelector::getTrianglesFromOctTree(const SOctTreeNode* node, s32& trianglesWritten,
                                                       s32 maximumSize, const core::line3df& line,
                                                       const core::aabbox3df& lineBox,
                                                       const core::matrix4& mat,
                                                       core::triangle3df* triangles) const
{
	// The comparison of boxes is cheap and comes first; the segment test then drops nodes that lie
	// within the line's box but away from the line itself.
	if (!node->Box.intersectsWithBox(lineBox) || !segmentMeetsBox(node->Box, line))
		return;
	s32 cnt = static_cast<s32>(node->Triangles.size());
	if (cnt + trianglesWritten > maximumSize)
		cnt = maximumSize - trianglesWritten;
	for (s32 i = 0; i < cnt; ++i)
	{
		const core::triangle3df& src = node->Triangles[i];
		// Large nodes near the root hold triangles from far apart, so each one is compared with
		// the line's box before it is written.
		if (allBelowOrAbove(src, lineBox))
			continue;
		core::triangle3df& dst = triangles[trianglesWritten++];
		mat.transformVect(dst.pointA, src.pointA);
		mat.transformVect(dst.pointB, src.pointB);
		mat.transformVect(dst.pointC, src.pointC);
	}
	for (const SOctTreeNode* child : node->Child)
		if (child)
			getTrianglesFromOctTree(child, trianglesWritten, maximumSize, line, lineBox, mat, triangles);
}
} // namespace zov::scene
