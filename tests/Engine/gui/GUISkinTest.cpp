// The skin's tables and the rectangles its panes, frames and icons fill.
#include "GuiTestHelpers.h"

#include <gtest/gtest.h>

using namespace zov;
using core::rect;

namespace
{
// The face is the last fill of a button pane.
rect<s32> lastFill(const test::DrawRecorder& d)
{
	// back() on an empty vector is undefined, so an empty record answers a default rectangle.
	return d.Fills.empty() ? rect<s32>() : d.Fills.back().Rect;
}
} // namespace

// One recorder serves three skins in turn, so it is cleared before a draw whose fills are counted;
// otherwise the fills of earlier panes would be included.
TEST(GUISkin, PanesAndFramesFillTheirRectangles)
{
	test::DrawRecorder driver;
	gui::CGUISkin* metallic = new gui::CGUISkin(gui::EGST_WINDOWS_METALLIC, &driver);

	metallic->draw3DButtonPanePressed(nullptr, rect<s32>(0, 0, 20, 10));
	// Pressing moves the face without resizing it: here it covers 2,2 to 19,9 and in the standard
	// pane 1,1 to 18,8, both 17 by 7.
	EXPECT_EQ(lastFill(driver), rect<s32>(2, 2, 19, 9));
	EXPECT_TRUE(driver.Fills.back().Gradient);
	driver.clearDraws();
	metallic->draw3DButtonPaneStandard(nullptr, rect<s32>(0, 0, 20, 10));
	EXPECT_EQ(lastFill(driver), rect<s32>(1, 1, 18, 8));
	// Three edge fills and the face. It is an assertion because the next check indexes the list.
	ASSERT_EQ(driver.Fills.size(), 4u);
	EXPECT_EQ(driver.Fills[0].Color[0], 0x65323232u) << "dark outline first";

	// The returned rectangle has to be the same whether or not the title bar is painted.
	for (bool titleBar : {true, false})
		EXPECT_EQ(metallic->draw3DWindowBackground(nullptr, titleBar, video::SColor(0xFF0000FF),
		                                           rect<s32>(0, 0, 200, 100)),
		          rect<s32>(2, 2, 198, 19));

	driver.clearDraws();
	metallic->draw3DTabBody(nullptr, false, true, rect<s32>(0, 0, 100, 100), nullptr, -1,
	                        gui::EGUIA_UPPERLEFT);
	// The body keeps one pixel free at the left, right and bottom, and starts at y 32 below the
	// tabs when -1 is passed for their height.
	EXPECT_EQ(lastFill(driver), rect<s32>(1, 32, 99, 99));

	// The deep sunken pane fills its inside even without the background flag.
	driver.clearDraws();
	metallic->draw3DSunkenPane(nullptr, video::SColor(0xFF123456), false, false, rect<s32>(0, 0, 30, 30));
	ASSERT_EQ(driver.Fills.size(), 4u);
	// The inside is filled last, two pixels in from each side of the 30 by 30 pane, so it ends at
	// 28.
	EXPECT_EQ(lastFill(driver), rect<s32>(2, 2, 28, 28));
	EXPECT_EQ(driver.Fills.back().Color[0], 0xFF123456u);
	metallic->drop();

	// Kind 2 draws the standard pane as a deep sunken pane one pixel larger.
	gui::CGUISkin* burning = new gui::CGUISkin(gui::EGST_BURNING_SKIN, &driver);
	driver.clearDraws();
	burning->draw3DButtonPaneStandard(nullptr, rect<s32>(10, 10, 50, 30));
	ASSERT_EQ(driver.Fills.size(), 5u);
	EXPECT_EQ(driver.Fills[0].Rect, rect<s32>(9, 9, 51, 31));
	EXPECT_EQ(burning->getSize(gui::EGDS_MENU_HEIGHT), 48);
	burning->drop();

	// Kind 3 has kind 2's tables but draws flat like kind 0.
	gui::CGUISkin* unknown = new gui::CGUISkin(gui::EGST_UNKNOWN, &driver);
	driver.clearDraws();
	unknown->draw3DButtonPaneStandard(nullptr, rect<s32>(10, 10, 50, 30));
	EXPECT_EQ(driver.Fills.size(), 4u);
	EXPECT_FALSE(driver.Fills.back().Gradient);
	EXPECT_EQ(unknown->getType(), gui::EGST_UNKNOWN);
	EXPECT_EQ(unknown->getSize(gui::EGDS_MENU_HEIGHT), 48);
	unknown->drop();
}

TEST(GUISkin, TablesAndIndicesOutOfRange)
{
	test::DrawRecorder driver;
	gui::CGUISkin* skin = new gui::CGUISkin(gui::EGST_WINDOWS_CLASSIC, &driver);
	// The skin has 8 texts, so index 8 is the first one past the end; it answers "OK" and not a
	// null pointer.
	EXPECT_STREQ(skin->getDefaultText(static_cast<gui::EGUI_DEFAULT_TEXT>(8)), L"OK");
	// With 11 sizes the last valid index is 10; beyond it the answer is 0.
	EXPECT_EQ(skin->getSize(static_cast<gui::EGUI_DEFAULT_SIZE>(11)), 0);
	EXPECT_EQ(skin->getIcon(gui::EGDI_WINDOW_RESIZE), 242u);
	EXPECT_EQ(skin->getIcon(gui::EGDI_MENU_MORE), 232u);

	// Icons outside the table draw nothing.
	gui::CGUIEnvironment* env = new gui::CGUIEnvironment(nullptr, &driver, nullptr);
	gui::IGUISpriteBank* bank = env->addEmptySpriteBank("icons");
	skin->setSpriteBank(bank);
	// The icon table has 23 entries, so 23 is just past the end and -1 is below the start.
	skin->drawIcon(nullptr, static_cast<gui::EGUI_DEFAULT_ICON>(23), core::position2di(5, 5));
	skin->drawIcon(nullptr, static_cast<gui::EGUI_DEFAULT_ICON>(-1), core::position2di(5, 5));
	EXPECT_TRUE(driver.Images.empty());

	// Fonts: unset ones answer font 0; an index out of range holds nothing.
	gui::IGUIFont* font = env->getBuiltInFont();
	// The font checks are skipped when the environment has no built-in font.
	if (font)
	{
		const s32 before = font->getReferenceCount();
		skin->setFont(font, static_cast<gui::EGUI_DEFAULT_FONT>(5));
		// A font refused for its index must not be grabbed, or the reference would have no slot to
		// release it.
		EXPECT_EQ(font->getReferenceCount(), before);
		skin->setFont(font);
		skin->setFont(font);
		// Setting the same font twice adds one reference in total, since the second call releases
		// what the first one took.
		EXPECT_EQ(font->getReferenceCount(), before + 1);
		EXPECT_EQ(skin->getFont(gui::EGDF_MENU), font);
	}

	// Reading an empty list clears every table.
	io::IAttributes* attr = new io::CAttributes(nullptr);
	skin->serializeAttributes(attr);
	// One attribute for each entry: 21 colours, 11 sizes, 8 texts and 23 icons, 63 in all.
	EXPECT_EQ(attr->getAttributeCount(), 21u + 11u + 8u + 23u);
	attr->clear();
	skin->deserializeAttributes(attr);
	// Entries missing from the list read as zero or an empty string; the skin's old values do not
	// survive.
	EXPECT_EQ(skin->getColor(gui::EGDC_3D_FACE).color(), 0u);
	EXPECT_EQ(skin->getSize(gui::EGDS_BUTTON_HEIGHT), 0);
	EXPECT_STREQ(skin->getDefaultText(gui::EGDT_MSG_BOX_OK), L"");
	attr->drop();
	// The skin goes before the environment that made its sprite bank and font.
	skin->drop();
	env->drop();
}

TEST(GUIButtonState, SpriteStatesOutsideTheTableAreIgnored)
{
	test::DrawRecorder* driver = new test::DrawRecorder();
	gui::CGUIEnvironment* env = new gui::CGUIEnvironment(nullptr, driver, nullptr);
	gui::IGUIButton* button = env->addButton(rect<s32>(0, 0, 40, 20));
	button->setSpriteBank(env->addEmptySpriteBank("b"));
	// Three ways to miss the table: small, far too large and negative. An index check has to cover
	// the negative one as well as the upper end.
	button->setSprite(static_cast<gui::EGUI_BUTTON_STATE>(6), 3);
	button->setSprite(static_cast<gui::EGUI_BUTTON_STATE>(1000), 3);
	button->setSprite(static_cast<gui::EGUI_BUTTON_STATE>(-1), 3);
	// Nothing is compared afterwards; the test passes when the refused calls and the draw that
	// follows run through.
	env->drawAll();
	env->drop();
	driver->drop();
}
