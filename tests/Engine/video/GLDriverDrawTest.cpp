/*
 * Draws points, outlines and triangles through the driver and compares single pixels, so that
 * index width, first vertex, matrices and screenshot layout are checked by their visible effect.
 * Geometry is given in clip space, with a helper that turns pixel positions into it. The stencil
 * test works the other way: it sets GL state by hand, runs the shadow passes and compares a
 * snapshot taken before with one taken after each pass.
 */
#include "GLDriverFixture.h"

#include <GLES/gl.h>

#include <array>

using namespace zov;
using namespace zov::video;
using zov::test::BlackPixel;
using zov::test::GreenPixel;
using zov::test::RedPixel;

namespace
{
class GLDriverDraw : public zov::test::GLDriverTest
{
protected:
	// Clip-space vertex at pixel (x, y), rows from the top.
	static S3DVertex at(f32 x, f32 y, SColor c)
	{
		// The half moves the vertex to the pixel's centre on a 320 x 480 target, and y is flipped
		// because clip space points up. Pixel x = 20 gives 20.5 / 160 - 1 = -0.871875.
		return S3DVertex((x + 0.5f) / 160.f - 1.f, 1.f - (y + 0.5f) / 240.f, 0, 0, 0, 1, c, 0, 0);
	}
};
} // namespace

// Outlines walk 32-bit indices as 32-bit values: the triangle's three edges are drawn.
TEST_F(GLDriverDraw, WireframeReadsThirtyTwoBitIndicesAsThirtyTwoBit)
{
	const SColor g(255, 0, 255, 0);
	const S3DVertex vertices[4] = {at(20, 20, g), at(220, 20, g), at(20, 220, g), at(220, 220, g)};
	for (scene::E_PRIMITIVE_TYPE type : {scene::EPT_TRIANGLES, scene::EPT_TRIANGLE_FAN})
	{
		begin3D(EMF_WIREFRAME);
		// As a list with one triangle this uses 0, 1, 3; as a fan it gives 0, 1, 3 and 0, 3, 2.
		// Read as 16-bit on a little-endian machine the values would be 0, 0, 1, 0, and the edges
		// would be lost.
		const u32 indices[4] = {0, 1, 3, 2};
		driver->drawVertexPrimitiveList(vertices, indices, 0, 4, type == scene::EPT_TRIANGLES ? 1 : 2,
		                                EVT_STANDARD, type, EIT_32BIT, nullptr);
		driver->endScene();
		EXPECT_EQ(pixel(120, 20), GreenPixel) << type;  // edge 0-1
		EXPECT_EQ(pixel(220, 120), GreenPixel) << type; // edge 1-3
		EXPECT_EQ(pixel(120, 120), GreenPixel) << type; // edge 3-0
		EXPECT_EQ(pixel(150, 100), BlackPixel) << type; // nothing filled
		if (type == scene::EPT_TRIANGLE_FAN)
		{
			EXPECT_EQ(pixel(120, 220), GreenPixel); // edge 3-2 of the loop
			EXPECT_EQ(pixel(20, 120), GreenPixel);  // edge 2-0 of the loop
		}
		else
			EXPECT_EQ(pixel(120, 220), BlackPixel);
	}
	EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLDriverDraw, PointDrawsStartAtTheirFirstVertex)
{
	const SColor r(255, 255, 0, 0);
	const S3DVertex vertices[4] = {at(10, 10, r), at(30, 10, r), at(50, 10, r), at(70, 10, r)};
	begin3D(0, 3.f);
	// The range 1 to 3 excludes its end, so points 1 and 2 appear while the first and last of the
	// four stay black.
	driver->drawVertexPrimitiveList(vertices, nullptr, 1, 3, 2, EVT_STANDARD, scene::EPT_POINTS, EIT_16BIT,
	                                nullptr);
	driver->endScene();
	EXPECT_EQ(pixel(10, 10), BlackPixel);
	EXPECT_EQ(pixel(30, 10), RedPixel);
	EXPECT_EQ(pixel(50, 10), RedPixel);
	EXPECT_EQ(pixel(70, 10), BlackPixel);
}

TEST_F(GLDriverDraw, WorldAndViewMatricesPlaceThreeDGeometry)
{
	const SColor r(255, 255, 0, 0);
	const S3DVertex vertices[4] = {at(0, 0, r), at(20, 0, r), at(0, 20, r), at(20, 20, r)};
	const u16 indices[6] = {0, 1, 2, 2, 1, 3};
	begin3D();
	core::matrix4 world;
	// One pixel is 1/160 of a clip unit across and 1/240 down. The square at 0 to 20 therefore
	// moves to 100 to 120 across and 50 to 70 down, with its centre at (110, 60).
	world[12] = 100.f / 160.f; // 100 pixels right
	// Writing an element by index makes the matrix something other than an identity, so the flag
	// is lowered to match.
	world.setDefinitelyIdentityMatrix(false);
	core::matrix4 view;
	view[13] = -50.f / 240.f; // 50 pixels down
	view.setDefinitelyIdentityMatrix(false);
	driver->setTransform(ETS_WORLD, world);
	driver->setTransform(ETS_VIEW, view);
	driver->drawVertexPrimitiveList(vertices, indices, 0, 4, 2, EVT_STANDARD, scene::EPT_TRIANGLES, EIT_16BIT,
	                                nullptr);
	driver->endScene();
	EXPECT_EQ(pixel(110, 60), RedPixel);
	EXPECT_EQ(pixel(10, 10), BlackPixel);
}

// The screenshot reads RGBA (all GL ES promises) and gives R8G8B8 rows, top row first.
TEST_F(GLDriverDraw, ScreenShotIsRGBTopRowFirst)
{
	beginFrame();
	driver->draw2DRectangle(SColor(255, 255, 0, 0), core::rect<s32>(0, 0, 320, 10));
	driver->draw2DRectangle(SColor(255, 0, 0, 255), core::rect<s32>(0, 470, 320, 480));
	// The shot is taken before endFrame, so it has to contain the two rectangles although the
	// frame is not finished.
	IImage* shot = driver->createScreenShot();
	endFrame();
	ASSERT_NE(shot, nullptr);
	EXPECT_EQ(shot->getColorFormat(), ECF_R8G8B8);
	EXPECT_EQ(shot->getDimension(), core::dimension2d<s32>(320, 480));
	EXPECT_EQ(shot->getPixel(5, 5).color(), 0xFFFF0000u);
	// Near the right edge of a bottom row, a wrong row length or a missing vertical flip would
	// give another colour.
	EXPECT_EQ(shot->getPixel(319, 475).color(), 0xFF0000FFu);
	EXPECT_EQ(shot->getPixel(100, 240).color(), 0xFF000000u);
	// The caller owns the image and has to drop it.
	shot->drop();
	EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

namespace
{
// The GL state the stencil-shadow passes change and must put back.
struct StencilPassState
{
	std::array<GLboolean, 5> Enabled{};
	std::array<GLboolean, 5> Masks{};
	std::array<GLint, 12> Values{};

	// The loops run to the sizes of the member arrays, so a capability or value added to a list
	// here needs the matching array enlarged too.
	static StencilPassState read()
	{
		StencilPassState s;
		const GLenum caps[] = {GL_LIGHTING, GL_FOG, GL_STENCIL_TEST, GL_CULL_FACE, GL_BLEND};
		for (std::size_t i = 0; i < s.Enabled.size(); ++i)
			s.Enabled[i] = glIsEnabled(caps[i]);
		glGetBooleanv(GL_DEPTH_WRITEMASK, &s.Masks[0]);
		// This one query writes four values, red to alpha, and fills Masks[1] to Masks[4].
		glGetBooleanv(GL_COLOR_WRITEMASK, &s.Masks[1]);
		const GLenum values[] = {GL_DEPTH_FUNC,
		                         GL_STENCIL_FUNC,
		                         GL_STENCIL_REF,
		                         GL_STENCIL_VALUE_MASK,
		                         GL_STENCIL_FAIL,
		                         GL_STENCIL_PASS_DEPTH_FAIL,
		                         GL_STENCIL_PASS_DEPTH_PASS,
		                         GL_CULL_FACE_MODE,
		                         GL_SHADE_MODEL,
		                         GL_FRONT_FACE,
		                         GL_BLEND_SRC,
		                         GL_BLEND_DST};
		for (std::size_t i = 0; i < s.Values.size(); ++i)
			glGetIntegerv(values[i], &s.Values[i]);
		return s;
	}
	bool operator==(const StencilPassState&) const = default;
};

class GLStencilShadow : public zov::test::GLDriverTest
{
protected:
	void SetUp() override
	{
		// The request has to be in place before the base SetUp makes the driver.
		params.Stencilbuffer = true;
		GLDriverTest::SetUp();
	}
};
} // namespace

// Both shadow passes leave every state they save as they found it, whatever it was.
TEST_F(GLStencilShadow, PassesPutBackTheStateTheyChange)
{
	driver->beginScene();
	// Values such as GL_GREATER, GL_FRONT and GL_CW are not GL's defaults, so a pass that restored
	// defaults rather than the saved values would be caught.
	glEnable(GL_LIGHTING);
	glEnable(GL_FOG);
	glDisable(GL_STENCIL_TEST);
	glEnable(GL_CULL_FACE);
	glCullFace(GL_FRONT);
	glDepthMask(GL_TRUE);
	glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
	glDepthFunc(GL_GREATER);
	glStencilFunc(GL_LESS, 3, 0x0F);
	glStencilOp(GL_ZERO, GL_INVERT, GL_REPLACE);
	glShadeModel(GL_SMOOTH);
	glFrontFace(GL_CW);
	glDisable(GL_BLEND);
	glBlendFunc(GL_DST_COLOR, GL_ZERO);
	const StencilPassState before = StencilPassState::read();

	const core::vector3df triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
	// The snapshot is not taken again between passes, so each pass starts from the state the
	// previous one put back.
	for (bool zfail : {false, true})
	{
		driver->drawStencilShadowVolume(triangle, 3, zfail);
		EXPECT_TRUE(StencilPassState::read() == before) << "volume, z-fail " << zfail;
	}
	driver->drawStencilShadow(true, SColor(128, 0, 0, 0), SColor(128, 0, 0, 0), SColor(128, 0, 0, 0),
	                          SColor(128, 0, 0, 0));
	EXPECT_TRUE(StencilPassState::read() == before) << "shadow";
	EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
	driver->endScene();
}
