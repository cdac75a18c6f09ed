// The real executable, headless on the fixed step, with the level editor
// switched on: a level, F2, the trigger tool, Add, a click on the level, a
// kind, OK, a right click on the new trigger, a value typed into its row,
// "Save Current Level" from the menu bar, the Box tool, and out. The saved
// files and the screenshots are checked.
#include "RunFiles.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
const fs::path kEditorRunDir = fs::path(QM_WALK_DIR).parent_path() / "editor-run";

using gamerun::ReadRunFile;

// The screenshot's RGB bytes, row by row (empty when it cannot be read).
std::vector<png_byte> Pixels(const fs::path& path)
{
	gamerun::RunImage image;
	if (!gamerun::ReadRunImage(path, image) || image.width != 480)
		return {};
	return image.pixels;
}

// Pixels of the 480 x 320 pictures that differ inside the rectangle.
int Changed(const std::vector<png_byte>& a, const std::vector<png_byte>& b, int l, int t, int r, int bottom)
{
	if (a.size() != 480u * 320u * 3u || b.size() != a.size())
		return -1;
	int changed = 0;
	for (int y = t; y < bottom; ++y)
		for (int x = l; x < r; ++x)
		{
			const std::size_t i = (std::size_t(y) * 480 + std::size_t(x)) * 3;
			changed += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
		}
	return changed;
}

// Pixels of the picture inside the rectangle that are exactly the colour.
int Matching(const std::vector<png_byte>& a, png_byte r, png_byte g, png_byte b, int l, int t, int right,
             int bottom)
{
	if (a.size() != 480u * 320u * 3u)
		return -1;
	int matching = 0;
	for (int y = t; y < bottom; ++y)
		for (int x = l; x < right; ++x)
		{
			const std::size_t i = (std::size_t(y) * 480 + std::size_t(x)) * 3;
			matching += a[i] == r && a[i + 1] == g && a[i + 2] == b ? 1 : 0;
		}
	return matching;
}

struct EditorRun
{
	bool ran = false;
	int status = -1;
	std::string log;
};
EditorRun g_editorRun;

void RunEditor()
{
	g_editorRun.ran = true;
	std::error_code ignored;
	fs::remove_all(kEditorRunDir, ignored);
	fs::create_directories(kEditorRunDir / "saves");
	const auto shot = [](const char* name) { return (kEditorRunDir / name).string(); };
	std::ostringstream s;
	const auto click = [&s](int frame, const char* button, int x, int y)
	{
		s << frame << " mouse move " << button << " " << x << " " << y << "\n"
		  << frame << " mouse down " << button << " " << x << " " << y << "\n"
		  << frame + 2 << " mouse up " << button << " " << x << " " << y << "\n";
	};
	s << "# the level's start screen waits for a touch\n";
	click(300, "left", 240, 160);
	s << "400 screenshot " << shot("level.png") << "\n"
	  << "# F2 shows the editor; the Trigger tool and Add\n"
	  << "410 key down F2\n412 key up F2\n";
	click(420, "left", 32, 58);
	click(430, "left", 32, 196);
	s << "# a click on the level opens the New window; its list opens at the top: the scroll bar's\n"
	  << "# thumb dragged to the end shows Roll Up (the 9th of 13) first; it and OK\n";
	click(440, "left", 240, 160);
	click(450, "left", 387, 50);
	s << "455 mouse move left 443 80\n455 mouse down left 443 80\n"
	  << "457 mouse move left 443 110\n459 mouse move left 443 140\n461 mouse up left 443 140\n";
	click(464, "left", 387, 65);
	s << "470 screenshot " << shot("new_window.png") << "\n";
	click(480, "left", 352, 168);
	s << "# a right click picks the new trigger; Player Count 3\n";
	click(490, "right", 240, 160);
	s << "500 screenshot " << shot("properties.png") << "\n";
	click(510, "left", 390, 217);
	s << "515 text 3\n520 key down Return\n522 key up Return\n"
	  << "# Save Level > Save Current Level\n";
	click(530, "left", 180, 8);
	click(540, "left", 200, 28);
	s << "550 screenshot " << shot("saved.png") << "\n"
	  << "# the Box tool outlines the ground where the level draws it\n";
	click(552, "left", 32, 38);
	s << "558 screenshot " << shot("box.png") << "\n560 quit\n";
	std::ofstream(kEditorRunDir / "run.txt") << s.str();

	const std::string command =
	    "ALSOFT_DRIVERS=null QUILLMOTH_SAVE_DIR='" + (kEditorRunDir / "saves").string() +
	    "' QUILLMOTH_EDITOR_DIR='" + (kEditorRunDir / "editor").string() +
	    "' '" QUILLMOTH_EXE "' --headless --fixed-step --editor --level newScrapton --input '" +
	    (kEditorRunDir / "run.txt").string() + "' >'" + (kEditorRunDir / "log.txt").string() + "' 2>&1";
	const int raw = std::system(command.c_str());
	g_editorRun.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
	g_editorRun.log = ReadRunFile(kEditorRunDir / "log.txt");
}

class EditorGameRun : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		if (!g_editorRun.ran)
			RunEditor();
	}
};
} // namespace

TEST_F(EditorGameRun, SavesTheLevelWithTheNewTriggerAndItsEdit)
{
	ASSERT_EQ(g_editorRun.status, 0) << g_editorRun.log;
	const fs::path folder = kEditorRunDir / "editor";
	for (const char* name : {"newScrapton_saved.bin", "newScrapton_saved.xml",
	                         "newScrapton_trigger_saved.xml", "newScrapton_bonus_saved.xml"})
	{
		EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
		EXPECT_NE(g_editorRun.log.find((folder / name).string() + " saved"), std::string::npos)
		    << name << "\n"
		    << g_editorRun.log;
	}
	// The trigger file is wide text: its ASCII letters are every fourth byte.
	const std::string wide = ReadRunFile(folder / "newScrapton_trigger_saved.xml");
	std::string text;
	for (std::size_t i = 0; i < wide.size(); i += 4)
		text += wide[i];
	const std::size_t made = text.find("<Trigger Type=\"1024\">");
	ASSERT_NE(made, std::string::npos) << text;
	const std::size_t end = text.find("</Trigger>", made);
	EXPECT_NE(text.substr(made, end - made).find("<Flag flag=\"3\" />"), std::string::npos)
	    << text.substr(made);
}

TEST_F(EditorGameRun, TheEditorIsDrawnOverTheLevel)
{
	const std::vector<png_byte> level = Pixels(kEditorRunDir / "level.png");
	// The Tools window, the New window, the Properties window.
	EXPECT_GT(Changed(level, Pixels(kEditorRunDir / "new_window.png"), 0, 18, 65, 133), 2000);
	EXPECT_GT(Changed(level, Pixels(kEditorRunDir / "new_window.png"), 320, 18, 480, 213), 8000);
	EXPECT_GT(Changed(level, Pixels(kEditorRunDir / "properties.png"), 240, 40, 440, 300), 20000);
	// The level draws its floor's top at y 263 from the left edge to the
	// slope (its bottom at the screen's foot): the white ground line lies
	// along it, one pixel high; the plain ground polygons are outlined in
	// yellow, their tops along the floor.
	const std::vector<png_byte> box = Pixels(kEditorRunDir / "box.png");
	EXPECT_EQ(Matching(level, 255, 255, 255, 190, 256, 290, 270), 0);
	EXPECT_GE(Matching(box, 255, 255, 255, 190, 263, 290, 264), 95);
	EXPECT_EQ(Matching(level, 255, 255, 0, 0, 0, 480, 320), 0);
	EXPECT_GT(Matching(box, 255, 255, 0, 0, 0, 480, 320), 100);
}
