// The level editor's menu bar with its real fonts: each of its six entries
// lies under the spot a tester clicks for it, with its whole label, in the
// editor's own face rather than the engine's built-in one.
#include "GameState/Editor/EditorSkin.h"
#include "gui/IGUIContextMenu.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
TEST_F(RealBankDialogTest, EditorMenuBarEntriesLieUnderTheirClicks)
{
	zov::gui::IGUIEnvironment* gui = m_device->getGUIEnvironment();
	ASSERT_TRUE(EditorSkin::Apply(*gui, (m_dir.path() / EditorSkin::FontPath).string().c_str(),
	                              (m_dir.path() / EditorSkin::MenuFontPath).string().c_str()));
	zov::gui::IGUIFont* font = gui->getSkin()->getFont(zov::gui::EGDF_MENU);
	ASSERT_NE(font, nullptr);
	EXPECT_NE(font, gui->getBuiltInFont());
	struct Spot
	{
		int x;
		const wchar_t* label;
	};
	const Spot spots[] = {{15, L"File"},   {48, L"View"},        {88, L"Level File"},
	                      {135, L"Level"}, {180, L"Save Level"}, {235, L"Layer View"}};
	zov::gui::IGUIContextMenu* bar = gui->addMenu(nullptr, -1);
	for (const Spot& s : spots)
		bar->addItem(s.label, -1, true, true);
	for (zov::u32 i = 0; i < std::size(spots); ++i)
	{
		zov::SEvent press{};
		press.EventType = zov::EET_MOUSE_INPUT_EVENT;
		press.MouseInput.Event = zov::EMIE_LMOUSE_PRESSED_DOWN;
		press.MouseInput.X = spots[i].x;
		press.MouseInput.Y = 8;
		bar->OnEvent(press);
		EXPECT_EQ(bar->getSelectedItem(), int(i)) << spots[i].label;
		bar->OnEvent(press); // closes it again
	}
	// Each entry holds its whole label with a few pixels either side.
	EXPECT_GE(gui->getSkin()->getSize(zov::gui::EGDS_MENU_ITEM_SPACE), 6);
	bar->remove();
}
} // namespace
