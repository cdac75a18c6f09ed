/*
 * Checks how normals are recalculated and how a mesh is copied, using small quad meshes whose
 * right answers can be worked out by hand. The normal test runs one quad through the four mixes of
 * smooth and weighted, then a two-triangle fold where smooth and flat results differ. The copy
 * test compares a copy with its source buffer by buffer and follows reference counts to see what
 * is shared.
 */
#include "NodeKindTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using zov::u32;
using zov::core::vector3df;
namespace scene = zov::scene;
namespace video = zov::video;

TEST(MeshManipulator, FlatAndSmoothNormals)
{
	scene::CMeshManipulator* m = new scene::CMeshManipulator();
	scene::SMeshBuffer* quad = zov::test::makeQuadBuffer();
	// A fifth vertex that no triangle uses.
	quad->Vertices.push_back(video::S3DVertex(5, 5, 5, 1, 0, 0, video::SColor(0xFFFFFFFF), 0, 0));

	for (bool smooth : {false, true})
		for (bool weighted : {false, true})
		{
			// The normals are spoiled before each of the four runs, so a run can't pass on values
			// left by the one before.
			for (u32 i = 0; i < 4; ++i)
				quad->Vertices[i].Normal.set(9, 9, 9);
			m->recalculateNormals(quad, smooth, weighted);
			for (u32 i = 0; i < 4; ++i)
				EXPECT_TRUE(quad->Vertices[i].Normal.equals(vector3df(0, 1, 0))) << smooth << weighted << i;
		}
	// Smooth normals start from zero: an unused vertex ends with none.
	EXPECT_EQ(quad->Vertices[4].Normal, vector3df(0, 0, 0));

	// Smooth normals of a folded strip average the two faces at the fold.
	scene::SMeshBuffer* fold = new scene::SMeshBuffer();
	const video::SColor white(0xFFFFFFFF);
	// Vertices 0 and 1 form the shared edge along z. Triangle 0, 1, 2 lies in the plane y = 0 and
	// faces (0, 1, 0); triangle 0, 3, 1 lies in x = 0 and faces (1, 0, 0). Their normalised sum is
	// (h, h, 0).
	fold->Vertices.push_back(video::S3DVertex(0, 0, 0, 0, 0, 0, white, 0, 0));
	fold->Vertices.push_back(video::S3DVertex(0, 0, 1, 0, 0, 0, white, 0, 0));
	fold->Vertices.push_back(video::S3DVertex(1, 0, 0, 0, 0, 0, white, 0, 0));
	fold->Vertices.push_back(video::S3DVertex(0, 1, 0, 0, 0, 0, white, 0, 0));
	for (zov::u16 i : {0, 1, 2, 0, 3, 1})
		fold->Indices.push_back(i);
	m->recalculateNormals(fold, true, false);
	const float h = 1.f / std::sqrt(2.f);
	EXPECT_TRUE(fold->Vertices[0].Normal.equals(vector3df(h, h, 0), 1e-5f));
	m->recalculateNormals(fold, false, false);
	EXPECT_TRUE(fold->Vertices[0].Normal.equals(vector3df(1, 0, 0), 1e-5f)); // the last face wins

	fold->drop();
	quad->drop();
	m->drop();
}

TEST(MeshManipulator, MeshCopiesShareNothingButTextures)
{
	scene::CMeshManipulator* m = new scene::CMeshManipulator();
	EXPECT_EQ(m->createMeshCopy(nullptr), nullptr);

	zov::test::FakeTexture* texture = new zov::test::FakeTexture();
	scene::SMesh* mesh = zov::test::makeMesh({video::EMT_SOLID, video::EMT_TRANSPARENT_ADD_COLOR}, 2.f);
	mesh->getMeshBuffer(1)->getMaterial().setTexture(0, texture);
	mesh->getMeshBuffer(0)->setHardwareMappingHint(scene::EHM_STATIC);
	scene::SMesh* copy = m->createMeshCopy(mesh);
	ASSERT_EQ(copy->getMeshBufferCount(), 2u);
	EXPECT_TRUE(copy->getBoundingBox() == mesh->getBoundingBox());
	for (u32 b = 0; b < 2; ++b)
	{
		scene::IMeshBuffer* from = mesh->getMeshBuffer(b);
		scene::IMeshBuffer* to = copy->getMeshBuffer(b);
		EXPECT_NE(from, to);
		// A count of 1 means the copied mesh is the buffer's only owner, so dropping the mesh
		// frees it.
		EXPECT_EQ(to->getReferenceCount(), 1);
		EXPECT_EQ(to->getVertexCount(), from->getVertexCount());
		EXPECT_EQ(to->getIndexCount(), from->getIndexCount());
		EXPECT_TRUE(to->getMaterial() == from->getMaterial());
		EXPECT_TRUE(to->getBoundingBox() == from->getBoundingBox());
		EXPECT_EQ(to->getHardwareMappingHint_Vertex(), from->getHardwareMappingHint_Vertex());
	}
	// One reference is the test's, one belongs to the source material and one to the copied
	// material.
	EXPECT_EQ(texture->getReferenceCount(), 3);
	copy->getMeshBuffer(0)->getPosition(0).Y = 50.f;
	EXPECT_FLOAT_EQ(mesh->getMeshBuffer(0)->getPosition(0).Y, 2.f);

	copy->drop();
	EXPECT_EQ(texture->getReferenceCount(), 2);
	mesh->drop();
	texture->drop();
	m->drop();
}
