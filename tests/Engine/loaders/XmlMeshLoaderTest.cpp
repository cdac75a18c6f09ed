// The engine's XML mesh files: records, numbers, indices, materials and the
// malformed files that must load partly or not at all.
#include "KeptMeshLoaderTest.h"
#include "RecordingLogger.h"
#include "XmlMeshText.h"

#include "scene/CZovMeshFileLoader.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
class XmlMeshLoaderTest : public test::KeptMeshLoaderTest<scene::CZovMeshFileLoader>
{
protected:
	// The loaded mesh (one reference for the test), or null.
	scene::IAnimatedMesh* load(const std::string& text, const char* name = "m.zovmesh")
	{
		return read(text, name);
	}
	// The buffers of a loaded mesh; the mesh is kept until the test ends.
	scene::IMesh* loadFrame(const std::string& text)
	{
		scene::IAnimatedMesh* mesh = keep(load(text));
		if (!mesh)
			return nullptr;
		EXPECT_EQ(mesh->getFrameCount(), 1u);
		return mesh->getMesh(0);
	}
};

test::XmlBuffer oneVertex(const std::string& record, const std::string& type = "standard")
{
	test::XmlBuffer b;
	b.type = type;
	b.vertexCount = 1;
	b.vertices = record;
	return b;
}
} // namespace

TEST_F(XmlMeshLoaderTest, RecordsOfEveryVertexTypeReadBackExactly)
{
	scene::IMesh* mesh = loadFrame(test::xmlMesh({
	    oneVertex("1 2 3 0 1 0 ff00ff00 0.5 0.25"),
	    oneVertex("1 2 3 0 1 0 80102030 0.5 0.25 -7.5 1e2", "2tcoords"),
	    oneVertex("1 2 3 0 1 0 ff00ff00 0.5 0.25 1 0 0 0 0 1.5e2", "tangents"),
	}));
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 3u);

	const scene::IMeshBuffer* standard = mesh->getMeshBuffer(0u);
	ASSERT_EQ(standard->getVertexType(), video::EVT_STANDARD);
	ASSERT_EQ(standard->getVertexCount(), 1u);
	const video::S3DVertex& v = static_cast<const video::S3DVertex*>(standard->getVertices())[0];
	EXPECT_EQ(v.Pos, core::vector3df(1, 2, 3));
	EXPECT_EQ(v.Normal, core::vector3df(0, 1, 0));
	EXPECT_EQ(v.Color, video::SColor(255, 0, 255, 0));
	EXPECT_EQ(v.TCoords, core::vector2df(0.5f, 0.25f));
	EXPECT_EQ(standard->getBoundingBox(), core::aabbox3df(1, 2, 3, 1, 2, 3));

	// "1e2" has no fraction: it reads 1, and the "e2" left over reads 0.
	const auto& l = static_cast<const video::S3DVertex2TCoords*>(mesh->getMeshBuffer(1u)->getVertices())[0];
	EXPECT_EQ(l.Color, video::SColor(0x80, 0x10, 0x20, 0x30));
	EXPECT_EQ(l.TCoords2, core::vector2df(-7.5f, 1.f));

	const auto& t = static_cast<const video::S3DVertexTangents*>(mesh->getMeshBuffer(2u)->getVertices())[0];
	EXPECT_EQ(t.Tangent, core::vector3df(1, 0, 0));
	EXPECT_EQ(t.Binormal, core::vector3df(0, 0, 150));
}

TEST_F(XmlMeshLoaderTest, IndicesWrapAtSixteenBitsAndShortTextsPadWithZeros)
{
	test::XmlBuffer b;
	b.vertexCount = 2;
	b.vertices = "1 1 1 0 0 1 ffffffff 0 0\n"; // one record, then a line break: a zero vertex follows
	b.indexCount = 3;
	b.indices = "0 1 65537";
	scene::IMesh* mesh = loadFrame(test::xmlMesh({b}));
	ASSERT_NE(mesh, nullptr);
	const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(0u);
	ASSERT_EQ(buffer->getVertexCount(), 2u);
	EXPECT_EQ(buffer->getPosition(1), core::vector3df(0, 0, 0));
	ASSERT_EQ(buffer->getIndexCount(), 3u);
	EXPECT_EQ(buffer->getIndices()[0], 0);
	EXPECT_EQ(buffer->getIndices()[1], 1);
	EXPECT_EQ(buffer->getIndices()[2], 1);
	// The box comes from the vertices, not from the file's "boundingBox".
	EXPECT_EQ(buffer->getBoundingBox(), core::aabbox3df(0, 0, 0, 1, 1, 1));
	EXPECT_EQ(mesh->getBoundingBox(), core::aabbox3df(0, 0, 0, 1, 1, 1));
}

TEST_F(XmlMeshLoaderTest, MaterialCountsOnlyBeforeTheVertices)
{
	test::XmlBuffer before = test::xmlCube(2);
	test::XmlBuffer after = before;
	after.materialAfterVertices = true;
	test::XmlBuffer empty = before;
	empty.material = "@";
	std::string text = test::xmlMesh({before, after, empty});
	text.replace(text.find("<material>\n@</material>"), 23, "<material/>"); // reads nothing past itself
	scene::IMesh* mesh = loadFrame(text);
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 3u);
	EXPECT_FALSE(mesh->getMeshBuffer(0u)->getMaterial().getFlag(video::EMF_LIGHTING));
	EXPECT_FALSE(mesh->getMeshBuffer(0u)->getMaterial().getFlag(video::EMF_BACK_FACE_CULLING));
	EXPECT_EQ(mesh->getMeshBuffer(1u)->getMaterial(), video::SMaterial());
	EXPECT_EQ(mesh->getMeshBuffer(2u)->getMaterial(), video::SMaterial());
	EXPECT_EQ(mesh->getMeshBuffer(2u)->getIndexCount(), 36u);
}

TEST_F(XmlMeshLoaderTest, BrokenBuffersAreLeftOutAndBrokenFilesGiveNull)
{
	// No mesh element at top level.
	EXPECT_EQ(load("<scene><mesh></mesh></scene>"), nullptr);
	EXPECT_EQ(load("not xml at all"), nullptr);
	EXPECT_EQ(load(""), nullptr);

	// An empty mesh: one frame, no buffers, boxes at the origin.
	scene::IAnimatedMesh* empty = load("<mesh/>");
	ASSERT_NE(empty, nullptr);
	EXPECT_EQ(empty->getFrameCount(), 1u);
	EXPECT_EQ(empty->getMesh(0)->getMeshBufferCount(), 0u);
	EXPECT_EQ(empty->getBoundingBox(), core::aabbox3df(0, 0, 0, 0, 0, 0));
	empty->drop();

	test::XmlBuffer unknownType = oneVertex("1 2 3 0 1 0 ffffffff 0 0", "quads");
	test::XmlBuffer noCount = oneVertex("1 2 3 0 1 0 ffffffff 0 0");
	noCount.vertexCount = 0;
	scene::IMesh* mesh = loadFrame(test::xmlMesh({unknownType, noCount}) + "<buffer/>");
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 1u);
	EXPECT_EQ(mesh->getMeshBuffer(0u)->getVertexCount(), 0u);
}

TEST_F(XmlMeshLoaderTest, HostileCountsAndIndicesStayInsideTheBuffer)
{
	zov::test::RecordingLogger logger;
	// Indices past the vertices drop their triangle; a huge count reserves no
	// more than the text can hold, and garbage stops reading.
	test::XmlBuffer b = oneVertex("0 0 0 0 0 1 ffffffff 0 0");
	b.vertexCount = 3;
	b.vertices = "0 0 0 0 0 1 ffffffff 0 0 1 0 0 0 0 1 ffffffff 0 0 0 1 0 0 0 1 ffffffff 0 0";
	b.indexCount = 2000000000;
	b.indices = "0 1 2 0 2 3 2 1 0 -1 0 1 x y z";
	scene::IMesh* mesh = loadFrame(test::xmlMesh({b}));
	ASSERT_NE(mesh, nullptr);
	const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(0u);
	ASSERT_EQ(buffer->getIndexCount(), 7u);
	const u16 expected[] = {0, 1, 2, 2, 1, 0, 0};
	for (u32 i = 0; i < 7; ++i)
		EXPECT_EQ(buffer->getIndices()[i], expected[i]) << i;
	EXPECT_TRUE(logger.contains("triangles naming missing vertices", ELL_WARNING));

	// A second vertex list in one buffer replaces the first (nothing leaks).
	const std::string twice =
	    "<mesh><buffer><vertices type=\"standard\" vertexCount=\"1\">1 1 1 0 0 1 ffffffff "
	    "0 0</vertices><vertices type=\"tangents\" vertexCount=\"1\">2 2 2 0 0 1 ffffffff 0 "
	    "0 0 0 0 0 0 0</vertices></buffer></mesh>";
	scene::IMesh* second = loadFrame(twice);
	ASSERT_NE(second, nullptr);
	ASSERT_EQ(second->getMeshBufferCount(), 1u);
	EXPECT_EQ(second->getMeshBuffer(0u)->getVertexType(), video::EVT_TANGENTS);

	// More vertices than 16-bit indices reach: the file is refused.
	test::XmlBuffer huge = oneVertex("0 0 0 0 0 1 ffffffff 0 0");
	huge.vertexCount = 65536;
	EXPECT_EQ(load(test::xmlMesh({huge})), nullptr);
	EXPECT_TRUE(logger.contains("more vertices than 16-bit indices reach", ELL_WARNING));
	huge.vertexCount = -5;
	EXPECT_NE(loadFrame(test::xmlMesh({huge})), nullptr);
}
