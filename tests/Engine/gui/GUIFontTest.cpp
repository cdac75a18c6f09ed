// The bitmap font: glyph boxes found by their corner markers, XML fonts, the
// built-in font and what it puts on screen, and the sprite bank it draws from.
#include "FakeTexture.h"
#include "GuiTestHelpers.h"
#include "HeadlessGLContext.h"
#include "MemoryFiles.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace zov;
using core::rect;

namespace
{
constexpr u32 UpperLeft = 0xFFFF00;
constexpr u32 LowerRight = 0xFF0000;
constexpr u32 Background = 0x18FF00;
constexpr u32 Ink = 0xFFFFFF;

// A 24-bit BMP whose pixel (x, y), y from the top, is pixel(x, y) as 0xRRGGBB.
std::string bmp24(int w, int h, const std::function<u32(int, int)>& pixel)
{
	const int rowBytes = (w * 3 + 3) / 4 * 4;
	std::string b;
	auto put = [&](u32 v, int n)
	{
		for (int i = 0; i < n; ++i)
			b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
	};
	b += "BM";
	put(54 + rowBytes * h, 4);
	put(0, 4);
	put(54, 4);
	put(40, 4);
	put(w, 4);
	put(h, 4);
	put(1, 2);
	put(24, 2);
	put(0, 4);
	put(rowBytes * h, 4);
	put(2835, 4);
	put(2835, 4);
	put(0, 4);
	put(0, 4);
	for (int y = h - 1; y >= 0; --y)
	{
		for (int x = 0; x < w; ++x)
			put(pixel(x, y), 3);
		for (int p = w * 3; p < rowBytes; ++p)
			b.push_back(0);
	}
	return b;
}

class GUIFontTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Fonts need real textures: the GL ES driver on a headless context.
		ASSERT_TRUE(context.valid()) << context.error();
		device = test::createTestDevice(video::EDK_OGLES1, core::dimension2d<s32>(320, 480));
		ASSERT_NE(device, nullptr);
		env = device->getGUIEnvironment();
	}
	void TearDown() override
	{
		if (device)
			device->drop();
	}

	// Loads an image font from BMP bytes.
	gui::CGUIFont* imageFont(const std::string& name, const std::string& bytes, bool* loaded = nullptr)
	{
		gui::CGUIFont* font = new gui::CGUIFont(env, name.c_str());
		test::MemoryReadFile* file = new test::MemoryReadFile(name, bytes);
		const bool ok = font->load(file);
		file->drop();
		if (loaded)
			*loaded = ok;
		return font;
	}

	test::HeadlessGLContext context{320, 480};
	ZovDevice* device = nullptr;
	gui::IGUIEnvironment* env = nullptr;
};

const char* const CornerMessage = "Either no upper or lower corner pixels in the font file.";
const char* const UnequalMessage =
    "The amount of upper corner pixels and the lower corner pixels is not equal";
} // namespace

TEST_F(GUIFontTest, GlyphBoxesComeFromTheirCornerMarkers)
{
	// Boxes (0, 0)-(5, 9) and (7, 0)-(11, 9); pixels (1, 0) and (2, 0) carry the other key colours.
	auto pixel = [](int x, int y) -> u32
	{
		if ((x == 0 || x == 7) && y == 0)
			return UpperLeft;
		if ((x == 1 && y == 0) || ((x == 5 || x == 11) && y == 9))
			return LowerRight;
		if (x == 3 && y == 4)
			return Ink;
		return Background;
	};
	test::RecordingLogger logger;
	bool loaded = false;
	gui::CGUIFont* font = imageFont("two.bmp", bmp24(12, 10, pixel), &loaded);
	EXPECT_TRUE(loaded);
	EXPECT_EQ(logger.count(ELL_ERROR), 0u);
	EXPECT_EQ(font->getGlyphCount(), 2u);
	EXPECT_EQ(font->getMaxHeight(), 9);
	EXPECT_EQ(font->getDimension(L" ").Width, 5);
	EXPECT_EQ(font->getDimension(L"!").Width, 4);
	// Unknown characters measure as the space; an empty text has the line height.
	EXPECT_EQ(font->getDimension(L"x"), core::dimension2d<s32>(5, 9));
	EXPECT_EQ(font->getDimension(L""), core::dimension2d<s32>(0, 9));
	EXPECT_EQ(font->getDimension(L" !\r\n!"), core::dimension2d<s32>(9, 18));
	EXPECT_EQ(font->getDimension(L" !\n"), core::dimension2d<s32>(9, 18));
	EXPECT_EQ(font->getCharacterFromPos(L" !", 0), 0);
	EXPECT_EQ(font->getCharacterFromPos(L" !", 7), 1);
	EXPECT_EQ(font->getCharacterFromPos(L" !", 10), -1);

	// Markers and background became transparent, ink kept its colour.
	video::ITexture* texture = font->getSpriteBank()->getTexture(0);
	ASSERT_NE(texture, nullptr);
	EXPECT_EQ(texture->getColorFormat(), video::ECF_A8R8G8B8);
	const u32* pixels = static_cast<const u32*>(texture->lock(true));
	ASSERT_NE(pixels, nullptr);
	const u32 pitch = texture->getPitch() / 4;
	EXPECT_EQ(pixels[0], 0u);
	EXPECT_EQ(pixels[1], 0u);
	EXPECT_EQ(pixels[5 + 9 * pitch], 0u);
	EXPECT_EQ(pixels[3 + 4 * pitch], 0xFFFFFFFFu);
	texture->unlock();
	font->drop();
}

TEST_F(GUIFontTest, MismatchedCornerMarkers)
{
	struct Case
	{
		const char* name;
		std::function<u32(int, int)> pixel;
		bool loaded;
		u32 glyphs;
		const char* message;
	};
	const Case cases[] = {
	    // Three boxes opened, two closed: loads two glyphs and says the counts differ.
	    {"three-two.bmp",
	     [](int x, int y) -> u32
	     {
		     if ((x == 0 || x == 7 || x == 13) && y == 0)
			     return UpperLeft;
		     if ((x == 1 && y == 0) || ((x == 5 || x == 11) && y == 9))
			     return LowerRight;
		     return Background;
	     },
	     true, 2, UnequalMessage},
	    // A lower-right marker before any open box ends the scan.
	    {"closed-first.bmp",
	     [](int x, int y) -> u32
	     {
		     if (y == 0 && x == 0)
			     return UpperLeft;
		     if ((y == 0 && x == 1) || (y == 0 && x == 5) || (y == 9 && x == 5))
			     return LowerRight;
		     return Background;
	     },
	     false, 1, CornerMessage},
	    // No marker at all besides the first pixel.
	    {"blank.bmp", [](int x, int y) -> u32 { return x == 0 && y == 0 ? UpperLeft : Background; }, false, 0,
	     CornerMessage},
	};
	for (const Case& c : cases)
	{
		test::RecordingLogger logger;
		bool loaded = true;
		gui::CGUIFont* font = imageFont(c.name, bmp24(16, 10, c.pixel), &loaded);
		EXPECT_EQ(loaded, c.loaded) << c.name;
		EXPECT_TRUE(logger.contains(c.message, ELL_ERROR)) << c.name;
		EXPECT_GE(font->getGlyphCount(), c.glyphs) << c.name;
		font->drop();
	}
	// A lower-right marker left of its box's upper-left one gives no negative width.
	auto inverted = [](int x, int y) -> u32
	{
		if (y == 0 && (x == 0 || x == 9))
			return UpperLeft;
		if ((y == 0 && x == 1) || (y == 9 && (x == 5 || x == 3)))
			return LowerRight;
		return Background;
	};
	gui::CGUIFont* font = imageFont("inverted.bmp", bmp24(12, 10, inverted));
	EXPECT_EQ(font->getDimension(L"!").Width, 4);
	font->drop();
}

TEST_F(GUIFontTest, XMLFontsReadTexturesAndGlyphRectangles)
{
	test::ScopedTempDir dir;
	// A folder with capitals: the texture is looked for beside the file as named.
	dir.write("Fonts/glyphs.bmp",
	          bmp24(16, 16, [](int x, int y) -> u32 { return x == 0 && y == 0 ? 0xFF00FF : Ink; }));
	const std::string header = "<?xml version=\"1.0\"?>\n<font type=\"bitmap\">\n"
	                           "<Texture index=\"0\" filename=\"glyphs.bmp\" hasAlpha=\"false\"/>\n";
	const std::string path =
	    dir.write("Fonts/Good.xml", header + "<c c=\"A\" r=\"1, 2,3 4\" u=\"1\" o=\"2\" i=\"0\"/>\n"
	                                         "<c c=\"B\" r=\"1a, 2, 3, 4\" i=\"0\"/>\n"
	                                         "<c c=\"C\" r=\"9, 9, 1, 1\" i=\"0\"/>\n"
	                                         "</font>\n")
	        .string();
	const std::string cwd = std::filesystem::current_path().string();

	gui::IGUIFont* font = env->getFont(path.c_str());
	ASSERT_NE(font, nullptr);
	EXPECT_EQ(std::filesystem::current_path().string(), cwd);
	auto* bitmap = dynamic_cast<gui::CGUIFont*>(font);
	ASSERT_NE(bitmap, nullptr);
	const auto& rects = bitmap->getSpriteBank()->getPositions();
	ASSERT_EQ(rects.size(), 3u);
	EXPECT_EQ(rects[0], rect<s32>(1, 2, 3, 4));
	// A letter after the first number ends the reading: (1, 0, 0, 0), put in order.
	EXPECT_EQ(rects[1], rect<s32>(0, 0, 1, 0));
	EXPECT_EQ(rects[2], rect<s32>(1, 1, 9, 9));
	EXPECT_EQ(font->getDimension(L"A").Width, 1 + 2 + 2);
	EXPECT_EQ(font->getDimension(L"C").Width, 8);
	// "hasAlpha" false keys out the colour of the texture's first pixel.
	video::ITexture* texture = bitmap->getSpriteBank()->getTexture(0);
	ASSERT_NE(texture, nullptr);
	const u32* px = static_cast<const u32*>(texture->lock(true));
	ASSERT_NE(px, nullptr);
	EXPECT_EQ(px[0] >> 24, 0u);
	EXPECT_EQ(px[1] >> 24, 0xFFu);
	texture->unlock();

	// The cache ignores letter case.
	std::string upper = path;
	upper.replace(upper.size() - 8, 4, "GOOD");
	EXPECT_EQ(env->getFont(upper.c_str()), font);

	// Texture indices out of range load nothing and keep the texture list small.
	for (const char* index : {"-1", "2000000000"})
	{
		test::RecordingLogger logger;
		const std::string bad =
		    dir.write(std::string("fonts/bad") + index + ".xml",
		              "<?xml version=\"1.0\"?>\n<font type=\"bitmap\">\n<Texture index=\"" +
		                  std::string(index) + "\" filename=\"glyphs.bmp\" hasAlpha=\"true\"/>\n</font>\n")
		        .string();
		EXPECT_EQ(env->getFont(bad.c_str()), nullptr) << index;
		EXPECT_TRUE(logger.contains("Unable to load all textures in the font, aborting", ELL_ERROR)) << index;
		EXPECT_EQ(std::filesystem::current_path().string(), cwd);
	}

	// Vector fonts are refused; a missing file says so.
	test::RecordingLogger logger;
	const std::string vector =
	    dir.write("fonts/v.xml", "<?xml version=\"1.0\"?>\n<font type=\"vector\"/>\n").string();
	EXPECT_EQ(env->getFont(vector.c_str()), nullptr);
	EXPECT_TRUE(logger.contains("Unable to load font, XML vector fonts are not supported yet", ELL_ERROR));
	EXPECT_EQ(env->getFont((dir.path() / "missing.xml").string().c_str()), nullptr);
	EXPECT_TRUE(logger.contains("Could not load font because the file does not exist", ELL_ERROR));
}

TEST_F(GUIFontTest, BuiltInFontLayout)
{
	auto* font = dynamic_cast<gui::CGUIFont*>(env->getBuiltInFont());
	ASSERT_NE(font, nullptr);
	EXPECT_EQ(font->getGlyphCount(), 247u);
	EXPECT_EQ(font->getMaxHeight(), 10);
	EXPECT_EQ(font->getSpriteBank()->getSprites().size(), 247u);
	// Codes 32 to 278 each have their own glyph; anything else is drawn as the space.
	for (wchar_t c = 32; c <= 278; ++c)
		EXPECT_EQ(font->getSpriteNoFromChar(&c), static_cast<u32>(c - 32)) << static_cast<int>(c);
	const wchar_t beyond = 279;
	EXPECT_EQ(font->getSpriteNoFromChar(&beyond), 0u);
	EXPECT_EQ(font->getDimension(L"ab\r\ncd").Height, 20);
	// Boxes are 2 to 9 pixels wide and 10 high, in rows 11 pixels apart.
	const auto& rects = font->getSpriteBank()->getPositions();
	for (u32 i = 0; i < rects.size(); ++i)
	{
		EXPECT_GE(rects[i].getWidth(), 2) << i;
		EXPECT_LE(rects[i].getWidth(), 9) << i;
		EXPECT_EQ(rects[i].getHeight(), 10) << i;
		EXPECT_EQ(rects[i].UpperLeftCorner.Y % 11, 0) << i;
	}
	// The skin draws its icons from the built-in font's bank.
	EXPECT_EQ(env->getSkin()->getFont(), font);
	EXPECT_EQ(env->getSkin()->getSpriteBank(), font->getSpriteBank());
}

TEST(GUISpriteBank, FramesFollowTheTimeAndCentringHalvesTheSize)
{
	test::DrawRecorder* driver = new test::DrawRecorder();
	gui::CGUIEnvironment* env = new gui::CGUIEnvironment(nullptr, driver, nullptr);
	gui::IGUISpriteBank* bank = env->addEmptySpriteBank("bank");
	ASSERT_NE(bank, nullptr);
	EXPECT_EQ(env->addEmptySpriteBank("bank"), nullptr);
	EXPECT_EQ(env->getSpriteBank("BANK"), bank);

	test::FakeTexture* texture = new test::FakeTexture();
	bank->setTexture(3, texture);
	EXPECT_EQ(bank->getTextureCount(), 4u);
	EXPECT_EQ(bank->getTexture(2), nullptr);
	EXPECT_EQ(bank->getTexture(3), texture);
	for (int i = 0; i < 4; ++i)
		bank->getPositions().push_back(rect<s32>(i * 10, 0, i * 10 + 31, 17));
	gui::SBankSprite sprite;
	for (u32 i = 0; i < 4; ++i)
		sprite.Frames.push_back({3, i});
	sprite.frameTime = 100;
	bank->getSprites().push_back(sprite);

	struct Case
	{
		u32 start, now;
		bool loop;
		u32 frame;
	};
	const Case cases[] = {{0, 450, true, 0}, {0, 450, false, 3}, {1000, 1250, true, 2}, {500, 100, false, 3}};
	for (const Case& c : cases)
	{
		driver->clearDraws();
		bank->draw2DSprite(0, core::position2di(100, 100), nullptr, video::SColor(0xFFFFFFFF), c.start, c.now,
		                   c.loop, false);
		ASSERT_EQ(driver->Images.size(), 1u);
		EXPECT_EQ(driver->Images[0].Source.UpperLeftCorner.X, static_cast<s32>(c.frame * 10)) << c.now;
	}
	driver->clearDraws();
	bank->draw2DSprite(0, core::position2di(100, 100), nullptr, video::SColor(0xFFFFFFFF), 0, 0, true, true);
	ASSERT_EQ(driver->Images.size(), 1u);
	EXPECT_EQ(driver->Images[0].Pos, core::position2di(85, 92));

	// Indices out of range draw nothing.
	driver->clearDraws();
	bank->draw2DSprite(1, core::position2di(0, 0), nullptr, video::SColor(0));
	bank->getSprites()[0].Frames[0].rectNumber = 99;
	bank->draw2DSprite(0, core::position2di(0, 0), nullptr, video::SColor(0));
	EXPECT_TRUE(driver->Images.empty());

	texture->drop();
	env->drop();
	driver->drop();
}
