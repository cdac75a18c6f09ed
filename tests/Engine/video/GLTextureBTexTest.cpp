/*
 * Loads BTEX files built in memory through the driver and compares what reaches the screen with
 * the expected colours. Each test fills a BTexImage, passes it to loadBTex and then draws the
 * texture, so parsing, decoding and upload are covered together. The cases run from plain pixel
 * formats and stored mip map levels to PVRTC data decoded in software and files that must give no
 * texture. The PVRTC tests depend on the driver's extension bit, which the last test switches on
 * although the context lacks the extension.
 */
#include "GLTextureFixture.h"
#include "RecordingLogger.h"

#include <GLES/gl.h>

#include <vector>

using namespace zov;
using namespace zov::video;
using zov::test::BTexImage;
using zov::test::near;

namespace
{
class GLTextureBTex : public zov::test::GLTextureTest
{
protected:
	// The four quadrants of a 2x2 texture drawn over (0, 0)-(64, 64).
	std::vector<u32> quadrants(ITexture* texture)
	{
		// Each texel covers 32x32 pixels, so the samples at 16 and 48 fall near the texel centres,
		// away from the edges.
		texture->setMagFilter(0);
		draw(texture, core::rect<s32>(0, 0, 64, 64));
		return {pixel(16, 16), pixel(48, 16), pixel(16, 48), pixel(48, 48)};
	}
};

// Lays 16-bit texels out low byte first, as the file stores them: 0xF801 becomes 0x01, 0xF8.
std::vector<u8> words16(std::initializer_list<u16> values)
{
	std::vector<u8> out;
	for (u16 v : values)
	{
		out.push_back(static_cast<u8>(v));
		out.push_back(static_cast<u8>(v >> 8));
	}
	return out;
}
} // namespace

TEST_F(GLTextureBTex, PlainFormatsDrawWithTheirColours)
{
	// Screen colours in pixel() order, 0xRRGGBBAA.
	const u32 R = 0xFF0000FF, G = 0x00FF00FF, B = 0x0000FFFF, W = 0xFFFFFFFF;
	// Texels run top left, top right, bottom left, bottom right. The 16-bit words set whole
	// channels: in RGBA5551, 0xF801 is five red bits plus the alpha bit at the bottom, while in
	// ARGB1555 the same red is 0xFC00 with alpha at the top. AI88 stores intensity before alpha,
	// so 0x80, 255 is an opaque mid grey.
	const struct
	{
		const char* what;
		u32 format;
		std::vector<u8> data;
		std::vector<u32> expected;
		ECOLOR_FORMAT colorFormat;
	} cases[] = {
	    {"RGBA8888",
	     CBTexFile::EPF_RGBA_8888,
	     {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
	     {R, G, B, W},
	     ECF_A8R8G8B8},
	    {"RGB888",
	     CBTexFile::EPF_RGB_888,
	     {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255},
	     {R, G, B, W},
	     ECF_R8G8B8},
	    {"RGB565",
	     CBTexFile::EPF_RGB_565,
	     words16({0xF800, 0x07E0, 0x001F, 0xFFFF}),
	     {R, G, B, W},
	     ECF_R5G6B5},
	    {"RGBA5551",
	     CBTexFile::EPF_RGBA_5551,
	     words16({0xF801, 0x07C1, 0x003F, 0xFFFF}),
	     {R, G, B, W},
	     ECF_A1R5G5B5},
	    {"ARGB1555",
	     CBTexFile::EPF_ARGB_1555,
	     words16({0xFC00, 0x83E0, 0x801F, 0xFFFF}),
	     {R, G, B, W},
	     ECF_A1R5G5B5},
	    {"RGBA4444",
	     CBTexFile::EPF_RGBA_4444,
	     words16({0xF00F, 0x0F0F, 0x00FF, 0xFFFF}),
	     {R, G, B, W},
	     ECF_UNKNOWN},
	    {"I8", CBTexFile::EPF_I_8, {255, 0, 0x80, 255}, {W, 0x000000FF, 0x808080FF, W}, ECF_UNKNOWN},
	    {"AI88",
	     CBTexFile::EPF_AI_88,
	     {255, 255, 0, 255, 0x80, 255, 255, 255},
	     {W, 0x000000FF, 0x808080FF, W},
	     ECF_UNKNOWN},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		BTexImage fixture;
		fixture.width = fixture.height = 2;
		fixture.flags = c.format;
		fixture.data = c.data;
		// The case name serves as file name too, so the textures are loaded under different names.
		ITexture* texture = loadBTex(fixture, c.what);
		ASSERT_NE(texture, nullptr);
		EXPECT_EQ(texture->getOriginalSize(), core::dimension2d<s32>(2, 2));
		// ECF_UNKNOWN is the expected answer for formats without an engine counterpart; they must
		// still draw correctly.
		EXPECT_EQ(texture->getColorFormat(), c.colorFormat);
		EXPECT_FALSE(texture->hasMipMaps());
		const std::vector<u32> drawn = quadrants(texture);
		for (int i = 0; i < 4; ++i)
			EXPECT_TRUE(near(drawn[i], c.expected[i], 2)) << i << ": " << std::hex << drawn[i];
	}
}

TEST_F(GLTextureBTex, StoredMipMapLevelsAreUsed)
{
	// 4x4 red, 2x2 green, 1x1 blue.
	BTexImage fixture;
	fixture.width = fixture.height = 4;
	// The count leaves out the base level: 2 means 4x4 plus 2x2 and 1x1, or 64 + 16 + 4 bytes of
	// data.
	fixture.mipMapCount = 2;
	for (int i = 0; i < 16; ++i)
		fixture.data.insert(fixture.data.end(), {255, 0, 0, 255});
	for (int i = 0; i < 4; ++i)
		fixture.data.insert(fixture.data.end(), {0, 255, 0, 255});
	fixture.data.insert(fixture.data.end(), {0, 0, 255, 255});
	ITexture* texture = loadBTex(fixture);
	ASSERT_NE(texture, nullptr);
	EXPECT_TRUE(texture->hasMipMaps());
	EXPECT_EQ(texture->getMinFilter(), 3);
	// Shrinking 4x4 to one pixel selects the 1x1 level. Blue can come from the stored data alone,
	// since levels computed from the red base would be red.
	draw(texture, core::rect<s32>(0, 0, 1, 1));
	EXPECT_EQ(pixel(0, 0), zov::test::BluePixel);
	draw(texture, core::rect<s32>(0, 0, 4, 4));
	EXPECT_EQ(pixel(1, 1), zov::test::RedPixel);

	// Without the full chain down to 1x1 mip-mapped filtering is not used.
	fixture.mipMapCount = 1;
	// Cuts the final 1x1 level, leaving 80 bytes, so that the data agrees with the lowered count.
	fixture.data.resize(16 * 4 + 4 * 4);
	ITexture* partial = loadBTex(fixture, "partial.btex");
	ASSERT_NE(partial, nullptr);
	EXPECT_FALSE(partial->hasMipMaps());
	EXPECT_EQ(partial->getMinFilter(), 1);
}

TEST_F(GLTextureBTex, PvrtcIsDecodedWhereTheContextCannotTakeIt)
{
	// If the context took PVRTC itself, the software decoder would not be what is tested here.
	ASSERT_FALSE(ext->queryOpenGLFeature(ZOV_IMG_texture_compression_pvrtc));
	// Colour A is red and colour B blue. Modulation bits of all zeros select A and all ones select
	// B, so each block decodes to one flat colour.
	const u32 colours = test::opaqueA(31, 0, 0) | test::opaqueB(0, 0, 31);
	const struct
	{
		const char* what;
		u32 flags;
		u32 modulation;
		u32 expected;
		u32 mipMapCount;
	} cases[] = {
	    {"4 bits, colour A", CBTexFile::EPF_PVRTC_4 | CBTexFile::ALPHA_FLAG, 0x00000000, 0xFF0000FF, 0},
	    {"4 bits, colour B", CBTexFile::EPF_PVRTC_4, 0xFFFFFFFF, 0x0000FFFF, 0},
	    {"2 bits, colour B", CBTexFile::EPF_PVRTC_2 | CBTexFile::ALPHA_FLAG, 0xFFFFFFFF, 0x0000FFFF, 0},
	    {"4 bits with levels", CBTexFile::EPF_PVRTC_4, 0x00000000, 0xFF0000FF, 5},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// The pixel format sits in the low byte, so flags above it must be masked off before
		// comparing.
		const bool twoBits = (c.flags & 0xFF) == CBTexFile::EPF_PVRTC_2;
		BTexImage fixture;
		fixture.width = fixture.height = 32;
		fixture.flags = c.flags;
		fixture.mipMapCount = c.mipMapCount;
		u32 side = 32;
		// Appends the base and then each smaller level: a count of 5 gives sides 32, 16, 8, 4, 2
		// and 1, and a count of 0 gives the base alone.
		for (u32 level = 0; level <= c.mipMapCount; ++level, side = std::max(side / 2, 1u))
		{
			const std::vector<u8> blocks = test::uniformPvrtc(side, side, twoBits, c.modulation, colours);
			fixture.data.insert(fixture.data.end(), blocks.begin(), blocks.end());
		}
		ITexture* texture = loadBTex(fixture, c.what);
		ASSERT_NE(texture, nullptr);
		EXPECT_EQ(texture->getColorFormat(), ECF_A8R8G8B8);
		EXPECT_EQ(texture->hasMipMaps(), c.mipMapCount > 0);
		draw(texture, core::rect<s32>(0, 0, 32, 32));
		EXPECT_EQ(pixel(10, 10), c.expected) << std::hex << pixel(10, 10);
		// At an eighth of the size the texture with levels is sampled from its 4x4 level, which
		// shows that levels past the base were decoded too.
		draw(texture, core::rect<s32>(0, 0, 4, 4));
		EXPECT_EQ(pixel(1, 1), c.expected) << std::hex << pixel(1, 1);
	}
}

TEST_F(GLTextureBTex, BadFilesAndRefusedUploadsGiveNoTexture)
{
	test::RecordingLogger logger;
	BTexImage bad;
	bad.width = bad.height = 2;
	bad.data.resize(16);
	bad.dataSizeError = -1;
	EXPECT_EQ(loadBTex(bad, "bad.btex"), nullptr);
	EXPECT_TRUE(logger.contains("BTEX", ELL_ERROR));

	// PVRTC whose block grid is not a power of two cannot be decoded.
	BTexImage odd;
	// With blocks of 4x4 pixels this is a 3x2 grid, and 3 is not a power of two. The data has its
	// full size, so the grid is what makes the load fail.
	odd.width = 12;
	odd.height = 8;
	odd.flags = CBTexFile::EPF_PVRTC_4;
	odd.data.resize(CPVRTCDecoder::getDataSize(12, 8, false));
	EXPECT_EQ(loadBTex(odd, "odd.btex"), nullptr);
	EXPECT_TRUE(logger.contains("Could not upload BTEX texture", ELL_ERROR));

	// A context that claims PVRTC gets the compressed data; GL refusing it is
	// a failed texture, not a valid one.
	ext->setExtension(ZOV_IMG_texture_compression_pvrtc, true);
	BTexImage compressed;
	compressed.width = compressed.height = 8;
	compressed.flags = CBTexFile::EPF_PVRTC_4;
	compressed.data = test::uniformPvrtc(8, 8, false, 0, 0);
	EXPECT_EQ(loadBTex(compressed, "compressed.btex"), nullptr);
	// The refused upload must not leave its GL error pending, or a later glGetError would report
	// it for an unrelated call.
	EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
	EXPECT_EQ(driver->getTextureCount(), 0u);
}
