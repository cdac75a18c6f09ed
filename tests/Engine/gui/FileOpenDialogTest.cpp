// The file-open dialog over a temp folder: placement, the listing with ".."
// first, choosing a file with OK, entering folders (which changes the
// process's working folder), cancelling and the wheel.
#include "ScopedTempDir.h"
#include "WidgetFixture.h"

#include <filesystem>
#include <string>

using namespace zov;
using core::rect;
using test::mouseEvent;

namespace
{
// Runs the file-open dialog against a real temporary folder that SetUp fills and makes the
// process's working folder, since that is the folder the dialog lists. Tests press the dialog's
// buttons or hand it the events of its list box, then read its path, its file name, the log and
// its parent. Entering a folder changes the working folder of the whole process, so TearDown has
// to put the earlier one back.
class FileOpenDialogTest : public test::WidgetTest
{
protected:
	void SetUp() override
	{
		Previous = std::filesystem::current_path();
		// Together with ".." this file and the folder "sub" make the three entries that the tests
		// count.
		dir.write("level.bin", "x");
		std::filesystem::create_directory(dir.path() / "sub");
		std::filesystem::current_path(dir.path());
		WidgetTest::SetUp();
		// A screen as large as the parent, so that clicks reach every part of the dialog.
		env->getRootGUIElement()->setRelativePosition(rect<s32>(0, 0, 1024, 768));
		big = new Panel(env, env->getRootGUIElement(), rect<s32>(0, 0, 1024, 768), log);
		// Gives up the creator's reference; the pointer stays usable because the root element
		// holds the panel.
		big->drop();
	}
	void TearDown() override
	{
		// The GUI goes first, then the process leaves the temporary folder; dir is a member and is
		// destroyed only after TearDown, when nothing stands in that folder any more.
		WidgetTest::TearDown();
		std::filesystem::current_path(Previous);
	}
	gui::CGUIFileOpenDialog* dialog()
	{
		// Not modal, so the dialog's parent is big itself, and a test can tell an open dialog by
		// getParent().
		auto* d = static_cast<gui::CGUIFileOpenDialog*>(env->addFileOpenDialog(L"Open", false, big, 4));
		log.Events.clear();
		return d;
	}
	static std::vector<std::wstring> items(gui::CGUIFileOpenDialog* d)
	{
		std::vector<std::wstring> v;
		for (u32 i = 0; i < d->getFileBox()->getItemCount(); ++i)
			v.push_back(d->getFileBox()->getListItem(i));
		return v;
	}
	static s32 indexOf(gui::CGUIFileOpenDialog* d, const std::wstring& name)
	{
		const auto v = items(d);
		for (size_t i = 0; i < v.size(); ++i)
			if (v[i] == name)
				return static_cast<s32>(i);
		// A missing name gives -1, which fails the tests that expect an index of at least 1.
		return -1;
	}
	// What the list box reports when an entry is clicked once or chosen again.
	static void choose(gui::CGUIFileOpenDialog* d, const std::wstring& name, bool again)
	{
		// The event names only the list box and the kind of report, not the row, so the row has to
		// be selected beforehand.
		d->getFileBox()->setSelected(indexOf(d, name));
		SEvent e{};
		e.EventType = EET_GUI_EVENT;
		e.GUIEvent.Caller = d->getFileBox();
		e.GUIEvent.EventType = again ? gui::GUIEV_LISTBOX_SELECTED_AGAIN : gui::GUIEV_LISTBOX_CHANGED;
		d->OnEvent(e);
	}
	static void press(gui::IGUIButton* b)
	{
		const core::position2d<s32> c = b->getAbsolutePosition().getCenter();
		click(b, c.X, c.Y);
	}
	static std::wstring wide(const std::filesystem::path& p)
	{
		// Widens byte by byte, which gives the right text for ASCII paths.
		const std::string s = p.string();
		return std::wstring(s.begin(), s.end());
	}

	std::filesystem::path Previous;
	test::ScopedTempDir dir;
	Panel* big = nullptr;
};
} // namespace

TEST_F(FileOpenDialogTest, IsCentredAndListsTheWorkingFolderDotDotFirst)
{
	gui::CGUIFileOpenDialog* d = dialog();
	// The dialog is 350 by 250 in a parent of 1024 by 768: (1024 - 350) / 2 = 337 and (768 - 250)
	// / 2 = 259.
	EXPECT_EQ(d->getAbsolutePosition(), rect<s32>(337, 259, 687, 509));
	EXPECT_STREQ(d->getText(), L"Open");
	EXPECT_EQ(d->getCloseButton()->getRelativePosition(), rect<s32>(331, 3, 346, 18));
	EXPECT_EQ(d->getOKButton()->getRelativePosition(), rect<s32>(270, 30, 340, 50));
	EXPECT_EQ(d->getCancelButton()->getRelativePosition(), rect<s32>(270, 55, 340, 75));
	EXPECT_EQ(d->getFileBox()->getRelativePosition(), rect<s32>(10, 55, 260, 230));
	EXPECT_EQ(d->getPathText()->getRelativePosition(), rect<s32>(10, 30, 260, 50));
	EXPECT_STREQ(d->getOKButton()->getText(), L"OK");
	for (gui::IGUIElement* e : d->getChildren())
		EXPECT_TRUE(e->isSubElement());

	const auto v = items(d);
	ASSERT_EQ(v.size(), 3u);
	EXPECT_EQ(v[0], L"..");
	// Only ".." has a fixed place; the file and the folder may follow in either order.
	EXPECT_GE(indexOf(d, L"level.bin"), 1);
	EXPECT_GE(indexOf(d, L"sub"), 1);
	const gui::IGUISkin* skin = env->getSkin();
	EXPECT_EQ(d->getFileBox()->getIcon(indexOf(d, L"sub")),
	          static_cast<s32>(skin->getIcon(gui::EGDI_DIRECTORY)));
	EXPECT_EQ(d->getFileBox()->getIcon(indexOf(d, L"level.bin")),
	          static_cast<s32>(skin->getIcon(gui::EGDI_FILE)));
	EXPECT_EQ(std::wstring(d->getPathText()->getText()), wide(std::filesystem::current_path()));
}

TEST_F(FileOpenDialogTest, OkReportsTheChosenFileOnlyWhileAFileIsChosen)
{
	gui::CGUIFileOpenDialog* d = dialog();
	// An accepted OK takes the dialog out of its parent, so this reference keeps it alive for the
	// checks after that; the drop at the end balances it.
	d->grab();
	press(d->getOKButton());
	EXPECT_EQ(d->getParent(), big);

	choose(d, L"level.bin", false);
	// Choosing a folder after a file must clear the file name, so the next OK has nothing to
	// report.
	choose(d, L"sub", false);
	EXPECT_STREQ(d->getFileName(), L"");
	press(d->getOKButton());
	EXPECT_EQ(d->getParent(), big);
	// Without a file the click goes on to the parent as a plain button click.
	for (s32 k : log.reports())
		EXPECT_NE(k, gui::GUIEV_FILE_SELECTED);

	choose(d, L"level.bin", false);
	EXPECT_EQ(std::wstring(d->getFileName()), wide(std::filesystem::current_path() / "level.bin"));
	log.Events.clear();
	press(d->getOKButton());
	EXPECT_EQ(log.reports(), std::vector<s32>{gui::GUIEV_FILE_SELECTED});
	EXPECT_EQ(log.Events.back().Caller, d);
	// No parent any more: the dialog removed itself after reporting.
	EXPECT_EQ(d->getParent(), nullptr);
	d->drop();
}

TEST_F(FileOpenDialogTest, ChoosingAFolderAgainEntersItAndDotDotLeavesIt)
{
	gui::CGUIFileOpenDialog* d = dialog();
	// Read back from the system rather than taken from dir, so that both sides of the comparisons
	// spell the path the same way.
	const std::filesystem::path top = std::filesystem::current_path();
	choose(d, L"sub", true);
	EXPECT_EQ(std::filesystem::current_path(), top / "sub");
	// The folder is empty, so only the way back is listed.
	EXPECT_EQ(items(d), std::vector<std::wstring>{L".."});
	EXPECT_EQ(std::wstring(d->getPathText()->getText()), wide(top / "sub"));

	choose(d, L"..", true);
	EXPECT_EQ(std::filesystem::current_path(), top);
	EXPECT_EQ(items(d).size(), 3u);
	EXPECT_EQ(items(d)[0], L"..");

	// Choosing a file again fixes it without closing the dialog.
	choose(d, L"level.bin", true);
	EXPECT_EQ(std::wstring(d->getFileName()), wide(top / "level.bin"));
	EXPECT_EQ(d->getParent(), big);
}

TEST_F(FileOpenDialogTest, CancelAndCloseReportACancellation)
{
	for (int which = 0; which < 2; ++which)
	{
		gui::CGUIFileOpenDialog* d = dialog();
		// Nothing holds a reference to the dialog here, so after the press d must not be used; the
		// checks read only the log and the parent.
		press(which ? d->getCancelButton() : d->getCloseButton());
		EXPECT_EQ(log.reports(), std::vector<s32>{gui::GUIEV_FILE_DIALOG_CANCELLED}) << which;
		EXPECT_TRUE(big->getChildren().empty());
	}
}

TEST_F(FileOpenDialogTest, TheWheelAnywhereScrollsTheListAndAPressDragsTheDialog)
{
	// With the three usual entries this makes 33, too many for a list 175 pixels high. The files
	// must exist before the dialog is made and reads the folder.
	for (int i = 0; i < 30; ++i)
		dir.write("file" + std::to_string(i) + ".txt", "");
	gui::CGUIFileOpenDialog* d = dialog();
	auto* list = static_cast<gui::CGUIListBox*>(d->getFileBox());
	ASSERT_TRUE(list->getScrollBar()->isVisible());
	const s32 before = list->getScrollBar()->getPos();
	SEvent w = wheel(-1.f);
	// The point (400, 265) is 6 pixels below the dialog's top edge at 259, while the list starts
	// 55 below it, so the dialog itself has to pass the wheel on.
	w.MouseInput.X = 400;
	w.MouseInput.Y = 265;
	d->OnEvent(w);
	EXPECT_NE(list->getScrollBar()->getPos(), before);

	d->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 400, 265));
	EXPECT_TRUE(env->hasFocus(d));
	// The pointer moves by (10, 10) and the dialog with it, from (337, 259) to (347, 269).
	d->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 410, 275));
	EXPECT_EQ(d->getAbsolutePosition(), rect<s32>(347, 269, 697, 519));
	d->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, 410, 275));
	// After the release a further move must leave the dialog where it is.
	d->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 420, 285));
	EXPECT_EQ(d->getAbsolutePosition(), rect<s32>(347, 269, 697, 519));
}
