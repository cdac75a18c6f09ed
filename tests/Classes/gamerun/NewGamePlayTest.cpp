// The real executable, headless on the fixed 16 ms step, from its title: a
// new game chosen on the main menu and the first level, newScrapton, played
// to its end by the committed input script newScrapton_new_game.txt (run,
// jump, whip, a dog's bite, shots, hanging from a ledge and a pulley, two
// swings, the level end and the fly-away). The script is derived by
// test_classes_route's NewGameScript test, which writes a fresh one when the
// game has changed under it. The run's pictures, its log and the files it
// read are checked.
#include "RunFiles.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
const fs::path kNewGameRunDir = fs::path(QM_WALK_DIR).parent_path() / "new-game-run";
const fs::path kNewGameScript = fs::path(QM_GAMERUN_SOURCE_DIR) / "newScrapton_new_game.txt";

using gamerun::ReadRunFile;

// A screenshot of the run: 480 x 320 RGB, no pixels when it cannot be read.
using RunPicture = gamerun::RunImage;

RunPicture ReadRunPicture(const fs::path& path)
{
	RunPicture picture;
	if (!gamerun::ReadRunImage(path, picture) || picture.width != 480 || picture.height != 320)
		picture = RunPicture{};
	return picture;
}

// Width in pixels of the HUD's health figure ("100%", "97%", ...): the span
// of columns right of the atom icon holding its pale yellow fill; 0 without.
int HealthFigureWidth(const RunPicture& picture)
{
	if (picture.pixels.empty())
		return 0;
	int first = -1, last = -1;
	for (int x = 88; x < 200; ++x)
		for (int y = 34; y < 56; ++y)
		{
			const png_byte* p = picture.at(x, y);
			if (p[0] >= 230 && p[1] >= 220 && p[2] >= 170 && p[2] <= 220)
			{
				first = first < 0 ? x : first;
				last = x;
				break;
			}
		}
	return first < 0 ? 0 : last - first + 1;
}

struct NewGameRun
{
	bool ran = false;
	int status = -1;
	std::string log;
	std::string opened;
};
NewGameRun g_newGameRun;

void RunNewGame()
{
	NewGameRun& run = g_newGameRun;
	run.ran = true;
	std::error_code ignored;
	fs::remove_all(kNewGameRunDir, ignored);
	fs::create_directories(kNewGameRunDir / "saves");
	// The script names its screenshots relative to the folder it runs in.
	const fs::path logPath = kNewGameRunDir / "log.txt";
	const std::string command =
	    "cd '" + kNewGameRunDir.string() + "' && ALSOFT_DRIVERS=null QUILLMOTH_SAVE_DIR='" +
	    (kNewGameRunDir / "saves").string() + "' ZOV_OPEN_LOG='" + (kNewGameRunDir / "opened.txt").string() +
	    "' '" QUILLMOTH_EXE "' --headless --fixed-step --input '" + kNewGameScript.string() + "' >'" +
	    logPath.string() + "' 2>&1";
	const int raw = std::system(command.c_str());
	run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
	run.log = ReadRunFile(logPath);
	run.opened = ReadRunFile(kNewGameRunDir / "opened.txt");
}

class NewGamePlay : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		if (!g_newGameRun.ran)
			RunNewGame();
	}
	const NewGameRun& run() const { return g_newGameRun; }
	static RunPicture Shot(const char* name) { return ReadRunPicture(kNewGameRunDir / name); }
	static constexpr const char* kStale = " (when the game changed under the script, test_classes_route's "
	                                      "NewGameScript test writes a new one beside it)";
};
} // namespace

TEST_F(NewGamePlay, ExitsCleanlyWithNothingWrongInTheLog)
{
	EXPECT_EQ(run().status, 0) << run().log;
	std::string lower = run().log;
	std::transform(lower.begin(), lower.end(), lower.begin(),
	               [](unsigned char c) { return std::tolower(c); });
	for (const char* word :
	     {"error", "cannot", "could not", "not found", "fail", "missing", "leak", "not ready"})
		EXPECT_EQ(lower.find(word), std::string::npos) << word << " in\n" << run().log;
}

TEST_F(NewGamePlay, TheLevelEndsAndTheNextOneLoads)
{
	const std::size_t first = run().opened.find("levels/newScrapton/newScrapton.phy");
	ASSERT_NE(first, std::string::npos) << "the new game did not load newScrapton";
	EXPECT_NE(run().opened.find("levels/newScrapton2/newScrapton2.phy", first), std::string::npos)
	    << "newScrapton did not end and hand over to the next level" << kStale;
	EXPECT_FALSE(Shot("next-level.png").pixels.empty());
}

TEST_F(NewGamePlay, TheDogBitesHimAndHisWhipWinsHealthBack)
{
	// The HUD's figure: "100%" at the start, shorter after the bite, and
	// "100%" again once the whipped dog's health bonuses reached him.
	const int start = HealthFigureWidth(Shot("hud-start.png"));
	const int hit = HealthFigureWidth(Shot("hud-hit.png"));
	const int healed = HealthFigureWidth(Shot("hud-healed.png"));
	ASSERT_GT(start, 20) << "no health figure in the HUD";
	EXPECT_LT(hit, start - 5) << "the bite cost nothing" << kStale;
	EXPECT_NEAR(healed, start, 1) << "the whip won no health back" << kStale;
}

TEST_F(NewGamePlay, MidLevelPictureShowsThePlay)
{
	const RunPicture mid = Shot("newScrapton-mid.png");
	ASSERT_FALSE(mid.pixels.empty()) << "no mid-level screenshot";
	std::set<unsigned> colours;
	for (std::size_t i = 0; i < mid.pixels.size(); i += 3)
		colours.insert(unsigned(mid.pixels[i]) << 16 | unsigned(mid.pixels[i + 1]) << 8 | mid.pixels[i + 2]);
	EXPECT_GT(colours.size(), 200u) << "the picture is blank";
}
