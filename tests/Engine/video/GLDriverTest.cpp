/*
 * Tests how the GL ES 1.1 driver is created and where its 2D drawing lands on the portrait target.
 * The creation tests manage context and device themselves, while the 2D tests use the shared
 * fixture. Each 2D case draws one cleared frame and reads it back, and the orientation and scissor
 * tests count matching pixels inside and outside the expected rectangle. Exact counts catch a
 * shift of a single pixel, which sampling a point in the middle would miss.
 */
#include "GLDriverFixture.h"
#include "RecordingLogger.h"

#include <GLES/gl.h>

using namespace zov;
using namespace zov::video;
using zov::test::BlackPixel;
using zov::test::BluePixel;
using zov::test::GreenPixel;
using zov::test::RedPixel;

TEST(GLDriverCreation, DriverKindNineGivesTheGLESDriver)
{
	// The context must be current before the device is created, because the driver attaches to the
	// current one. Being declared first, it also outlives the device.
	test::HeadlessGLContext context(320, 480);
	ASSERT_TRUE(context.valid()) << context.error();
	SZovCreationParameters params;
	params.DriverKind = EDK_OGLES1;
	params.WindowSize = core::dimension2d<s32>(320, 480);
	ZovDevice* device = createDeviceEx(params);
	ASSERT_NE(device, nullptr);
	IVideoDriver* driver = device->getVideoDriver();
	ASSERT_NE(driver, nullptr);

	EXPECT_EQ(driver->getDriverType(), EDK_OGLES1_DRIVER);
	EXPECT_NE(dynamic_cast<COpenGLESDriver*>(driver), nullptr);
	EXPECT_EQ(driver->getScreenSize(), core::dimension2d<s32>(320, 480));
	// A position of 0 means that the name starts with this text; what follows may vary.
	EXPECT_EQ(core::stringw(driver->getName()).find(L"OpenGL ES-CM 1.1"), 0);
	EXPECT_EQ(driver->getColorFormat(), ECF_R8G8B8);
	// 65535, the largest value of a 16-bit index.
	EXPECT_EQ(driver->getMaximalPrimitiveCount(), 0xFFFFu);
	EXPECT_TRUE(driver->queryFeature(EVDF_TEXTURE_NPOT));
	EXPECT_FALSE(driver->queryFeature(EVDF_STENCIL_BUFFER));

	// The 27 built-in types under their names; one light-map renderer serves
	// types 3 to 9 and one unsupported renderer types 18 to 23.
	ASSERT_EQ(driver->getMaterialRendererCount(), 27u);
	for (u32 i = 0; i < 27; ++i)
		EXPECT_STREQ(driver->getMaterialRendererName(i), sBuiltInMaterialTypeNames[i]) << i;
	// Comparing pointers shows that the types share one renderer object, not merely the same kind
	// of renderer.
	EXPECT_EQ(driver->getMaterialRenderer(3), driver->getMaterialRenderer(9));
	EXPECT_NE(driver->getMaterialRenderer(2), driver->getMaterialRenderer(3));
	EXPECT_EQ(driver->getMaterialRenderer(18), driver->getMaterialRenderer(23));
	EXPECT_EQ(driver->getMaterialRenderer(18)->getRenderCapability(), 1);
	EXPECT_EQ(driver->getMaterialRenderer(0)->getRenderCapability(), 0);
	// Indices run from 0 to 26, so 27 is the first one out of range and must give null.
	EXPECT_EQ(driver->getMaterialRenderer(27), nullptr);
	// The driver and its renderers came from the device and are not dropped separately, so this
	// has to follow their last use.
	device->drop();
}

// No context is made here, so creation has to fail with a null result and a logged error.
TEST(GLDriverCreation, NoCurrentContextGivesNoDriver)
{
	test::RecordingLogger logger;
	SZovCreationParameters params;
	params.WindowSize = core::dimension2d<s32>(320, 480);
	EXPECT_EQ(createOpenGLES1Driver(params, nullptr, nullptr), nullptr);
	EXPECT_TRUE(logger.contains("No current OpenGL ES context", ELL_ERROR));
}

namespace
{
using GLDriver2D = zov::test::GLDriverTest;

struct QuadCase
{
	E_ORTHO_ORIENTATION orientation;
	core::rect<s32> quad;   // 2D drawing coordinates (480 x 320 landscape)
	core::rect<s32> target; // where it lands on the 320 x 480 target, rows from the top
};
} // namespace

// The 2D orientation rotates the landscape drawing space onto the portrait
// render target: 3 maps (x, y) to (W - y, x), 1 maps it to (y, H - x).
TEST_F(GLDriver2D, QuadsLandAtTheRotatedPixels)
{
	// Worked example for the quad (100, 40)-(140, 50). EOO_270 gives columns 320 - 50 = 270 to 320
	// - 40 = 280 and rows 100 to 140. EOO_90 gives columns 40 to 50 and rows 480 - 140 = 340 to
	// 480 - 100 = 380. The subtraction swaps the near and far edges. The quads in the corners
	// check that nothing is cut off or shifted at the border.
	const QuadCase cases[] = {
	    {EOO_270, core::rect<s32>(0, 0, 10, 20), core::rect<s32>(300, 0, 320, 10)},
	    {EOO_270, core::rect<s32>(470, 300, 480, 320), core::rect<s32>(0, 470, 20, 480)},
	    {EOO_270, core::rect<s32>(100, 40, 140, 50), core::rect<s32>(270, 100, 280, 140)},
	    {EOO_90, core::rect<s32>(0, 0, 10, 20), core::rect<s32>(0, 470, 20, 480)},
	    {EOO_90, core::rect<s32>(470, 300, 480, 320), core::rect<s32>(300, 0, 320, 10)},
	    {EOO_90, core::rect<s32>(100, 40, 140, 50), core::rect<s32>(40, 340, 50, 380)},
	    {EOO_0, core::rect<s32>(100, 40, 140, 50), core::rect<s32>(100, 40, 140, 50)},
	};
	for (const QuadCase& c : cases)
	{
		// Each case needs its own clear, or quads of earlier cases would be counted as outside
		// pixels.
		beginFrame(c.orientation);
		driver->draw2DRectangle(SColor(255, 255, 0, 0), c.quad);
		endFrame();

		const auto [inside, outside] = countInsideOutside(c.target, RedPixel);
		// The whole area must be red, for example 10 * 40 = 400 pixels for the third case.
		EXPECT_EQ(inside, c.target.getWidth() * c.target.getHeight())
		    << c.orientation << " " << c.quad.UpperLeftCorner.X;
		EXPECT_EQ(outside, 0) << c.orientation << " " << c.quad.UpperLeftCorner.X;
	}
}

TEST_F(GLDriver2D, ScissorClipsExactlyTheWindowRectangleOfA2DRectangle)
{
	const struct
	{
		E_ORTHO_ORIENTATION orientation;
		// Left, bottom, width and height as GL stores them, with the origin at the bottom. For
		// EOO_0 the rectangle ends at row 70, so the bottom is 480 - 70 = 410. A quarter turn
		// swaps the sides: EOO_270 has columns 320 - 70 = 250 to 300 and rows 10 to 110, so its
		// bottom is 480 - 110 = 370.
		GLint box[4];
		core::rect<s32> target; // rows from the top
	} cases[] = {
	    {EOO_270, {250, 370, 50, 100}, core::rect<s32>(250, 10, 300, 110)},
	    {EOO_90, {20, 10, 50, 100}, core::rect<s32>(20, 370, 70, 470)},
	    {EOO_180, {210, 20, 100, 50}, core::rect<s32>(210, 410, 310, 460)},
	    {EOO_0, {10, 410, 100, 50}, core::rect<s32>(10, 20, 110, 70)},
	};
	const core::rect<s32> scissor(10, 20, 110, 70);
	for (const auto& c : cases)
	{
		beginFrame(c.orientation);
		driver->setScissor(scissor);
		GLint box[4] = {};
		glGetIntegerv(GL_SCISSOR_BOX, box);
		EXPECT_EQ(box[0], c.box[0]) << c.orientation;
		EXPECT_EQ(box[1], c.box[1]) << c.orientation;
		EXPECT_EQ(box[2], c.box[2]) << c.orientation;
		EXPECT_EQ(box[3], c.box[3]) << c.orientation;
		// Everything the 2D space holds is drawn; only the rectangle shows.
		driver->draw2DRectangle(SColor(255, 0, 0, 255), core::rect<s32>(-50, -50, 600, 600));
		// The scissor is lifted before the scene ends, so the quad must have been drawn by then; a
		// batch flushed later would cover pixels outside the box.
		driver->resetScissor();
		endFrame();

		const auto [inside, outside] = countInsideOutside(c.target, BluePixel);
		// The area is the same in each orientation, since turning only swaps width and height.
		EXPECT_EQ(inside, 50 * 100) << c.orientation;
		EXPECT_EQ(outside, 0) << c.orientation;
	}
	EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(GLDriver2D, CornerColoursAndTexturesReachTheQuad)
{
	ITexture* green = solidTexture("green", 0xFF00FF00);
	ASSERT_NE(green, nullptr);
	EXPECT_EQ(green->getDriverType(), EDK_OGLES1_DRIVER);
	beginFrame();
	driver->draw2DRectangle(core::rect<s32>(0, 0, 40, 40), SColor(255, 255, 0, 0), SColor(255, 0, 255, 0),
	                        SColor(255, 0, 0, 255), SColor(255, 255, 255, 255));
	driver->draw2DImage(green, core::rect<s32>(100, 100, 120, 120), core::rect<s32>(0, 0, 4, 4));
	endFrame();
	// First colour upper left, second lower left, third upper right, fourth lower right.
	EXPECT_EQ(pixel(0, 0) & 0xF0F0F0FF, 0xF00000FFu);
	// The mask keeps the upper four bits of each colour channel. The centre of a corner pixel lies
	// half a pixel inside the quad, so the other corners mix in slightly: a channel near 248 still
	// gives 0xF0 and one near 3 gives 0.
	EXPECT_EQ(pixel(0, 39) & 0xF0F0F0FF, 0x00F000FFu);
	EXPECT_EQ(pixel(39, 0) & 0xF0F0F0FF, 0x0000F0FFu);
	EXPECT_EQ(pixel(39, 39) & 0xF0F0F0FF, 0xF0F0F0FFu);
	EXPECT_EQ(pixel(110, 110), GreenPixel);
	// Five columns to the right of the image, which ends before column 120.
	EXPECT_EQ(pixel(125, 110), BlackPixel);
}
