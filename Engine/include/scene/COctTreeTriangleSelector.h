#pragma once

// Mesh triangle selector whose box and line queries walk an octree of the
// triangles, built once at construction, to skip whole regions.
#include "scene/CTriangleSelector.h"

namespace zov::scene
{
class COctTreeTriangleSelector : public CTriangleSelector
{
public:
	COctTreeTriangleSelector(const IMesh* mesh, const ISceneNode* node, s32 minimalPolysPerNode);
	~COctTreeTriangleSelector() override;

	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::aabbox3df& box, const core::matrix4* transform = nullptr) const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::line3df& line, const core::matrix4* transform = nullptr) const override;
	using CTriangleSelector::getTriangles;

	s32 getNodeCount() const { return NodeCount; }

	struct SOctTreeNode
	{
		SOctTreeNode();
		~SOctTreeNode();
		core::array<core::triangle3df> Triangles;
		SOctTreeNode* Child[8];
		core::aabbox3df Box;
	};

	const SOctTreeNode* getRoot() const { return Root; }

private:
	void constructOctTree(SOctTreeNode* node, const core::aabbox3df* parentBox);
	void getTrianglesFromOctTree(const SOctTreeNode* node, s32& trianglesWritten, s32 maximumSize,
	                             const core::aabbox3df& box, const core::matrix4& mat,
	                             core::triangle3df* triangles) const;
	void getTrianglesFromOctTree(const SOctTreeNode* node, s32& trianglesWritten, s32 maximumSize,
	                             const core::line3df& line, const core::aabbox3df& lineBox,
	                             const core::matrix4& mat, core::triangle3df* triangles) const;
	// Query shapes are brought into mesh space by the node's inverse transform.
	bool meshSpaceMatrix(core::matrix4& out) const;

	SOctTreeNode* Root = nullptr;
	s32 NodeCount = 0;
	s32 MinimalPolysPerNode;
};
} // namespace zov::scene
