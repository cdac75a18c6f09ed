/*
 * Checks how mesh buffers store geometry, count their changes and own a driver binding, and how a
 * mesh combines several buffers. Buffers and meshes are reference counted: each starts with one
 * reference from new, and the test has to drop it. A mesh adds its own reference to a buffer, so
 * the test can release a buffer early and the mesh still keeps it alive. The binding used here
 * reports to counters on the test's stack, which shows when a buffer lets go of it.
 */
#include "zov.h"

#include <gtest/gtest.h>

using zov::u16;
using zov::u32;
using zov::core::aabbox3df;
using zov::core::vector3df;
using zov::scene::SMesh;
using zov::scene::SMeshBuffer;
using zov::video::S3DVertex;
using zov::video::SColor;
namespace video = zov::video;
namespace scene = zov::scene;

namespace
{
S3DVertex at(float x, float y, float z)
{
	return S3DVertex(x, y, z, 0, 1, 0, SColor(0xFFFFFFFF), 0, 0);
}

// Binding that records its notifications in counters owned by the test.
class CountingBinding : public video::IDriverBinding
{
public:
	// The counters are kept by reference, so they must outlive the buffer that owns the binding.
	CountingBinding(int& deletes, int& destroyed) : Deletes(deletes), Destroyed(destroyed) {}
	~CountingBinding() override { ++Destroyed; }
	video::E_DRIVER_KIND getDriverType() const override { return video::EDK_COMMON_GL; }
	void onDelete() override { ++Deletes; }

	int& Deletes;
	int& Destroyed;
};
} // namespace

TEST(MeshBuffer, NewBufferDefaults)
{
	SMeshBuffer* b = new SMeshBuffer();
	EXPECT_EQ(b->getReferenceCount(), 1);
	EXPECT_EQ(b->getPrimitiveType(), scene::EPT_TRIANGLES);
	EXPECT_EQ(b->getVertexType(), video::EVT_STANDARD);
	EXPECT_EQ(b->getIndexType(), video::EIT_16BIT);
	EXPECT_EQ(b->getChangedID_Vertex(), 1u);
	EXPECT_EQ(b->getChangedID_Index(), 1u);
	EXPECT_EQ(b->getHardwareMappingHint_Vertex(), scene::EHM_NEVER);
	EXPECT_EQ(b->getBoundingBox(), aabbox3df());
	EXPECT_EQ(b->getVertexIndexStart(), 0u);
	EXPECT_EQ(b->getDriverBinding(), nullptr);
	// With no vertices to enclose, the box becomes the single point at the origin.
	b->recalculateBoundingBox();
	EXPECT_EQ(b->getBoundingBox(), aabbox3df(0, 0, 0, 0, 0, 0));
	b->drop();
}

TEST(MeshBuffer, AppendOffsetsIndicesAndGrowsTheBox)
{
	SMeshBuffer* b = new SMeshBuffer();
	// The box starts as a point at the origin, so that the result below depends on the appended
	// positions alone. Filling Vertices directly does not touch it.
	b->BoundingBox.reset(0, 0, 0);
	for (int i = 0; i < 4; ++i)
		b->Vertices.push_back(at(static_cast<float>(i), 0, 0));
	const S3DVertex more[3] = {at(0, 5, 0), at(0, 0, -2), at(1, 1, 1)};
	const u16 idx[3] = {0, 1, 2};
	b->append(more, 3, idx, 3);
	ASSERT_EQ(b->getIndexCount(), 3u);
	// Incoming indices count from the first appended vertex. Four vertices were there before, so
	// 0, 1, 2 become 4, 5, 6.
	EXPECT_EQ(b->getIndices()[0], 4);
	EXPECT_EQ(b->getIndices()[1], 5);
	EXPECT_EQ(b->getIndices()[2], 6);
	EXPECT_EQ(b->getVertexCount(), 7u);
	EXPECT_EQ(b->getVertexIndexEnd(), 7u);
	// Only the appended positions grow the box.
	EXPECT_EQ(b->getBoundingBox(), aabbox3df(0, 0, -2, 1, 5, 1));

	// The buffer's own vertices are refused.
	b->append(b->getVertices(), b->getVertexCount(), idx, 3);
	EXPECT_EQ(b->getVertexCount(), 7u);
	EXPECT_EQ(b->getIndexCount(), 3u);

	// Appending another buffer is not supported and changes nothing.
	SMeshBuffer* other = new SMeshBuffer();
	other->Vertices.push_back(at(9, 9, 9));
	b->append(other);
	EXPECT_EQ(b->getVertexCount(), 7u);
	other->drop();

	EXPECT_EQ(b->getTCoords(4, 1), b->Vertices[4].TCoords);
	// The position is returned by reference, so writing to it changes the stored vertex.
	b->getPosition(0).Y = 3.f;
	EXPECT_EQ(b->Vertices[0].Pos.Y, 3.f);
	b->drop();
}

TEST(MeshBuffer, HintsAndChangeCounters)
{
	SMeshBuffer* b = new SMeshBuffer();
	b->setHardwareMappingHint(scene::EHM_STATIC, scene::EBT_VERTEX);
	EXPECT_EQ(b->getHardwareMappingHint_Vertex(), scene::EHM_STATIC);
	EXPECT_EQ(b->getHardwareMappingHint_Index(), scene::EHM_NEVER);
	// EBT_NONE selects neither buffer, so both hints stay as they were.
	b->setHardwareMappingHint(scene::EHM_DYNAMIC, scene::EBT_NONE);
	EXPECT_EQ(b->getHardwareMappingHint_Vertex(), scene::EHM_STATIC);
	b->setHardwareMappingHint(scene::EHM_STREAM, scene::EBT_VERTEX_AND_INDEX);
	EXPECT_EQ(b->getHardwareMappingHint_Index(), scene::EHM_STREAM);

	// Each counter rises by one only when its own part is named, so a vertex change leaves the
	// index counter alone.
	b->setDirty(scene::EBT_INDEX);
	EXPECT_EQ(b->getChangedID_Vertex(), 1u);
	EXPECT_EQ(b->getChangedID_Index(), 2u);
	b->setDirty(scene::EBT_VERTEX_AND_INDEX);
	EXPECT_EQ(b->getChangedID_Vertex(), 2u);
	EXPECT_EQ(b->getChangedID_Index(), 3u);
	b->setDirty(scene::EBT_NONE);
	EXPECT_EQ(b->getChangedID_Vertex(), 2u);
	b->drop();
}

TEST(MeshBuffer, OwnsItsDriverBinding)
{
	int deletes = 0;
	int destroyed = 0;
	SMeshBuffer* b = new SMeshBuffer();
	*b->getDriverBindingAddress() = new CountingBinding(deletes, destroyed);
	b->grab();
	// The extra reference makes the first drop() return false and leave the binding alone. The
	// second one destroys the buffer, which notifies the binding once and then deletes it.
	EXPECT_FALSE(b->drop());
	EXPECT_EQ(deletes, 0);
	EXPECT_TRUE(b->drop());
	EXPECT_EQ(deletes, 1);
	EXPECT_EQ(destroyed, 1);
}

TEST(MeshBuffer, CopyCopiesMembersButNotTheBinding)
{
	int deletes = 0;
	int destroyed = 0;
	SMeshBuffer* b = new SMeshBuffer();
	b->Vertices.push_back(at(1, 2, 3));
	b->Indices.push_back(0);
	b->setDirty(scene::EBT_VERTEX);
	b->getMaterial().setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	*b->getDriverBindingAddress() = new CountingBinding(deletes, destroyed);

	// The copy starts with its own count of 1 and takes over the change counters and the material.
	// It gets no binding: with a shared one, both buffers would delete the same object.
	SMeshBuffer* c = new SMeshBuffer(*b);
	EXPECT_EQ(c->getReferenceCount(), 1);
	EXPECT_EQ(c->getDriverBinding(), nullptr);
	EXPECT_EQ(c->getVertexCount(), 1u);
	EXPECT_EQ(c->getChangedID_Vertex(), 2u);
	EXPECT_TRUE(c->getMaterial() == b->getMaterial());
	c->drop();
	EXPECT_EQ(destroyed, 0);
	b->drop();
	EXPECT_EQ(destroyed, 1);
}

TEST(Mesh, BuffersFlagsAndLookups)
{
	SMesh* mesh = new SMesh();
	EXPECT_EQ(mesh->getBoundingBox(), aabbox3df());
	mesh->addMeshBuffer(nullptr);
	EXPECT_EQ(mesh->getMeshBufferCount(), 0u);
	mesh->recalculateBoundingBox();
	EXPECT_EQ(mesh->getBoundingBox(), aabbox3df(0, 0, 0, 0, 0, 0));

	SMeshBuffer* a = new SMeshBuffer();
	SMeshBuffer* b = new SMeshBuffer();
	SMeshBuffer* c = new SMeshBuffer();
	// The boxes are set by hand because these buffers have no vertices. The mesh merges the boxes
	// of its buffers: -2 and 3 come from b, 5 from c.
	a->BoundingBox = aabbox3df(0, 0, 0, 1, 1, 1);
	b->BoundingBox = aabbox3df(-2, 0, 0, 0, 3, 0);
	c->BoundingBox = aabbox3df(0, 0, 0, 0, 0, 5);
	c->getMaterial().setMaterialType(video::EMT_SOLID_2_LAYER);
	mesh->addMeshBuffer(a);
	mesh->addMeshBuffer(b);
	mesh->addMeshBuffer(c);
	EXPECT_EQ(a->getReferenceCount(), 2);

	// The unsigned suffix selects the lookup by index; the other overload searches by material. An
	// index past the end gives null.
	EXPECT_EQ(mesh->getMeshBuffer(1u), b);
	EXPECT_EQ(mesh->getMeshBuffer(3u), nullptr);
	// From the last buffer to the first: b is found before a.
	EXPECT_EQ(mesh->getMeshBuffer(video::SMaterial()), b);
	video::SMaterial twoLayer;
	twoLayer.setMaterialType(video::EMT_SOLID_2_LAYER);
	EXPECT_EQ(mesh->getMeshBuffer(twoLayer), c);

	mesh->recalculateBoundingBox();
	EXPECT_EQ(mesh->getBoundingBox(), aabbox3df(-2, 0, 0, 1, 3, 5));

	mesh->setMaterialFlag(video::EMF_WIREFRAME, true);
	for (u32 i = 0; i < 3; ++i)
		EXPECT_TRUE(mesh->getMeshBuffer(i)->getMaterial().getFlag(video::EMF_WIREFRAME));
	EXPECT_STREQ(mesh->getUserProperty().c_str(), "");

	// The test gives up its references, but each buffer lives on through the one the mesh holds.
	// The pointer a is valid only until the mesh is dropped.
	a->drop();
	b->drop();
	c->drop();
	EXPECT_EQ(a->getReferenceCount(), 1);
	mesh->drop();
}
