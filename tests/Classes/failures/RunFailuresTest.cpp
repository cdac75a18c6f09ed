// The real executable, headless, in a folder of its own beside a copy of the
// built data folder: a data file taken away or damaged ends the run with a
// non-zero status and a line naming the file (a sound only warns), the banks
// the menus need before the splash screen ends; no display,
// no sound device and a save folder that cannot be made each say so once.
#include "GameRunFixture.h"

namespace gamerun
{

TEST_F(GameRun, AMissingOrDamagedDataFileEndsTheRunNamingIt)
{
	ExpectEachEndsTheRunNamingIt(
	    {
	        {"data/game_config.lua", nullptr},
	        {"data/level_config.lua", "function GetLevelNumber( return 3 end\n"},
	        {"data/sound_config.lua", nullptr},
	        {"data/texts/menustr_en.bin", "\x05"},
	        {"data/vantorix_logo.png", "\x89PNG\r\n\x1a\n not a picture"},
	        {"data/2d/main_menu.celpack", nullptr},
	        {"data/2d/font_m.celpack", "not a sprite bank"},
	    },
	    "--headless --frames 1200");
}

TEST_F(GameRun, ABankTheMenusNeedIsCheckedBeforeTheSplashScreen)
{
	// 300 frames are five seconds at the game's pace; the splash screen alone lasts longer.
	ExpectEachEndsTheRunNamingIt(
	    {
	        {"data/2d/main_menu.celpack", nullptr},
	        {"data/2d/menu_resource.celpack", "not a sprite bank"},
	        {"data/2d/main_menu2.celpack", ""},
	        {"data/2d/font_t.celpack", nullptr},
	        {"data/2d/lv_scrapton/dog.celpack", "\x01\x02"},
	        {"data/2d/mm_title.png", nullptr},
	        {"data/produced-files.txt", nullptr},
	    },
	    "--headless --frames 300");
}

TEST_F(GameRun, AMissingSoundOnlyWarns)
{
	fs::remove(data("data/sounds/SFX/BROWSE.wav"));
	const RunResult r = run("--headless --frames 1000");
	EXPECT_EQ(0, r.status) << r.output;
	EXPECT_EQ(1, CountLines(r.output, "SFX/BROWSE.wav cannot be read")) << r.output;
	EXPECT_EQ(0, CountLines(r.output, "cannot go on")) << r.output;
}

TEST_F(GameRun, WithoutADisplayAWindowedRunStopsAndSaysSo)
{
	const RunResult r = run("--frames 10", "-u DISPLAY -u WAYLAND_DISPLAY", "");
	EXPECT_NE(0, r.status) << r.output;
	EXPECT_EQ(1, CountLines(r.output, "no display: set DISPLAY or run with --headless")) << r.output;
}

TEST_F(GameRun, WithoutASoundDeviceTheGamePlaysOnAndSaysSoOnce)
{
	// The OSS driver finds no device here (no /dev/dsp) and OpenAL is kept to it.
	const RunResult r = run("--headless --frames 1000", "ALSOFT_DRIVERS=oss");
	EXPECT_EQ(0, r.status) << r.output;
	EXPECT_EQ(1, CountLines(r.output, "no sound device: playing without sound")) << r.output;
}

TEST_F(GameRun, ASaveFolderThatCannotBeMadeKeepsEverythingInMemory)
{
	std::ofstream(m_dir / "blocker") << "a file where the save folder's parent should be";
	const RunResult r =
	    run("--headless --frames 1000", "QUILLMOTH_SAVE_DIR=" + Quoted(m_dir / "blocker" / "saves"));
	EXPECT_EQ(0, r.status) << r.output;
	EXPECT_EQ(1, CountLines(r.output, "blocker/saves cannot be made")) << r.output;
	EXPECT_TRUE(fs::is_empty(m_dir / "cwd")) << "nothing is written into the working folder";
}
} // namespace gamerun
