// The real executable, headless, against the built data folder: a scripted
// walk from the splash screen through every page of the main menu (touches at
// the positions the layout script and the menu code give), with screenshots,
// a slider change that the option file must keep, a clean exit, nothing but
// built data read, and nothing wrong in the log. The walk runs once; each
// test checks one side of it.
#include "Common/ShellGlobals.h"
#include "Game/Save/OptionFileCodec.h"
#include "GameState/Menu/MenuLayout.h"
#include "Utility/Celbank.h"

#include "RunFiles.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
const fs::path kDataDir = QM_DATA_DIR;
const fs::path kWalkDir = QM_WALK_DIR;

using gamerun::ReadRunFile;
using RgbImage = gamerun::RunImage;

struct Point
{
	int x;
	int y;
};

// Design point (1280 x 720, the layout's units) to the screen point a touch
// lands on: the screen shows the design space scaled to its height, centred.
Point ToScreen(double dx, double dy)
{
	const double scale = static_cast<double>(SCREEN_HEIGHT) / LOGIC_SCREEN_HEIGHT;
	const double left = (SCREEN_WIDTH - LOGIC_SCREEN_WIDTH * scale) / 2;
	return {static_cast<int>((dx - left) / scale), static_cast<int>(dy / scale)};
}

struct Rect
{
	int left, top, right, bottom;
};

Rect ToScreen(double left, double top, double right, double bottom)
{
	const Point a = ToScreen(left, top);
	const Point b = ToScreen(right, bottom);
	return {a.x, a.y, b.x, b.y};
}

// What the menus are laid out by: the layout script's values, the menu
// font's line height and the slider's bar.
struct Layout
{
	std::map<std::string, int> values;
	int fontHeight = 0;
	int sliderBar = 0;

	int operator[](const std::string& key) const
	{
		const auto it = values.find(key);
		return it == values.end() ? 0 : it->second;
	}
};

bool ReadUserInterface(Layout& layout, std::string& error)
{
	std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
	luaL_openlibs(lua.get());
	const std::string script = (kDataDir / "game_config.lua").string();
	if (luaL_dofile(lua.get(), script.c_str()) != 0)
	{
		error = lua_tostring(lua.get(), -1);
		return false;
	}
	lua_getglobal(lua.get(), "user_interface");
	if (lua_pcall(lua.get(), 0, 1, 0) != 0 || !lua_istable(lua.get(), -1))
	{
		error = "user_interface() gives no table";
		return false;
	}
	lua_pushnil(lua.get());
	while (lua_next(lua.get(), -2) != 0)
	{
		if (lua_type(lua.get(), -2) == LUA_TSTRING && lua_type(lua.get(), -1) == LUA_TNUMBER)
			layout.values[lua_tostring(lua.get(), -2)] = static_cast<int>(lua_tonumber(lua.get(), -1));
		lua_pop(lua.get(), 1);
	}
	return true;
}

bool LoadBank(const char* relative, Celbank& bank)
{
	const std::string bytes = ReadRunFile(kDataDir / relative);
	return !bytes.empty() &&
	       bank.LoadFromMemory((std::string("data/") + relative).c_str(),
	                           reinterpret_cast<const zov::u8*>(bytes.data()), bytes.size());
}

// Top of the text of row `row` of a list of `rows` rows, by the menus' own gap rule.
int RowTop(int firstY, int gap, int rows, int row, int fontHeight)
{
	return firstY + row * (MenuRowGap(gap, rows) + fontHeight);
}

// A row's touch area spans 51 above to 71 below its top: touch its middle.
Point RowTouch(int centreX, int top)
{
	return ToScreen(centreX, top + 10);
}

bool ReadPng(const fs::path& path, RgbImage& out)
{
	return gamerun::ReadRunImage(path, out);
}

// Text of the menus is light on a dark night sky (and its dark outline).
int BrightPixels(const RgbImage& image, const Rect& r)
{
	int count = 0;
	for (int y = std::max(0, r.top); y < std::min(image.height, r.bottom); ++y)
		for (int x = std::max(0, r.left); x < std::min(image.width, r.right); ++x)
			if (*std::max_element(image.at(x, y), image.at(x, y) + 3) >= 180)
				++count;
	return count;
}

// Rows of a picture's text inside r, top to bottom: runs of pixel rows holding
// bright pixels, joined across gaps of up to three rows (inside letters).
struct Band
{
	int top, bottom;
};

std::vector<Band> TextLines(const RgbImage& image, const Rect& r)
{
	std::vector<Band> lines;
	for (int y = std::max(0, r.top); y < std::min(image.height, r.bottom); ++y)
	{
		if (BrightPixels(image, {r.left, y, r.right, y + 1}) < 2)
			continue;
		if (!lines.empty() && y - lines.back().bottom <= 3)
			lines.back().bottom = y + 1;
		else
			lines.push_back({y, y + 1});
	}
	return lines;
}

// Share of pixels that differ clearly between two pictures of one size.
double ChangedShare(const RgbImage& a, const RgbImage& b)
{
	if (a.width != b.width || a.height != b.height || a.pixels.empty())
		return 0;
	size_t changed = 0;
	for (size_t i = 0; i < a.pixels.size(); i += 3)
		for (int c = 0; c < 3; ++c)
			if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > 48)
			{
				++changed;
				break;
			}
	return static_cast<double>(changed) / (a.pixels.size() / 3);
}

// A script of the walk: a tap is a touch down and, four frames later, up.
class WalkScript
{
public:
	void at(int frame) { m_frame = frame; }
	void tap(Point p, const char* what)
	{
		m_text << "# " << what << "\n";
		m_text << m_frame << " touch down " << p.x << " " << p.y << "\n";
		m_text << m_frame + 4 << " touch up " << p.x << " " << p.y << "\n";
		m_frame += kStep;
	}
	// Drags from `from` by dx screen points over a few frames.
	void drag(Point from, int dx, const char* what)
	{
		m_text << "# " << what << "\n";
		m_text << m_frame << " touch down " << from.x << " " << from.y << "\n";
		for (int step = 1; step <= 4; ++step)
			m_text << m_frame + 2 * step << " touch move " << from.x + dx * step / 4 << " " << from.y << "\n";
		m_text << m_frame + 10 << " touch up " << from.x + dx << " " << from.y << "\n";
		m_frame += kStep;
	}
	// A page has settled (activation, fades) well within a step.
	void screenshot(const std::string& name)
	{
		m_text << m_frame - kStep + kSettle << " screenshot " << (kWalkDir / (name + ".png")).string()
		       << "\n";
	}
	void quit() { m_text << m_frame << " quit\n"; }
	// Waits `frames` more before the next step.
	void wait(int frames) { m_frame += frames; }
	std::string text() const { return m_text.str(); }

private:
	static constexpr int kStep = 90;
	static constexpr int kSettle = 75;
	std::ostringstream m_text;
	int m_frame = 0;
};

const char* const kPages[] = {"main_menu", "settings",    "sound", "controls",
                              "language",  "information", "help",  "credits"};

struct WalkRun
{
	bool ran = false;
	std::string setupError;
	Layout layout;
	int status = -1;
	std::string log;
	std::map<std::string, RgbImage> shots;
	fs::path saveDir;
	fs::path openLog;
};

WalkRun g_walk;

void RunWalk()
{
	WalkRun& run = g_walk;
	run.ran = true;
	if (!ReadUserInterface(run.layout, run.setupError))
		return;
	Celbank font;
	Celbank sliders;
	if (!LoadBank("2d/font_m.celpack", font) || !LoadBank("2d/main_menu2.celpack", sliders))
	{
		run.setupError = "the menu font or slider bank cannot be read";
		return;
	}
	Layout& L = run.layout;
	L.fontHeight = font.GetModuleHeight(0);
	const CelRect bar = sliders.GetFrameBoundingRect(12, 0);
	L.sliderBar = static_cast<int>((bar.right - bar.left) / 2.25 - 20.0);

	std::error_code ignored;
	fs::remove_all(kWalkDir, ignored);
	fs::create_directories(kWalkDir / "saves");
	run.saveDir = kWalkDir / "saves";
	run.openLog = kWalkDir / "opened.txt";

	// Where the menu code puts things (design units), beside the layout values.
	const int h = L.fontHeight;
	const Point infoButton = {31, 290}; // the main page's "i" (raw 14..48, 273..307)
	const Point back = {35, 290};       // every page's back arrow (raw 12..62, 250..319)
	const int infoX = 680, infoY = 200, infoGap = 100;
	const int musicSliderX = 290, musicSliderY = 250;

	WalkScript s;
	s.at(840);
	s.tap({LOGIC_SCREEN_WIDTH / 2, LOGIC_SCREEN_HEIGHT / 2}, "splash: touch to continue");
	s.screenshot("main_menu");
	const int mainX = L["MM_MAINMENU_ITEM_X"], mainY = L["MM_MAINMENU_ITEM_Y"];
	const int mainGap = L["MM_MAINMENU_ITEM_VGAP"];
	s.tap(RowTouch(mainX, RowTop(mainY, mainGap, 2, 1, h)), "main: settings");
	s.screenshot("settings");
	const int setX = L["MM_OPTION_ITEM_X"], setY = L["MM_OPTION_ITEM_Y"] * 3 / 2;
	const int setGap = L["MM_OPTION_ITEM_VGAP"];
	s.tap(RowTouch(setX, RowTop(setY, setGap, 3, 0, h)), "settings: sound");
	s.screenshot("sound");
	const Point knob = {musicSliderX * 4 / 9 - 25 + L.sliderBar, musicSliderY * 4 / 9 + 15};
	s.drag(knob, -80, "sound: music volume down");
	s.tap(back, "sound: back");
	s.tap(RowTouch(setX, RowTop(setY, setGap, 3, 1, h)), "settings: controls");
	s.screenshot("controls");
	s.tap(back, "controls: back");
	s.tap(RowTouch(setX, RowTop(setY, setGap, 3, 2, h)), "settings: language");
	s.screenshot("language");
	s.tap(back, "language: back");
	s.tap(back, "settings: back");
	s.tap(infoButton, "main: information");
	s.screenshot("information");
	s.tap(RowTouch(infoX, RowTop(infoY, infoGap, 3, 0, h)), "information: help");
	s.screenshot("help");
	s.tap(back, "help: back");
	s.tap(RowTouch(infoX, RowTop(infoY, infoGap, 3, 2, h)), "information: credits");
	s.screenshot("credits");
	s.tap(back, "credits: back");
	s.tap(back, "information: back");
	s.screenshot("main_menu_again");
	// A new game starts the first level, which is ready.
	s.tap(RowTouch(mainX, RowTop(mainY, mainGap, 2, 0, h)), "main: new game");
	s.wait(60);
	s.screenshot("new_game");
	s.quit();

	const fs::path scriptPath = kWalkDir / "walk.txt";
	std::ofstream(scriptPath) << s.text();
	const fs::path logPath = kWalkDir / "log.txt";
	const std::string command = "ALSOFT_DRIVERS=null QUILLMOTH_SAVE_DIR='" + run.saveDir.string() +
	                            "' ZOV_OPEN_LOG='" + run.openLog.string() +
	                            "' '" QUILLMOTH_EXE "' --headless --input '" + scriptPath.string() + "' >'" +
	                            logPath.string() + "' 2>&1";
	const int raw = std::system(command.c_str());
	run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
	run.log = ReadRunFile(logPath);
	for (const char* page : kPages)
		ReadPng(kWalkDir / (std::string(page) + ".png"), run.shots[page]);
	for (const char* shot : {"main_menu_again", "new_game"})
		ReadPng(kWalkDir / (std::string(shot) + ".png"), run.shots[shot]);
}

class MenuWalk : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		if (!g_walk.ran)
			RunWalk();
	}
	void SetUp() override { ASSERT_EQ(g_walk.setupError, "") << "the walk could not be set up"; }
	const WalkRun& run() const { return g_walk; }
};
} // namespace

TEST_F(MenuWalk, ExitsCleanlyWithNothingWrongInTheLog)
{
	EXPECT_EQ(run().status, 0) << run().log;
	std::istringstream lines(run().log);
	for (std::string line; std::getline(lines, line);)
	{
		std::string lower = line;
		std::transform(lower.begin(), lower.end(), lower.begin(),
		               [](unsigned char c) { return std::tolower(c); });
		for (const char* word : {"error", "cannot", "could not", "not found", "fail", "missing", "leak"})
			EXPECT_EQ(lower.find(word), std::string::npos) << line;
	}
}

TEST_F(MenuWalk, MainMenuShowsItsItemsWhereTheLayoutPutsThem)
{
	const RgbImage& shot = run().shots.at("main_menu");
	ASSERT_EQ(shot.width, LOGIC_SCREEN_WIDTH);
	ASSERT_EQ(shot.height, LOGIC_SCREEN_HEIGHT);
	std::set<unsigned> colours;
	for (size_t i = 0; i < shot.pixels.size(); i += 3)
		colours.insert(shot.pixels[i] << 16 | shot.pixels[i + 1] << 8 | shot.pixels[i + 2]);
	EXPECT_GT(colours.size(), 200u) << "the picture is blank";

	// The picture's own text lines in the items' column, from the first item's
	// place down to the ground: two lines of item height, the first where the
	// layout puts it, apart by at least the layout's gap with sky between.
	const Layout& L = run().layout;
	const int x = L["MM_MAINMENU_ITEM_X"], y = L["MM_MAINMENU_ITEM_Y"], gap = L["MM_MAINMENU_ITEM_VGAP"];
	const Rect column = ToScreen(x - 200, y - 30, x + 200, 720 - 54);
	const std::vector<Band> lines = TextLines(shot, column);
	ASSERT_EQ(lines.size(), 2u) << "item text lines in the column";
	const Rect first = ToScreen(x, y, x + L.fontHeight, y + L.fontHeight);
	const int h = first.bottom - first.top;
	EXPECT_NEAR(lines[0].top, first.top, 8);
	for (const Band& line : lines)
	{
		EXPECT_GT(line.bottom - line.top, h / 2);
		EXPECT_LT(line.bottom - line.top, h * 3 / 2);
	}
	EXPECT_GE(lines[1].top - lines[0].bottom, ToScreen(0, gap).y - ToScreen(0, 0).y);
}

TEST_F(MenuWalk, EveryPageOpensAndReturns)
{
	// Each page replaces most of what was on the screen before it.
	const char* const before[] = {"",         "main_menu", "settings",    "settings",
	                              "settings", "main_menu", "information", "information"};
	for (size_t i = 1; i < std::size(kPages); ++i)
	{
		const RgbImage& page = run().shots.at(kPages[i]);
		ASSERT_FALSE(page.pixels.empty()) << kPages[i] << " has no screenshot";
		EXPECT_GT(ChangedShare(page, run().shots.at(before[i])), 0.04) << kPages[i] << " did not open";
	}
	// Back out of every page, the main menu shows again.
	EXPECT_LT(ChangedShare(run().shots.at("main_menu_again"), run().shots.at("main_menu")), 0.04);
}

TEST_F(MenuWalk, NewGameLeavesTheMenuAndLoadsTheFirstLevel)
{
	const RgbImage& shot = run().shots.at("new_game");
	ASSERT_FALSE(shot.pixels.empty()) << "no screenshot after the new-game tap";
	EXPECT_GT(ChangedShare(shot, run().shots.at("main_menu_again")), 0.5) << "the main menu stays";
	EXPECT_EQ(run().log.find("is not ready"), std::string::npos) << run().log;
	const std::string opened = ReadRunFile(run().openLog);
	EXPECT_NE(opened.find("levels/newScrapton/newScrapton.phy"), std::string::npos)
	    << "its ground was not read";
}

TEST_F(MenuWalk, OptionFileKeepsTheSliderChange)
{
	const std::string bytes = ReadRunFile(run().saveDir / "option.sav");
	ASSERT_FALSE(bytes.empty()) << "option.sav was not written";
	OPTION_DATA options;
	ASSERT_EQ(
	    OptionFileCodec::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), options),
	    OptionFileCodec::DECODED);
	EXPECT_LT(options.values[OPTION_DATA::BGM_VOLUME], options.values[OPTION_DATA::SFX_VOLUME]);
	EXPECT_GT(options.values[OPTION_DATA::BGM_VOLUME], 0);
}

TEST_F(MenuWalk, ReadsOnlyBuiltDataAndItsSaves)
{
	// What the data build produced, and from which data-src folder.
	std::map<std::string, std::string> produced;
	std::istringstream manifest(ReadRunFile(QM_DATA_MANIFEST));
	for (std::string line; std::getline(manifest, line);)
	{
		const auto tab = line.find('\t');
		if (tab != std::string::npos)
			produced[line.substr(0, tab)] = line.substr(tab + 1);
	}
	ASSERT_FALSE(produced.empty());

	const fs::path data = fs::weakly_canonical(kDataDir);
	const fs::path saves = fs::weakly_canonical(run().saveDir);
	std::set<std::string> read;
	std::istringstream opened(ReadRunFile(run().openLog));
	for (std::string line; std::getline(opened, line);)
		if (!line.empty())
			read.insert(line);
	ASSERT_FALSE(read.empty()) << "the game noted no file it read";
	int dataFiles = 0;
	for (const std::string& file : read)
	{
		const fs::path path(file);
		if (path.parent_path() == saves)
		{
			EXPECT_TRUE(path.filename() == "option.sav" || path.filename() == "game.sav") << file;
			continue;
		}
		const fs::path relative = path.lexically_relative(data);
		ASSERT_FALSE(relative.empty() || *relative.begin() == "..")
		    << file << " lies outside the data folder";
		const auto source = produced.find(relative.generic_string());
		ASSERT_NE(source, produced.end()) << file << " is not produced by the data build";
		EXPECT_TRUE(fs::is_directory(fs::path(QM_DATA_SRC_DIR) / source->second)) << file;
		++dataFiles;
	}
	EXPECT_GT(dataFiles, 20);
}
