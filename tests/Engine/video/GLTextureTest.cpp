/*
 * Tests how the driver turns images into GL textures and gives their pixels back. Images are built
 * with the fixture's image helper or CImage, handed to addTexture, and judged by drawing them or
 * by locking the texture. Driver options, features and extension bits are changed before a texture
 * is created, because they decide its format, size and mip maps at that point. Textures made
 * through createDeviceDependentTexture are dropped by the test itself, while those from addTexture
 * are left to the driver.
 */
#include "GLTextureFixture.h"
#include "RecordingLogger.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

using namespace zov;
using namespace zov::video;
using zov::test::BluePixel;
using zov::test::GreenPixel;
using zov::test::near;
using zov::test::RedPixel;

namespace
{
// Screen value in pixel() order, 0xRRGGBBAA.
constexpr u32 WhitePixel = 0xFFFFFFFFu;
// Image and lock values in 0xAARRGGBB order. Mixing the two orders up goes wrong quietly: this red
// read as a screen value is yellow with zero alpha.
constexpr u32 Red = 0xFFFF0000u;
constexpr u32 Green = 0xFF00FF00u;
constexpr u32 Blue = 0xFF0000FFu;
constexpr u32 White = 0xFFFFFFFFu;

class GLTexture : public zov::test::GLTextureTest
{
protected:
	// The four quadrants of a 2x2 texture drawn over (0, 0)-(64, 64).
	void expectQuadrants(ITexture* texture, u32 topLeft, u32 topRight, u32 bottomLeft, u32 bottomRight,
	                     int tolerance = 0)
	{
		// Each texel becomes a 32x32 square, and the samples are taken near the square centres.
		texture->setMagFilter(0);
		draw(texture, core::rect<s32>(0, 0, 64, 64));
		EXPECT_TRUE(near(pixel(16, 16), topLeft, tolerance)) << std::hex << pixel(16, 16);
		EXPECT_TRUE(near(pixel(48, 16), topRight, tolerance)) << std::hex << pixel(48, 16);
		EXPECT_TRUE(near(pixel(16, 48), bottomLeft, tolerance)) << std::hex << pixel(16, 48);
		EXPECT_TRUE(near(pixel(48, 48), bottomRight, tolerance)) << std::hex << pixel(48, 48);
	}
};
} // namespace

TEST_F(GLTexture, EveryImageFormatDrawsWithItsColours)
{
	// Each case gives the format of the source image, the options to change, whether the BGRA
	// extension is reported, and the format the texture must end up with. Zero in an options
	// column means no change.
	const struct
	{
		const char* what;
		ECOLOR_FORMAT source;
		u32 optionsOn;
		u32 optionsOff;
		bool bgraExtension;
		ECOLOR_FORMAT uploaded;
	} cases[] = {
	    {"A8R8G8B8 as BGRA", ECF_A8R8G8B8, 0, 0, true, ECF_A8R8G8B8},
	    {"A8R8G8B8 swizzled", ECF_A8R8G8B8, 0, 0, false, ECF_A8R8G8B8},
	    {"A1R5G5B5 swizzled", ECF_A1R5G5B5, 0, EDO_TEXTURE_32_BIT, true, ECF_A1R5G5B5},
	    {"16-bit option", ECF_A8R8G8B8, EDO_TEXTURE_16_BIT, 0, true, ECF_A1R5G5B5},
	    {"R8G8B8", ECF_R8G8B8, EDO_TEXTURE_NO_ALPHA, 0, true, ECF_R8G8B8},
	    {"R5G6B5", ECF_R5G6B5, EDO_TEXTURE_NO_ALPHA, EDO_TEXTURE_32_BIT, true, ECF_R5G6B5},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// The same driver serves the whole loop, so the options are put back to a known state
		// before a case applies its own.
		driver->setOption(EDO_TEXTURE_32_BIT, true);
		driver->setOption(EDO_TEXTURE_16_BIT, false);
		driver->setOption(EDO_TEXTURE_NO_ALPHA, false);
		if (c.optionsOn)
			driver->setOption(c.optionsOn, true);
		if (c.optionsOff)
			driver->setOption(c.optionsOff, false);
		// Has to come before addTexture: the internal format checked below depends on this bit
		// when the texture is created.
		ext->setExtension(ZOV_EXT_texture_format_BGRA8888, c.bgraExtension);

		IImage* img = image(2, 2, {Red, Green, Blue, White}, c.source);
		ITexture* texture = driver->addTexture(c.what, img);
		// The test gives up its reference here, so the texture must not need this one to keep
		// working.
		img->drop();
		ASSERT_NE(texture, nullptr);
		auto* gl = static_cast<CCommonGLTexture*>(texture);
		ASSERT_TRUE(gl->isValid());
		EXPECT_EQ(texture->getColorFormat(), c.uploaded);
		if (c.uploaded == ECF_A8R8G8B8)
		{
			// With the extension the texels go up as BGRA; without it they have to be reordered to
			// RGBA, and the drawn colours must be the same either way.
			EXPECT_EQ(gl->getGLInternalFormat(), c.bgraExtension ? u32(GL_BGRA_EXT) : u32(GL_RGBA));
		}
		// Channels are either empty or full, and both survive the trip through 5 or 6 bits
		// exactly, so no tolerance is needed.
		expectQuadrants(texture, RedPixel, GreenPixel, BluePixel, WhitePixel);
	}
}

TEST_F(GLTexture, SizesAreRoundedToPowersOfTwoOnlyWithoutNonPowerOfTwoSupport)
{
	IImage* img = image(100, 30, {});
	// Left half red, right half blue.
	for (u32 y = 0; y < 30; ++y)
		for (u32 x = 0; x < 100; ++x)
			img->setPixel(x, y, SColor(x < 50 ? Red : Blue));

	// The image is kept until the second texture has been made from it as well.
	auto* npot = static_cast<CCommonGLTexture*>(driver->addTexture("npot", img));
	EXPECT_EQ(npot->getTextureSize(), core::dimension2d<s32>(100, 30));

	// Affects textures created from here on: 100x30 is then rounded up to 128x32, while the
	// original size stays 100x30.
	driver->disableFeature(EVDF_TEXTURE_NPOT);
	auto* pot = static_cast<CCommonGLTexture*>(driver->addTexture("pot", img));
	img->drop();
	EXPECT_EQ(pot->getTextureSize(), core::dimension2d<s32>(128, 32));
	EXPECT_EQ(pot->getOriginalSize(), core::dimension2d<s32>(100, 30));
	EXPECT_EQ(pot->getSize(), core::dimension2d<s32>(100, 30));
	// The pitch is zero while no lock is held.
	EXPECT_EQ(pot->getPitch(), 0u);

	// The scaled texture still shows the image.
	pot->setMagFilter(0);
	// Drawn at twice the image size, so x 40 shows image column 20 in the red half and x 160 shows
	// column 80 in the blue half.
	draw(pot, core::rect<s32>(0, 0, 200, 60));
	EXPECT_EQ(pixel(40, 30), RedPixel);
	EXPECT_EQ(pixel(160, 30), BluePixel);
}

TEST_F(GLTexture, MipMapsAndTheLevelOfDetailBiasPickSmallerLevels)
{
	// A red and blue checkerboard: every smaller level is purple.
	IImage* img = image(64, 64, {});
	// The colour follows the parity of x + y, so any 2x2 block holds two red and two blue texels
	// and averages to half of each.
	for (u32 y = 0; y < 64; ++y)
		for (u32 x = 0; x < 64; ++x)
			img->setPixel(x, y, SColor(((x ^ y) & 1) ? Blue : Red));
	const u32 purple = 0x800080FFu;
	// A tolerance of 8 absorbs rounding over several reductions, yet stays far from pure red or
	// blue, which are about 128 away.
	const auto isPurple = [&](s32 x, s32 y) { return near(pixel(x, y), purple, 8); };

	driver->setOption(EDO_CREATE_MIPMAPS, false);
	ITexture* flat = driver->addTexture("flat", img);
	// Without smaller levels a shrunk draw picks single texels, so the result is red or blue and
	// not purple.
	flat->setMinFilter(0);
	draw(flat, core::rect<s32>(0, 0, 8, 8));
	EXPECT_FALSE(isPurple(3, 3)) << std::hex << pixel(3, 3);

	driver->setOption(EDO_CREATE_MIPMAPS, true);
	ITexture* hardware = driver->addTexture("hardware", img);
	EXPECT_TRUE(hardware->hasMipMaps());
	EXPECT_TRUE(static_cast<CCommonGLTexture*>(hardware)->hasHardwareMipMaps());
	// 64 to 8 pixels is a reduction by 8, which selects level 3.
	draw(hardware, core::rect<s32>(0, 0, 8, 8));
	EXPECT_TRUE(isPurple(3, 3)) << std::hex << pixel(3, 3);

	img->drop();

	// Made in software where GL does not make them: each level is a nearest
	// reduction, so the 1x1 level is the top-left texel, where GL's own
	// levels average it away.
	IImage* corner =
	    image(4, 4, {Green, Red, Red, Red, Red, Red, Red, Red, Red, Red, Red, Red, Red, Red, Red, Red});
	// Must be created before the feature is disabled on the next line, as this is the copy whose
	// levels GL makes.
	ITexture* averaged = driver->addTexture("averaged", corner);
	driver->disableFeature(EVDF_MIPMAP_GENERATION);
	ITexture* software = driver->addTexture("software", corner);
	corner->drop();
	EXPECT_FALSE(static_cast<CCommonGLTexture*>(software)->hasHardwareMipMaps());
	for (ITexture* t : {averaged, software})
	{
		t->setMinFilter(2);
		draw(t, core::rect<s32>(0, 0, 1, 1));
		// Green is expected for the software texture and must not appear for the averaged one; a
		// single comparison covers both.
		EXPECT_EQ(pixel(0, 0) == GreenPixel, t == software) << std::hex << pixel(0, 0);
	}

	// Full size shows the checkerboard; a bias of 3 levels gives purple again.
	hardware->setMagFilter(0);
	// Drawn one to one, the base level is used and single texels stay visible.
	draw(hardware, core::rect<s32>(0, 0, 64, 64));
	EXPECT_FALSE(isPurple(10, 10));
	// Without this extension the bias would have no effect and the purple check below would prove
	// nothing.
	ASSERT_TRUE(ext->queryOpenGLFeature(ZOV_EXT_texture_lod_bias));
	// The size on screen is unchanged; adding 3 to level 0 moves sampling to the 8x8 level.
	hardware->setLODBias(3.f);
	hardware->setMinFilter(3);
	draw(hardware, core::rect<s32>(0, 0, 64, 64));
	EXPECT_TRUE(isPurple(10, 10)) << std::hex << pixel(10, 10);
}

TEST_F(GLTexture, LockGivesTheCurrentPixelsAndUnlockUploadsTheChange)
{
	// The lock must return A8R8G8B8 texels for both upload layouts, so the RGBA one has to be
	// reordered on the way out and again on the way back.
	for (bool bgra : {true, false})
	{
		SCOPED_TRACE(bgra);
		ext->setExtension(ZOV_EXT_texture_format_BGRA8888, bgra);
		// The last texel has a different value in each channel, so swapped channels cannot go
		// unnoticed as they could with white.
		IImage* img = image(2, 2, {Red, Green, Blue, 0x80102030u});
		ITexture* texture = driver->addTexture(bgra ? "bgra" : "rgba", img);
		img->drop();

		const u32* pixels = static_cast<const u32*>(texture->lock(true));
		ASSERT_NE(pixels, nullptr);
		// Two texels of 4 bytes each; the pitch goes back to 0 after unlock.
		EXPECT_EQ(texture->getPitch(), 8u);
		EXPECT_EQ(pixels[0], Red);
		EXPECT_EQ(pixels[1], Green);
		EXPECT_EQ(pixels[2], Blue);
		EXPECT_EQ(pixels[3], 0x80102030u);
		texture->unlock();
		EXPECT_EQ(texture->getPitch(), 0u);

		u32* writable = static_cast<u32*>(texture->lock());
		// Changes a single texel, so the other three show whether unlock puts the rest of the
		// picture back intact.
		writable[1] = White;
		texture->unlock();
		// 0x80102030 appears as 0x10203080: the same channels in screen order, unblended although
		// alpha is half.
		expectQuadrants(texture, RedPixel, WhitePixel, BluePixel, 0x10203080u);
	}
}

TEST_F(GLTexture, ColourKeysKeepTheOtherPixels)
{
	// The key colour is used twice, in the first and last texel, so clearing just the first match
	// would be caught.
	IImage* img = image(2, 2, {Red, Green, Blue, Red});
	ITexture* texture = driver->addTexture("keyed", img);
	img->drop();
	driver->makeColorKeyTexture(texture, SColor(Red));
	const u32* pixels = static_cast<const u32*>(texture->lock(true));
	ASSERT_NE(pixels, nullptr);
	// Keyed texels are checked for zero alpha alone; their colour bits are left open.
	EXPECT_EQ(pixels[0] >> 24, 0u);
	EXPECT_EQ(pixels[1], Green);
	EXPECT_EQ(pixels[2], Blue);
	EXPECT_EQ(pixels[3] >> 24, 0u);
	texture->unlock();

	// Sixteen-bit textures read back to their own format.
	driver->setOption(EDO_TEXTURE_32_BIT, false);
	// With the 32-bit option off the source stays 16-bit. Red is then 0xFC00, the alpha bit 0x8000
	// plus five red bits 0x7C00.
	IImage* small = image(2, 2, {Red, Green, Blue, White}, ECF_A1R5G5B5);
	ITexture* texture16 = driver->addTexture("sixteen", small);
	small->drop();
	ASSERT_EQ(texture16->getColorFormat(), ECF_A1R5G5B5);
	const u16* texels = static_cast<const u16*>(texture16->lock(true));
	ASSERT_NE(texels, nullptr);
	EXPECT_EQ(texels[0], 0xFC00);
	EXPECT_EQ(texels[1], 0x83E0);
	EXPECT_EQ(texels[2], 0x801F);
	EXPECT_EQ(texels[3], 0xFFFF);
	texture16->unlock();
}

TEST_F(GLTexture, AlphaTexturesKeepTheirPixelsForLocks)
{
	CImage alpha(ECF_A8, core::dimension2d<s32>(3, 1));
	u8* a = static_cast<u8*>(alpha.lock());
	a[0] = 10;
	a[1] = 200;
	a[2] = 255;
	ITexture* texture = driver->addTexture("alpha", &alpha);
	ASSERT_TRUE(static_cast<CCommonGLTexture*>(texture)->isValid());
	EXPECT_EQ(texture->getColorFormat(), ECF_A8);
	const u8* kept = static_cast<const u8*>(texture->lock(true));
	ASSERT_NE(kept, nullptr);
	EXPECT_EQ(kept[1], 200);
	texture->unlock();
}

TEST_F(GLTexture, FailedUploadsGiveInvalidTexturesAndAMessage)
{
	test::RecordingLogger logger;
	// One texel wider than the limit GL reports, so the upload is certain to be refused.
	GLint maxSize = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
	CImage wide(ECF_A8R8G8B8, core::dimension2d<s32>(maxSize + 1, 1));
	// A failed upload still returns an object. Callers have to ask isValid() instead of testing
	// for null, and must drop it.
	ITexture* texture = ext->createDeviceDependentTexture(&wide, "wide");
	ASSERT_NE(texture, nullptr);
	EXPECT_FALSE(static_cast<CCommonGLTexture*>(texture)->isValid());
	EXPECT_TRUE(logger.contains("Could not upload texture level 0", ELL_ERROR));
	texture->drop();

	ITexture* none = ext->createDeviceDependentTexture(nullptr, "none");
	EXPECT_FALSE(static_cast<CCommonGLTexture*>(none)->isValid());
	EXPECT_TRUE(logger.contains("No image for OpenGL texture.", ELL_ERROR));
	none->drop();
}

TEST_F(GLTexture, NamesAreLowerCased)
{
	IImage* img = image(1, 1, {Red});
	// The whole name is lowered, directories and extension included.
	ITexture* texture = ext->createDeviceDependentTexture(img, "Data/Tex/Hero.PNG");
	img->drop();
	EXPECT_STREQ(texture->getName().c_str(), "data/tex/hero.png");
	EXPECT_EQ(texture->getDriverType(), EDK_OGLES1_DRIVER);
	texture->drop();
}
