// The octree of mesh chunks and the octree scene node: the tree's shape, what
// the node keeps of a mesh, scene files, and its pixels against a mesh node's.
#include "HeadlessGLContext.h"
#include "NullScene.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CDynamicMeshBuffer.h"
#include "scene/CGeometryCreator.h"
#include "scene/CMeshBuffer.h"
#include "scene/COctTreeSceneNode.h"
#include "scene/CSceneManager.h"
#include "scene/SMesh.h"
#include "video/CNullDriver.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zov;

namespace
{
using zov::test::NullScene;

using Tree = OctTree<video::S3DVertex>;

// One chunk with a triangle per corner given (each a small triangle at that point).
Tree::SMeshChunk chunkAt(std::initializer_list<core::vector3df> points)
{
	// A point adds three vertices and three indices, and no vertex is shared. A chunk of n points
	// therefore has 3n indices, which the counts in the tests rely on.
	Tree::SMeshChunk c;
	for (const core::vector3df& p : points)
		for (const core::vector3df& d :
		     {core::vector3df(0, 0, 0), core::vector3df(0.1f, 0, 0), core::vector3df(0, 0.1f, 0)})
		{
			// The index is taken before the vertex is added, so it names the vertex pushed next.
			c.Indices.push_back(static_cast<u16>(c.Vertices.size()));
			c.Vertices.push_back(
			    video::S3DVertex(p + d, core::vector3df(0, 1, 0), 0xFFFFFFFF, core::vector2df(0, 0)));
		}
	return c;
}

} // namespace

TEST(OctTree, SplitsOnlyAboveTheMinimalCountAndGathersWhatTheFrustumKeeps)
{
	core::array<Tree::SMeshChunk> chunks;
	// Two triangles here and one in the next chunk make 6 + 3 = 9 indices over the whole tree.
	chunks.push_back(chunkAt({core::vector3df(0, 0, 0), core::vector3df(9, 9, 9)}));
	chunks.push_back(chunkAt({core::vector3df(9, 0, 0)}));
	// 9 indices with a minimal count of 9: no split.
	Tree flat(chunks, 9);
	EXPECT_EQ(flat.getNodeCount(), 1u);
	// One below the total of 9, so the root has to split.
	Tree split(chunks, 8);
	EXPECT_GT(split.getNodeCount(), 1u);
	// One index list per chunk, however many nodes the tree has.
	ASSERT_EQ(split.getIndexDataCount(), 2u);

	scene::SViewFrustum all;
	// The signed distance of a point is y - 1000. With y between 0 and 9.1 it is negative for all
	// the planes.
	for (core::plane3df& p : all.planes)
		p.setPlane(core::vector3df(0, 1, 0), -1000.f); // every point lies behind every plane
	split.gatherPolys(all);
	// CurrentSize counts indices: both triangles of chunk 0 and the one of chunk 1. Splitting must
	// neither lose nor double any.
	EXPECT_EQ(split.getIndexData()[0].CurrentSize, 6);
	EXPECT_EQ(split.getIndexData()[1].CurrentSize, 3);
	scene::SViewFrustum none = all;
	// One rejecting plane is enough to drop everything, whatever the others say.
	none.planes[3].setPlane(core::vector3df(0, 1, 0), 1000.f); // every point lies in front: rejected
	// The sizes must fall back to 0, because a gather starts anew instead of adding to the one
	// before.
	split.gatherPolys(none);
	EXPECT_EQ(split.getIndexData()[0].CurrentSize, 0);
	EXPECT_EQ(split.getIndexData()[1].CurrentSize, 0);

	// Coinciding and non-finite points end the build.
	const f32 nan = std::numeric_limits<f32>::quiet_NaN();
	core::array<Tree::SMeshChunk> odd;
	// The span from -3e38 to 3e38 is larger than a float can hold, so box sizes computed from it
	// overflow to infinity.
	odd.push_back(chunkAt({core::vector3df(1, 1, 1), core::vector3df(1, 1, 1), core::vector3df(nan, 0, 0),
	                       core::vector3df(3e38f, 3e38f, 3e38f), core::vector3df(-3e38f, 0, 0)}));
	// With a minimal count of 0 the number of triangles can't stop the splitting, so the build
	// must end for another reason. Returning from the constructor is the real check.
	Tree oddTree(odd, 0);
	EXPECT_GE(oddTree.getNodeCount(), 1u);
}

TEST(OctTreeSceneNode, KeepsOneChunkPerDrawableBufferOfTheFirstVertexKind)
{
	NullScene s;
	scene::SMesh mesh;
	auto* drawable = new scene::SMeshBuffer();
	for (int i = 0; i < 3; ++i)
		drawable->Vertices.push_back(video::S3DVertex(static_cast<f32>(i), 0, 0, 0, 1, 0, 0xFFFFFFFF, 0, 0));
	// Three vertices exist, so 0, 1, 2 is the one usable triangle. The next group names vertex 7,
	// and the last 0 has no partners.
	for (u16 i : {0, 1, 2, 2, 1, 7, 0}) // a group past the vertices and a lone index
		drawable->Indices.push_back(i);
	// Vertices without indices draw nothing, so this buffer gets no chunk and no material.
	auto* noIndices = new scene::SMeshBuffer();
	noIndices->Vertices.push_back(video::S3DVertex());
	// The first buffer fixes the vertex kind as standard, so tangent vertices are left out
	// although this buffer has an index.
	auto* otherKind = new scene::CDynamicMeshBuffer(video::EVT_TANGENTS, video::EIT_16BIT);
	otherKind->getVertexBuffer().push_back(video::S3DVertexTangents());
	otherKind->getIndexBuffer().push_back(0);
	for (scene::IMeshBuffer* b :
	     {static_cast<scene::IMeshBuffer*>(drawable), static_cast<scene::IMeshBuffer*>(noIndices),
	      static_cast<scene::IMeshBuffer*>(otherKind)})
	{
		mesh.addMeshBuffer(b);
		// The mesh holds its own reference, so the one from new is given up here.
		b->drop();
	}
	mesh.recalculateBoundingBox();
	auto* node = static_cast<scene::COctTreeSceneNode*>(s.smgr->addOctTreeSceneNode(&mesh, nullptr, -1, 128));
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getType(), scene::ESNT_OCT_TREE);
	EXPECT_EQ(node->getMaterialCount(), 1u);
	EXPECT_EQ(node->getVertexType(), video::EVT_STANDARD);
	// The 3 usable indices are far below the minimal count of 128, so the root is not split.
	EXPECT_EQ(node->getNodeCount(), 1u);
	// A failed build returns false and keeps the chunks and materials that the node already had.
	EXPECT_FALSE(node->createTree(nullptr));
	EXPECT_EQ(node->getMaterialCount(), 1u);
	// The last argument decides what a null mesh does: false gives no node, while true, used in
	// the next test, gives an empty one. The cast is needed to choose an overload.
	EXPECT_EQ(s.smgr->addOctTreeSceneNode(static_cast<scene::IMesh*>(nullptr), nullptr, -1, 128, false),
	          nullptr);
}

TEST(OctTreeSceneNode, RoundTripsThroughItsAttributes)
{
	NullScene s;
	// The name matters: the attributes store "ball" instead of the geometry, and the copy finds
	// the mesh again through the same scene manager.
	scene::IAnimatedMesh* ball = s.smgr->addSphereMesh("ball", 5.f, 16, 16);
	ASSERT_NE(ball, nullptr);
	auto* node = static_cast<scene::COctTreeSceneNode*>(s.smgr->addOctTreeSceneNode(ball, nullptr, 3, 32));
	ASSERT_NE(node, nullptr);
	io::IAttributes* a = s.fs->createEmptyAttributes();
	node->serializeAttributes(a);
	EXPECT_EQ(a->getAttributeAsString("Mesh"), core::stringc("ball"));
	EXPECT_EQ(a->getAttributeAsInt("MinimalPolysPerNode"), 32);

	auto* copy = static_cast<scene::COctTreeSceneNode*>(
	    s.smgr->addOctTreeSceneNode(static_cast<scene::IMesh*>(nullptr), nullptr, -1, 128, true));
	// Without a mesh there is no vertex kind yet, which is reported as -1.
	EXPECT_EQ(copy->getVertexType(), -1);
	// Restores id, minimal count and mesh, then builds the tree. Equal node counts below show that
	// the tree was split with the restored 32 and not the initial 128.
	copy->deserializeAttributes(a);
	EXPECT_EQ(copy->getID(), 3);
	EXPECT_EQ(copy->getMinimalPolysPerNode(), 32);
	EXPECT_EQ(copy->getNodeCount(), node->getNodeCount());
	EXPECT_EQ(copy->getMaterialCount(), node->getMaterialCount());
	a->drop();
}

TEST(OctTreeSceneNode, DrawsTheSamePixelsAsAMeshNode)
{
	test::HeadlessGLContext context(320, 480);
	ASSERT_TRUE(context.valid()) << context.error();
	std::vector<u8> images[2];
	// Round 0 draws the sphere with a mesh node, round 1 with an octree node. Each has its own
	// device, so no driver state carries over.
	for (int useOctTree = 0; useOctTree < 2; ++useOctTree)
	{
		SZovCreationParameters p;
		p.DriverKind = video::EDK_OGLES1;
		p.WindowSize = core::dimension2d<s32>(320, 480);
		ZovDevice* device = createDeviceEx(p);
		ASSERT_NE(device, nullptr);
		video::IVideoDriver* driver = device->getVideoDriver();
		scene::ISceneManager* smgr = device->getSceneManager();
		scene::SMesh* sphere = scene::CGeometryCreator::createSphereMesh(60.f, 32, 32);
		scene::ISceneNode* node = useOctTree
		                              ? smgr->addOctTreeSceneNode(sphere, nullptr, -1, 16)
		                              : static_cast<scene::ISceneNode*>(smgr->addMeshSceneNode(sphere));
		// The node holds the sphere from here on.
		sphere->drop();
		node->setMaterialFlag(video::EMF_LIGHTING, false);
		node->setPosition(core::vector3df(30, 20, 0));
		smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -200), core::vector3df(0, 0, 0));
		driver->beginScene();
		// Set before clearBuffers, which uses it. A black background lets the count below treat
		// any colour as part of the sphere.
		driver->setClearColor(video::SColor(255, 0, 0, 0));
		driver->clearBuffers(video::ECBF_ALL);
		smgr->drawAll();
		driver->endScene();
		// Read before the device is dropped, while the frame is still there.
		images[useOctTree] = context.readPixels();
		device->drop();
	}
	u32 lit = 0;
	// Steps through four bytes per pixel and ignores the fourth, since the clear colour's alpha is
	// 255 and would make the background count as lit.
	for (size_t i = 0; i + 3 < images[0].size(); i += 4)
		lit += (images[0][i] | images[0][i + 1] | images[0][i + 2]) != 0;
	// Two black images would also be equal, so the comparison means something only if the sphere
	// was really drawn.
	EXPECT_GT(lit, 1000u);
	EXPECT_EQ(images[0], images[1]);
}
