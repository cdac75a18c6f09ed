/*
 * Draws one small quad from a mesh buffer under different hardware mapping hints and checks which
 * GL buffer objects the driver keeps for it. Drawing is what creates or refreshes the driver's
 * link, so each test sets its hints, draws a frame and only then looks the link up. Pixel checks
 * confirm that the quad looks the same whichever path was taken.
 */
#include "GLTextureFixture.h"

#include <GLES/gl.h>

using namespace zov;
using namespace zov::video;
using zov::test::BlackPixel;
using zov::test::GreenPixel;
using zov::test::RedPixel;

namespace
{
class GLHardwareBuffer : public zov::test::GLTextureTest
{
protected:
	void SetUp() override
	{
		GLTextureTest::SetUp();
		mb = new scene::SMeshBuffer();
		setQuad(SColor(255, 255, 0, 0));
		const u16 indices[6] = {0, 1, 2, 0, 2, 3};
		for (u16 i : indices)
			mb->Indices.push_back(i);
	}
	void TearDown() override
	{
		// Gives back the reference from new in SetUp, before the base class tears down its part.
		mb->drop();
		GLTextureTest::TearDown();
	}

	// A quad over pixels (0, 0)-(32, 32) in clip space, in one colour.
	void setQuad(SColor c, u32 extraVertices = 0)
	{
		mb->Vertices.clear();
		// Clip space is 2 units wide, so 32 of 320 pixels are 2 * 32 / 320 = 64 / 320 = 0.2 units;
		// the height works the same way.
		const f32 x0 = -1.f, y0 = 1.f, x1 = -1.f + 64.f / Width, y1 = 1.f - 64.f / Height;
		mb->Vertices.push_back(S3DVertex(x0, y0, 0, 0, 0, 1, c, 0, 0));
		mb->Vertices.push_back(S3DVertex(x1, y0, 0, 0, 0, 1, c, 0, 0));
		mb->Vertices.push_back(S3DVertex(x1, y1, 0, 0, 0, 1, c, 0, 0));
		mb->Vertices.push_back(S3DVertex(x0, y1, 0, 0, 0, 1, c, 0, 0));
		// No index refers to these vertices: they enlarge the buffer without changing the picture.
		for (u32 i = 0; i < extraVertices; ++i)
			mb->Vertices.push_back(S3DVertex(x0, y0, 0, 0, 0, 1, c, 0, 0));
		// Moves the change id, by which the driver notices that its copy is out of date.
		mb->setDirty(scene::EBT_VERTEX);
	}

	void drawFrame()
	{
		begin3D();
		driver->drawMeshBuffer(mb);
		driver->endScene();
	}

	scene::SMeshBuffer* mb = nullptr;
};
} // namespace

TEST_F(GLHardwareBuffer, BufferObjectsAreUploadedAgainWhenTheChangeIdMoves)
{
	mb->setHardwareMappingHint(scene::EHM_STATIC);
	drawFrame();
	auto* link = ext->linkOf(mb);
	ASSERT_NE(link, nullptr);
	EXPECT_NE(link->VertexBufferName, 0u);
	EXPECT_NE(link->IndexBufferName, 0u);
	EXPECT_EQ(link->VertexBufferSize, 4 * sizeof(S3DVertex));
	// Six 16-bit indices of 2 bytes each.
	EXPECT_EQ(link->IndexBufferSize, 12u);
	EXPECT_EQ(pixel(16, 16), RedPixel);
	EXPECT_EQ(pixel(40, 40), BlackPixel);

	// Same size: replaced in place; larger: new storage.
	setQuad(SColor(255, 0, 255, 0));
	drawFrame();
	EXPECT_EQ(link->ChangedID_Vertex, mb->getChangedID_Vertex());
	EXPECT_EQ(pixel(16, 16), GreenPixel);
	setQuad(SColor(255, 255, 0, 0), 4);
	drawFrame();
	// Four corners plus four extra vertices.
	EXPECT_EQ(link->VertexBufferSize, 8 * sizeof(S3DVertex));
	EXPECT_EQ(pixel(16, 16), RedPixel);
	EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

	// Removing the link deletes its buffers; the mesh buffer still draws.
	driver->removeHardwareBuffer(mb);
	EXPECT_EQ(ext->linkCount(), 0u);
	// With batching off and the hint at never, the quad has to be drawn straight from the mesh
	// buffer's own arrays.
	driver->setOption(EDO_BATCHING, false);
	mb->setHardwareMappingHint(scene::EHM_NEVER);
	drawFrame();
	EXPECT_EQ(ext->linkCount(), 0u);
	EXPECT_EQ(pixel(16, 16), RedPixel);
}

TEST_F(GLHardwareBuffer, OnlyVerticesOrOnlyIndicesCanBeMirrored)
{
	mb->setHardwareMappingHint(scene::EHM_DYNAMIC, scene::EBT_VERTEX);
	drawFrame();
	auto* link = ext->linkOf(mb);
	ASSERT_NE(link, nullptr);
	EXPECT_NE(link->VertexBufferName, 0u);
	EXPECT_EQ(link->IndexBufferName, 0u);
	EXPECT_EQ(pixel(16, 16), RedPixel);

	driver->removeHardwareBuffer(mb);
	// Hints are kept separately for vertices and indices, so the dynamic vertex hint from above
	// must be withdrawn explicitly.
	mb->setHardwareMappingHint(scene::EHM_NEVER, scene::EBT_VERTEX);
	mb->setHardwareMappingHint(scene::EHM_STATIC, scene::EBT_INDEX);
	drawFrame();
	// The old link went with removeHardwareBuffer, so the pointer has to be fetched again.
	link = ext->linkOf(mb);
	ASSERT_NE(link, nullptr);
	EXPECT_EQ(link->VertexBufferName, 0u);
	EXPECT_NE(link->IndexBufferName, 0u);
	EXPECT_EQ(pixel(16, 16), RedPixel);
}

TEST_F(GLHardwareBuffer, StreamMappingGivesNoLinkAndDrawsAsUsual)
{
	mb->setHardwareMappingHint(scene::EHM_STREAM);
	driver->setOption(EDO_BATCHING, false);
	drawFrame();
	EXPECT_EQ(ext->linkCount(), 0u);
	EXPECT_EQ(pixel(16, 16), RedPixel);

	// Nor with both hints at never.
	mb->setHardwareMappingHint(scene::EHM_NEVER);
	// Asking for a link directly must not create one either.
	EXPECT_EQ(driver->getBufferLink(mb), nullptr);
	EXPECT_EQ(ext->linkCount(), 0u);
}
