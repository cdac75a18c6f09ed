/*
 * Checks drawing into textures on the OpenGL ES driver by making targets with
 * addRenderTargetTexture, switching to them with setRenderTarget and switching back to the screen
 * with a null target. Results are read three ways: as screen pixels after the target is drawn as
 * an ordinary texture, as texels through lock, and as state queried from the driver or straight
 * from GL. The tests depend on the switch back, because later drawing and the size checks must
 * refer to the screen again. The last test also covers a target that is refused and one that is
 * removed while it is current.
 */
#include "FakeTexture.h"
#include "GLTextureFixture.h"
#include "RecordingLogger.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

using namespace zov;
using namespace zov::video;
using zov::test::BluePixel;
using zov::test::RedPixel;

namespace
{
class GLRenderTarget : public zov::test::GLTextureTest
{
protected:
	// Red over the top half of the target, blue over the bottom half.
	void paintTarget(ITexture* target)
	{
		driver->beginScene();
		ASSERT_TRUE(driver->setRenderTarget(target, ECBF_ALL));
		driver->beginScene2D();
		const core::dimension2d<s32>& size = target->getSize();
		driver->draw2DRectangle(SColor(255, 255, 0, 0), core::rect<s32>(0, 0, size.Width, size.Height / 2));
		// Both rectangles share the edge at half height: for the 64x32 target, red ends and blue
		// starts at row 16.
		driver->draw2DRectangle(SColor(255, 0, 0, 255),
		                        core::rect<s32>(0, size.Height / 2, size.Width, size.Height));
		driver->endScene2D();
		// The target has to be released before its texture can be drawn to the screen by the
		// caller.
		driver->setRenderTarget(nullptr, 0);
		driver->endScene();
	}
};
} // namespace

TEST_F(GLRenderTarget, WhatIsDrawnIntoATargetShowsUprightOnTheScreen)
{
	ITexture* target = driver->addRenderTargetTexture(core::dimension2d<s32>(64, 32), "target");
	ASSERT_NE(target, nullptr);
	EXPECT_TRUE(target->isRenderTarget());
	EXPECT_NE(static_cast<CCommonGLTexture*>(target)->getFrameBufferName(), 0u);
	EXPECT_EQ(driver->getTextureCount(), 1u);
	paintTarget(target);

	draw(target, core::rect<s32>(0, 0, 64, 32));
	// The target is drawn at its own size, so row 4 lies in the red half and row 28 in the blue
	// one; a flipped picture would swap the two.
	EXPECT_EQ(pixel(32, 4), RedPixel);
	EXPECT_EQ(pixel(32, 28), BluePixel);
	// The screen got its black clear, not the target's drawing.
	EXPECT_EQ(pixel(100, 100), zov::test::BlackPixel);

	// A lock reads the target's picture top row first.
	const u32* texels = static_cast<const u32*>(target->lock(true));
	ASSERT_NE(texels, nullptr);
	// Texels are 0xAARRGGBB while pixel() gives 0xRRGGBBAA, so the same red is 0xFFFF0000 here and
	// 0xFF0000FF above.
	EXPECT_EQ(texels[0], 0xFFFF0000u);
	// Index 31 * 64 is the first texel of the last of the 32 rows.
	EXPECT_EQ(texels[31 * 64], 0xFF0000FFu);
	target->unlock();

	// A write lock keeps the picture the right way up.
	u32* writable = static_cast<u32*>(target->lock());
	// One corner texel is enough to show the direction of the upload: with rows reversed, the
	// green would land at (0, 31) instead of (0, 0).
	writable[0] = 0xFF00FF00u;
	target->unlock();
	draw(target, core::rect<s32>(0, 0, 64, 32));
	EXPECT_EQ(pixel(0, 0), zov::test::GreenPixel);
	EXPECT_EQ(pixel(32, 4), RedPixel);
	EXPECT_EQ(pixel(32, 28), BluePixel);
}

TEST_F(GLRenderTarget, TheTargetSizesTheDrawingAndTheScreenComesBack)
{
	ITexture* target = driver->addRenderTargetTexture(core::dimension2d<s32>(64, 32));
	EXPECT_STREQ(target->getName().c_str(), "rt");
	ASSERT_TRUE(driver->setRenderTarget(target, 0));
	EXPECT_EQ(driver->getCurrentRenderTargetSize(), core::dimension2d<s32>(64, 32));
	ASSERT_TRUE(driver->setRenderTarget(nullptr, 0));
	EXPECT_EQ(driver->getCurrentRenderTargetSize(), core::dimension2d<s32>(Width, Height));
	// GL returns x, y, width and height, so entries 2 and 3 hold the size. GL is asked as well
	// because the size the driver reports does not prove that the viewport was set back.
	GLint viewport[4] = {};
	glGetIntegerv(GL_VIEWPORT, viewport);
	EXPECT_EQ(viewport[2], Width);
	EXPECT_EQ(viewport[3], Height);
}

// The shell draws the screen into a frame buffer object of its own; leaving a
// render target must draw there again, not into the window-system buffer.
TEST_F(GLRenderTarget, LeavingATargetRebindsTheFrameBufferThatWasBound)
{
	// The frame buffer calls are an extension in ES 1.1, so the entry point is looked up at run
	// time.
	auto bind = reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(eglGetProcAddress("glBindFramebufferOES"));
	ASSERT_NE(bind, nullptr);
	ITexture* view = driver->addRenderTargetTexture(core::dimension2d<s32>(32, 32), "view");
	ITexture* target = driver->addRenderTargetTexture(core::dimension2d<s32>(16, 16), "target");
	ASSERT_NE(view, nullptr);
	ASSERT_NE(target, nullptr);
	const GLuint viewBuffer = static_cast<CCommonGLTexture*>(view)->getFrameBufferName();
	// The buffer of a second target plays the shell's part. It is bound directly through GL, so
	// the driver is not told of it by a setRenderTarget call.
	bind(GL_FRAMEBUFFER_OES, viewBuffer);

	ASSERT_TRUE(driver->setRenderTarget(target, 0));
	ASSERT_TRUE(driver->setRenderTarget(nullptr, 0));
	GLint bound = -1;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
	EXPECT_EQ(static_cast<GLuint>(bound), viewBuffer);
	bind(GL_FRAMEBUFFER_OES, 0);
}

TEST_F(GLRenderTarget, MipMapsStayOnAndForeignTexturesAreRefused)
{
	// The option is on when the target is made: the target must come out without mip maps, and the
	// option must still be on for later textures.
	driver->setOption(EDO_CREATE_MIPMAPS, true);
	ITexture* target = driver->addRenderTargetTexture(core::dimension2d<s32>(16, 16), "mips");
	EXPECT_FALSE(target->hasMipMaps());
	EXPECT_TRUE(driver->getOption(EDO_CREATE_MIPMAPS));

	test::RecordingLogger logger;
	ASSERT_TRUE(driver->setRenderTarget(target, 0));
	// This texture was not made by the driver. Refusing it must leave the earlier target current,
	// not fall back to the screen.
	test::FakeTexture foreign;
	EXPECT_FALSE(driver->setRenderTarget(&foreign, 0));
	EXPECT_TRUE(logger.contains("Fatal Error: Tried to set a texture not owned by this driver.", ELL_ERROR));
	EXPECT_EQ(driver->getRenderTarget(), target);

	// Removing the current target gives the screen back.
	driver->removeTexture(target);
	EXPECT_EQ(driver->getRenderTarget(), nullptr);
	EXPECT_EQ(driver->getCurrentRenderTargetSize(), core::dimension2d<s32>(Width, Height));
}
