#pragma once

// Draws one static mesh through an octree: the mesh is copied into chunks (one
// per buffer) once, and each frame only the triangles of boxes that the
// camera's frustum does not reject are drawn.
#include "scene/ISceneNode.h"
#include "scene/OctTree.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

namespace zov::scene
{
class IMesh;

class COctTreeSceneNode : public ISceneNode
{
public:
	COctTreeSceneNode(s32 id, s32 minimalPolysPerNode = 512);
	~COctTreeSceneNode() override;

	// Builds chunks, materials and tree from the mesh; false for null.
	bool createTree(IMesh* mesh);
	void deleteTree();

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	video::SMaterial* getMaterial(u32 i) override;
	u32 getMaterialCount() const override { return Materials.size(); }
	ESCENE_NODE_TYPE getType() const override { return ESNT_OCT_TREE; }

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;

	s32 getVertexType() const { return VertexType; }
	u32 getNodeCount() const;
	s32 getMinimalPolysPerNode() const { return MinimalPolysPerNode; }

private:
	template <class T>
	u32 buildChunks(IMesh* mesh, core::array<typename OctTree<T>::SMeshChunk>& chunks);
	template <class T>
	void renderTree(OctTree<T>* tree, core::array<typename OctTree<T>::SMeshChunk>& chunks, bool transparent,
	                const SViewFrustum& frustum);

	core::aabbox3df Box;
	core::array<OctTree<video::S3DVertex>::SMeshChunk> StandardChunks;
	core::array<OctTree<video::S3DVertex2TCoords>::SMeshChunk> TwoTCoordsChunks;
	core::array<OctTree<video::S3DVertexTangents>::SMeshChunk> TangentChunks;
	OctTree<video::S3DVertex>* StandardTree = nullptr;
	OctTree<video::S3DVertex2TCoords>* TwoTCoordsTree = nullptr;
	OctTree<video::S3DVertexTangents>* TangentTree = nullptr;
	s32 VertexType = -1;
	core::array<video::SMaterial> Materials;
	core::stringc MeshName;
	s32 MinimalPolysPerNode;
	s32 RenderCount = 0;
};
} // namespace zov::scene
