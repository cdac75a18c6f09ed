// What the built-in font, the skin and a whole GUI put on screen through the
// OpenGL ES driver on a headless context.
#include "MemoryFiles.h"
#include "PixelFixture.h"

#include "../../../tools/builtinfont/IconMasks.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zov;
using core::rect;

namespace
{
using zov::test::blue;
using zov::test::green;
using zov::test::red;

// Draws text, icons, panes and whole GUIs through a driver, then reads the finished frame back and
// checks single pixels. For 2D work begin opens the scene, clears it and enters 2D mode, and end
// leaves the two in reverse order, so drawing goes between them and reading after. Clear and draw
// colours are ARGB while pixel returns RGBA, which is why a clear to 0xFF0000FF is expected back
// as 0x0000FFFF. The billboard test opens its own scene without the 2D bracket, since the scene
// manager does the drawing there.
class GUIPixelTest : public zov::test::PixelTest
{
protected:
	void begin(u32 clear = 0xFF000000)
	{
		driver->beginScene();
		driver->setClearColor(video::SColor(clear));
		driver->clearBuffers(video::ECBF_ALL);
		driver->beginScene2D();
	}
	void end()
	{
		driver->endScene2D();
		driver->endScene();
	}
};
} // namespace

TEST_F(GUIPixelTest, BuiltInTextStaysInsideItsMeasuredBox)
{
	gui::IGUIFont* font = env->getBuiltInFont();
	ASSERT_NE(font, nullptr);
	const core::dimension2d<s32> d = font->getDimension(L"Hello");
	const rect<s32> box(40, 60, 40 + d.Width, 60 + d.Height);
	begin();
	// The rectangle reaches to 200,200, far past the measured box, so glyphs that run over the
	// measured size still land in the scanned area.
	font->draw(L"Hello", rect<s32>(40, 60, 200, 200), video::SColor(0xFFFFFFFF));
	end();

	int lit = 0;
	for (s32 y = 0; y < 120; ++y)
		for (s32 x = 0; x < 120; ++x)
			if (red(pixel(x, y)) > 128)
			{
				++lit;
				// The extra comparisons make the right and bottom edges exclusive: with a width of
				// d.Width the last column allowed is 40 + d.Width - 1.
				EXPECT_TRUE(box.isPointInside(core::position2di(x, y)) && x < box.LowerRightCorner.X &&
				            y < box.LowerRightCorner.Y)
				    << x << "," << y;
			}
	// Without a lower bound, a font that draws nothing would pass the loop above.
	EXPECT_GT(lit, 15);
}

TEST_F(GUIPixelTest, WindowCloseIconMatchesItsMask)
{
	gui::IGUISkin* skin = env->getSkin();
	gui::IGUISpriteBank* bank = skin->getSpriteBank();
	ASSERT_NE(bank, nullptr);
	const builtinfont::IconMask& mask = builtinfont::IconMasks[gui::EGDI_WINDOW_CLOSE];
	// The mask rows are strings, so the length of the first one gives the icon's width in pixels.
	const s32 w = static_cast<s32>(std::strlen(mask.rows[0]));
	// A blue background tells the cells the sprite leaves alone apart from the white ones it
	// paints.
	begin(0xFF0000FF);
	bank->draw2DSprite(skin->getIcon(gui::EGDI_WINDOW_CLOSE), core::position2di(100, 100), nullptr,
	                   video::SColor(0xFFFFFFFF));
	end();
	for (s32 y = 0; y < 10; ++y)
		for (s32 x = 0; x < w; ++x)
		{
			const u32 expected = mask.rows[y][x] == '#' ? 0xFFFFFFFFu : 0x0000FFFFu;
			EXPECT_EQ(pixel(100 + x, 100 + y), expected) << mask.name << " " << x << "," << y;
		}
}

TEST_F(GUIPixelTest, MetallicFacesBlendWithTheirAlpha)
{
	// 3DFace is 0x65D2D2D2: 101/255 of 210 over the blue background's remaining 154/255.
	gui::IGUIStaticText* pane =
	    env->addStaticText(L"", rect<s32>(10, 10, 60, 60), false, false, nullptr, -1, true);
	pane->setBackgroundColor(env->getSkin()->getColor(gui::EGDC_3D_FACE));
	begin(0xFF0000FF);
	env->drawAll();
	end();
	const u32 p = pixel(30, 30);
	// 210 * 101 / 255 is 83.2 in each channel, and blue gains the 154 left of the background,
	// about 237. The tolerance of 1 allows for rounding.
	EXPECT_NEAR(red(p), 83, 1);
	EXPECT_NEAR(green(p), 83, 1);
	EXPECT_NEAR(blue(p), 83 + 154, 1);
	EXPECT_EQ(pixel(5, 5), 0x0000FFFFu);
}

TEST_F(GUIPixelTest, SavedAndLoadedGUIsMatchByteForByteAndOnScreen)
{
	gui::IGUIButton* ok = env->addButton(rect<s32>(10, 10, 110, 40), nullptr, 1, L"OK", L"confirm");
	ok->setIsPushButton(true);
	ok->setPressed(true);
	env->addButton(rect<s32>(10, 50, 110, 80), nullptr, 2, L"Cancel");
	gui::IGUIStaticText* label = env->addStaticText(
	    L"A label that wraps over lines", rect<s32>(120, 10, 220, 90), true, true, nullptr, 3, true);
	label->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_LOWERRIGHT);
	gui::IGUIStaticText* nested =
	    env->addStaticText(L"inner", rect<s32>(5, 5, 60, 20), false, false, label, 4);
	nested->setAlignment(gui::EGUIA_LOWERRIGHT, gui::EGUIA_LOWERRIGHT, gui::EGUIA_UPPERLEFT,
	                     gui::EGUIA_UPPERLEFT);
	// A colour other than the skin's default shows whether the file carries the skin's colours
	// too.
	env->getSkin()->setColor(gui::EGDC_BUTTON_TEXT, video::SColor(0xFFFF8000));

	auto snapshot = [&]
	{
		begin();
		env->drawAll();
		end();
		return gl.context().readPixels();
	};
	test::MemoryWriteFile* first = new test::MemoryWriteFile();
	ASSERT_TRUE(env->saveGUI(first));
	// Taken before the environment is cleared, as the picture the reloaded GUI has to reproduce.
	const std::vector<std::uint8_t> before = snapshot();

	env->clear();
	// A skin of another type than the saved one, so the metallic type found after loading must
	// have come from the file.
	env->setSkin(env->createSkin(gui::EGST_WINDOWS_CLASSIC));
	// Gives back the reference from createSkin; the environment's own reference keeps the skin
	// alive.
	env->getSkin()->drop();
	EXPECT_TRUE(env->getRootGUIElement()->getChildren().empty());
	test::MemoryReadFile* in = new test::MemoryReadFile("saved.xml", first->text());
	ASSERT_TRUE(env->loadGUI(in));
	in->drop();
	EXPECT_EQ(env->getSkin()->getType(), gui::EGST_WINDOWS_METALLIC);
	// Two buttons and the label; the nested text counts as the label's child, not the root's.
	EXPECT_EQ(env->getRootGUIElement()->getChildren().size(), 3u);

	test::MemoryWriteFile* second = new test::MemoryWriteFile();
	ASSERT_TRUE(env->saveGUI(second));
	EXPECT_EQ(second->text(), first->text());
	EXPECT_EQ(snapshot(), before);

	auto* loadedOk = dynamic_cast<gui::IGUIButton*>(env->getElementById(1));
	ASSERT_NE(loadedOk, nullptr);
	EXPECT_TRUE(loadedOk->isPushButton());
	EXPECT_TRUE(loadedOk->isPressed());
	EXPECT_EQ(env->getElementById(4)->getParent(), env->getElementById(3));
	first->drop();
	second->drop();
}

TEST_F(GUIPixelTest, BillboardTextDrawsTheBuiltInFontsGlyphs)
{
	scene::ISceneManager* smgr = device->getSceneManager();
	smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -10), core::vector3df(0, 0, 0));
	scene::ITextSceneNode* text = smgr->addBillboardTextSceneNode(
	    env->getBuiltInFont(), L"HH", nullptr, core::dimension2d<f32>(8, 4), core::vector3df(0, 0, 0), -1,
	    video::SColor(0xFF00FF00), video::SColor(0xFF00FF00));
	ASSERT_NE(text, nullptr);
	driver->beginScene();
	driver->setClearColor(video::SColor(0xFF000000));
	driver->clearBuffers(video::ECBF_ALL);
	smgr->drawAll();
	driver->endScene();
	// Green glyph strokes in the middle of the screen, nothing at the corner.
	int lit = 0;
	// Scans the 200 by 120 pixels around the centre, where the camera looks straight at the text.
	// Requiring low red as well keeps white pixels from counting.
	for (s32 y = Height / 2 - 60; y < Height / 2 + 60; ++y)
		for (s32 x = Width / 2 - 100; x < Width / 2 + 100; ++x)
			if (green(pixel(x, y)) > 128 && red(pixel(x, y)) < 64)
				++lit;
	EXPECT_GT(lit, 50);
	EXPECT_EQ(pixel(3, 3), 0x000000FFu);
}
