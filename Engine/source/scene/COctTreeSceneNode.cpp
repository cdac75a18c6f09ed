/*
 * Draws a static mesh through an octree, so that only triangles near the view frustum reach the
 * driver. createTree copies the mesh buffers into chunks for one vertex type, taken from the first
 * buffer, and builds the matching tree, while Materials and the chunk array grow side by side and
 * share an index. On each visible frame OnRegisterSceneNode resets RenderCount, then render moves
 * the camera frustum into object space and hands it to renderTree, which draws the chunks
 * belonging to the current pass. Serialization stores the mesh name and the split limit, and
 * reading them back rebuilds the tree if either changed.
 */
#include "scene/COctTreeSceneNode.h"

#include "io/IAttributes.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/IAnimatedMesh.h"
#include "scene/ICameraSceneNode.h"
#include "scene/IMesh.h"
#include "scene/IMeshBuffer.h"
#include "scene/IMeshCache.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

#include <cstdio>

namespace zov::scene
{
namespace
{
// Frustum brought into object space by the inverse of the node's transformation.
SViewFrustum objectSpaceFrustum(const SViewFrustum& source, const core::matrix4& absolute)
{
	SViewFrustum frust = source;
	core::matrix4 invTrans(absolute, core::matrix4::EM4CONST_NOTHING);
	// An identity matrix is its own inverse, so the copy avoids the calculation.
	if (absolute.getDefinitelyIdentityMatrix())
		invTrans = absolute;
	else if (!absolute.getInverse(invTrans))
		invTrans = absolute;
	// The image of the zero point is the translation part of invTrans; it is subtracted from the
	// transformed normals below, because a direction must not be moved.
	const core::vector3df origin = [&]
	{
		core::vector3df o(0, 0, 0);
		invTrans.transformVect(o);
		return o;
	}();
	for (core::plane3df& p : frust.planes)
	{
		// Normal * -D is a point on the plane. It and the normal are transformed separately, and D
		// is rebuilt from the two. With the node at (10,0,0), the plane x = 15 has normal (1,0,0)
		// and D -15: the point becomes (5,0,0), the normal (-9,0,0) - (-10,0,0) = (1,0,0), and D
		// -5, so the plane lies at x = 5.
		core::vector3df member = p.Normal * -p.D;
		invTrans.transformVect(member);
		core::vector3df normal = p.Normal;
		invTrans.transformVect(normal);
		normal -= origin;
		p.Normal = normal;
		p.D = -member.dotProduct(normal);
	}
	invTrans.transformVect(frust.cameraPosition);
	// The box is spanned by the camera position and the four far corners. The corners are computed
	// from the planes, so this has to follow the loop that transforms them.
	frust.boundingBox.reset(frust.cameraPosition);
	frust.boundingBox.addInternalPoint(
	    frust.getFarCorner(SViewFrustum::VF_LEFT_PLANE, SViewFrustum::VF_TOP_PLANE));
	frust.boundingBox.addInternalPoint(
	    frust.getFarCorner(SViewFrustum::VF_RIGHT_PLANE, SViewFrustum::VF_TOP_PLANE));
	frust.boundingBox.addInternalPoint(
	    frust.getFarCorner(SViewFrustum::VF_LEFT_PLANE, SViewFrustum::VF_BOTTOM_PLANE));
	frust.boundingBox.addInternalPoint(
	    frust.getFarCorner(SViewFrustum::VF_RIGHT_PLANE, SViewFrustum::VF_BOTTOM_PLANE));
	return frust;
}
} // namespace

COctTreeSceneNode::COctTreeSceneNode(s32 id, s32 minimalPolysPerNode)
    : ISceneNode(id), Box(-1, -1, -1, 1, 1, 1), MinimalPolysPerNode(minimalPolysPerNode)
{
}

COctTreeSceneNode::~COctTreeSceneNode()
{
	deleteTree();
}

u32 COctTreeSceneNode::getNodeCount() const
{
	if (StandardTree)
		return StandardTree->getNodeCount();
	if (TwoTCoordsTree)
		return TwoTCoordsTree->getNodeCount();
	if (TangentTree)
		return TangentTree->getNodeCount();
	return 0;
}

// Returns the node to the state without a tree. The pointers are set to null because getNodeCount
// and render use them to tell which tree exists, and Materials is emptied together with the chunks
// to keep their indices paired.
void COctTreeSceneNode::deleteTree()
{
	delete StandardTree;
	delete TwoTCoordsTree;
	delete TangentTree;
	StandardTree = nullptr;
	TwoTCoordsTree = nullptr;
	TangentTree = nullptr;
	StandardChunks.clear();
	TwoTCoordsChunks.clear();
	TangentChunks.clear();
	Materials.clear();
}

// Copies each usable buffer of vertex type T into a chunk and appends its material. The result is
// a sum of source indices, not of triangles; createTree divides it by 3 for its message.
template <class T>
u32 COctTreeSceneNode::buildChunks(IMesh* mesh, core::array<typename OctTree<T>::SMeshChunk>& chunks)
{
	u32 polyCount = 0;
	bool dropped = false;
	for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
	{
		IMeshBuffer* b = mesh->getMeshBuffer(i);
		if (!b || !b->getVertexCount() || !b->getIndexCount() || !b->getIndices() || !b->getVertices())
			continue;
		// A buffer of another vertex kind cannot be read as this one.
		if (b->getVertexType() != T::getType())
		{
			dropped = true;
			continue;
		}
		// Chunks index their vertices with 16 bits: only the first 65536 are reachable.
		const u32 vertexCount = core::min_(b->getVertexCount(), 65536u);
		Materials.push_back(b->getMaterial());
		typename OctTree<T>::SMeshChunk chunk;
		// Counted from Materials and not from i, since skipped buffers leave no entry: if buffer 0
		// is skipped, buffer 1 gets MaterialId 0.
		chunk.MaterialId = static_cast<s32>(Materials.size()) - 1;
		const T* v = static_cast<const T*>(b->getVertices());
		chunk.Vertices.reallocate(vertexCount);
		for (u32 k = 0; k < vertexCount; ++k)
			chunk.Vertices.push_back(v[k]);
		const bool wide = b->getIndexType() == video::EIT_32BIT;
		const u16* narrow = b->getIndices();
		// Both pointers address the same memory; wide decides which of them is read.
		const u32* wideIdx = reinterpret_cast<const u32*>(narrow);
		// Rounds down to whole triangles, as the loop reads three indices at a time: 10 indices
		// give 9, and the tenth is reported as dropped.
		const u32 indexCount = b->getIndexCount() / 3 * 3;
		dropped |= indexCount != b->getIndexCount();
		chunk.Indices.reallocate(indexCount);
		for (u32 k = 0; k < indexCount; k += 3)
		{
			u32 t[3];
			for (u32 j = 0; j < 3; ++j)
				t[j] = wide ? wideIdx[k + j] : narrow[k + j];
			// A triangle is kept or left out as a whole. Indices that pass are at most 65535, so
			// the cast to u16 below loses nothing.
			if (t[0] >= vertexCount || t[1] >= vertexCount || t[2] >= vertexCount)
			{
				dropped = true;
				continue;
			}
			for (u32 j = 0; j < 3; ++j)
				chunk.Indices.push_back(static_cast<u16>(t[j]));
		}
		polyCount += b->getIndexCount();
		chunks.push_back(chunk);
	}
	if (dropped)
		os::Printer::log("OctTree: buffers of another vertex type or triangles with indices outside their "
		                 "buffer were left out.",
		                 ELL_WARNING);
	return polyCount;
}

// Replaces the current tree with one for the given mesh. A null mesh returns false and leaves the
// existing tree as it was.
bool COctTreeSceneNode::createTree(IMesh* mesh)
{
	if (!mesh)
		return false;
	MeshName = "";
	if (SceneManager && SceneManager->getMeshCache())
		if (const c8* name = SceneManager->getMeshCache()->getMeshFilename(mesh))
			MeshName = name;

	// Has to come before buildChunks, which appends to Materials and the chunk arrays without
	// clearing them.
	deleteTree();
	const u32 beginTime = os::Timer::getRealTime();
	u32 nodeCount = 0;
	u32 polyCount = 0;
	Box = mesh->getBoundingBox();

	if (mesh->getMeshBufferCount())
	{
		// The first buffer decides the vertex type for the whole node; buildChunks leaves out
		// buffers of another type.
		VertexType = static_cast<s32>(mesh->getMeshBuffer(0)->getVertexType());
		switch (VertexType)
		{
		case video::EVT_STANDARD:
			polyCount = buildChunks<video::S3DVertex>(mesh, StandardChunks);
			StandardTree = new OctTree<video::S3DVertex>(StandardChunks, MinimalPolysPerNode);
			nodeCount = StandardTree->getNodeCount();
			break;
		case video::EVT_2TCOORDS:
			polyCount = buildChunks<video::S3DVertex2TCoords>(mesh, TwoTCoordsChunks);
			TwoTCoordsTree = new OctTree<video::S3DVertex2TCoords>(TwoTCoordsChunks, MinimalPolysPerNode);
			nodeCount = TwoTCoordsTree->getNodeCount();
			break;
		case video::EVT_TANGENTS:
			polyCount = buildChunks<video::S3DVertexTangents>(mesh, TangentChunks);
			TangentTree = new OctTree<video::S3DVertexTangents>(TangentChunks, MinimalPolysPerNode);
			nodeCount = TangentTree->getNodeCount();
			break;
		default:
			break;
		}
	}

	const u32 endTime = os::Timer::getRealTime();
	c8 tmp[255];
	std::snprintf(tmp, sizeof(tmp), "Needed %ums to create OctTree SceneNode.(%u nodes, %u polys)",
	              endTime - beginTime, nodeCount, polyCount / 3);
	os::Printer::log(tmp, ELL_INFORMATION);
	return true;
}

video::SMaterial* COctTreeSceneNode::getMaterial(u32 i)
{
	// Indices beyond the copied buffer materials are passed to the base class.
	if (i >= Materials.size())
		return ISceneNode::getMaterial(i);
	return &Materials[i];
}

void COctTreeSceneNode::OnRegisterSceneNode()
{
	if (!IsVisible)
		return;
	// Restarts the count of render calls for this frame, which renderTree uses to draw debug data
	// once even if the node is rendered in several passes.
	RenderCount = 0;
	registerForMaterialPasses(Materials);
	ISceneNode::OnRegisterSceneNode();
}

template <class T>
void COctTreeSceneNode::renderTree(OctTree<T>* tree, core::array<typename OctTree<T>::SMeshChunk>& chunks,
                                   bool transparent, const SViewFrustum& frustum)
{
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	// Collects the indices of the visible triangles per chunk; the index data read below depends
	// on this call.
	tree->gatherPolys(frustum);
	const typename OctTree<T>::SIndexData* d = tree->getIndexData();
	for (u32 i = 0; i < Materials.size() && i < tree->getIndexDataCount(); ++i)
	{
		if (!d[i].CurrentSize)
			continue;
		// A node with mixed materials is rendered once per pass, and each pass takes only its own
		// kind.
		if (isTransparent(Materials[i]) != transparent)
			continue;
		driver->setMaterial(Materials[i]);
		// The whole vertex array is passed along with the gathered indices, which refer to
		// positions in it. CurrentSize counts indices, so 36 of them make 12 triangles.
		driver->drawVertexPrimitiveList(chunks[i].Vertices.const_pointer(), d[i].Indices, 0,
		                                chunks[i].Vertices.size(), static_cast<u32>(d[i].CurrentSize / 3),
		                                static_cast<video::E_VERTEX_TYPE>(VertexType), EPT_TRIANGLES,
		                                video::EIT_16BIT, nullptr);
	}
	if (DebugDataVisible && !Materials.empty() && RenderCount == 1)
	{
		video::SMaterial m;
		m.setFlag(video::EMF_LIGHTING, false);
		driver->setMaterial(m);
		// The debug flags are tested as bits, so 0x21 draws both the tree's boxes and the outer
		// Box.
		if (DebugDataVisible & 0x20)
		{
			core::array<const core::aabbox3df*> boxes;
			tree->getBoundingBoxes(frustum.getBoundingBox(), boxes);
			for (u32 b = 0; b < boxes.size(); ++b)
				driver->draw3DBox(*boxes[b], video::SColor(0xFFFFFFFF));
		}
		if (DebugDataVisible & 0x1)
			driver->draw3DBox(Box, video::SColor(0, 255, 0, 0));
	}
}

void COctTreeSceneNode::render(void*)
{
	if (!SceneManager)
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	ICameraSceneNode* camera = SceneManager->getActiveCamera();
	if (!driver || VertexType == -1 || !camera)
		return;
	// VertexType can outlive its tree: createTree with a mesh of no buffers deletes the trees but
	// leaves the type unchanged.
	const bool haveTree = (VertexType == video::EVT_STANDARD && StandardTree) ||
	                      (VertexType == video::EVT_2TCOORDS && TwoTCoordsTree) ||
	                      (VertexType == video::EVT_TANGENTS && TangentTree);
	if (!haveTree)
		return;

	const bool transparent = SceneManager->getSceneNodeRenderPass() == ERP_TRANSPARENT;
	++RenderCount;
	// Vertices stay in object space, so the driver needs the node's transformation, and culling
	// needs the frustum in that same space.
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	const SViewFrustum frust = objectSpaceFrustum(*camera->getViewFrustum(), AbsoluteTransformation);

	switch (VertexType)
	{
	case video::EVT_STANDARD:
		renderTree(StandardTree, StandardChunks, transparent, frust);
		break;
	case video::EVT_2TCOORDS:
		renderTree(TwoTCoordsTree, TwoTCoordsChunks, transparent, frust);
		break;
	case video::EVT_TANGENTS:
		renderTree(TangentTree, TangentChunks, transparent, frust);
		break;
	default:
		break;
	}
}

void COctTreeSceneNode::serializeAttributes(io::IAttributes* out,
                                            io::SAttributeReadWriteOptions* options) const
{
	ISceneNode::serializeAttributes(out, options);
	out->addInt("MinimalPolysPerNode", MinimalPolysPerNode);
	out->addString("Mesh", MeshName.c_str());
}

void COctTreeSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	// Remembered to detect a changed limit, which calls for a new tree even if the mesh stays the
	// same.
	const s32 oldMinimal = MinimalPolysPerNode;
	MinimalPolysPerNode = in->getAttributeAsInt("MinimalPolysPerNode");
	core::stringc newMeshStr = in->getAttributeAsString("Mesh");
	// Without a stored name the current mesh is kept, so a limit changed from 128 to 256 still
	// rebuilds its tree.
	if (newMeshStr.size() == 0)
		newMeshStr = MeshName;
	if (SceneManager && newMeshStr.size())
	{
		if (IAnimatedMesh* newAnimatedMesh = SceneManager->getMesh(newMeshStr.c_str()))
		{
			IMesh* newMesh = newAnimatedMesh->getMesh(0, 255, -1, -1);
			if (newMesh && (MeshName != newMeshStr || MinimalPolysPerNode != oldMinimal))
				createTree(newMesh);
		}
	}
	ISceneNode::deserializeAttributes(in, options);
}
} // namespace zov::scene
