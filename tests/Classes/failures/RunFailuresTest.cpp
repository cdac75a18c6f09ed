// The real executable, headless, in a folder of its own beside a copy of the
// built data folder: a data file taken away or damaged ends the run with a
// non-zero status and a line naming the file (a sound only warns); no display,
// no sound device and a save folder that cannot be made each say so once.
#include "LinkedCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
struct RunResult
{
	int status = -1;
	std::string output;
};

std::string Quoted(const fs::path& path)
{
	return "'" + path.string() + "'";
}

std::string ReadText(const fs::path& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

int CountLines(const std::string& text, const std::string& part)
{
	std::istringstream lines(text);
	int count = 0;
	for (std::string line; std::getline(lines, line);)
		count += line.find(part) != std::string::npos;
	return count;
}

// Past the splash screen into the main menu, then on until the frame limit.
const char* const kToTheMenu = "840 touch down 240 160\n844 touch up 240 160\n";

class GameRun : public ::testing::Test
{
protected:
	// The executable linked beside a copy of the data folder whose files are
	// links to the built ones, so a case replaces only the file it damages.
	void SetUp() override
	{
		const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
		m_dir = fs::path(QM_FAILURE_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
		std::error_code ignored;
		fs::remove_all(m_dir, ignored);
		fs::create_directories(m_dir / "cwd");
		std::error_code linked;
		fs::create_hard_link(QUILLMOTH_EXE, m_dir / "quillmoth", linked);
		if (linked)
			fs::copy_file(QUILLMOTH_EXE, m_dir / "quillmoth");
		zov::test::LinkedCopy(QM_DATA_DIR, m_dir / "data");
	}

	// A run that went wrong stays for a look; the others leave nothing behind.
	void TearDown() override
	{
		std::error_code ignored;
		if (!HasFailure())
			fs::remove_all(m_dir, ignored);
	}

	fs::path data(const std::string& relative) const { return m_dir / relative; }

	// Runs the game from an empty working folder with env's options and
	// settings (after the test defaults); a run that hangs is ended.
	RunResult run(const std::string& args, const std::string& env = "",
	              const std::string& script = kToTheMenu)
	{
		std::string command = "cd " + Quoted(m_dir / "cwd") +
		                      " && env ALSOFT_DRIVERS=null QUILLMOTH_SAVE_DIR=" + Quoted(m_dir / "saves") +
		                      " env " + env + " timeout -k 10 120 " + Quoted(m_dir / "quillmoth") + " " +
		                      args;
		if (!script.empty())
		{
			std::ofstream(m_dir / "input.txt") << script;
			command += " --input " + Quoted(m_dir / "input.txt");
		}
		command += " > " + Quoted(m_dir / "output.txt") + " 2>&1";
		const int raw = std::system(command.c_str());
		RunResult result;
		result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
		result.output = ReadText(m_dir / "output.txt");
		return result;
	}

	fs::path m_dir;
};

TEST_F(GameRun, AMissingOrDamagedDataFileEndsTheRunNamingIt)
{
	const struct
	{
		const char* file;
		const char* replacement; // nullptr: the file is taken away
	} cases[] = {
	    {"data/game_config.lua", nullptr},
	    {"data/level_config.lua", "function GetLevelNumber( return 3 end\n"},
	    {"data/sound_config.lua", nullptr},
	    {"data/texts/menustr_en.bin", "\x05"},
	    {"data/vantorix_logo.png", "\x89PNG\r\n\x1a\n not a picture"},
	    {"data/2d/main_menu.celpack", nullptr},
	    {"data/2d/font_m.celpack", "not a sprite bank"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.file);
		SetUp();
		fs::remove(data(c.file));
		if (c.replacement)
			std::ofstream(data(c.file), std::ios::binary) << c.replacement;
		const RunResult r = run("--headless --frames 1200");
		EXPECT_EQ(1, r.status) << r.output;
		EXPECT_EQ(1, CountLines(r.output, "cannot go on: " + std::string(c.file) + ": ")) << r.output;
	}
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
} // namespace
