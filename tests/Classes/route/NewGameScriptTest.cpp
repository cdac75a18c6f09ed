// newScrapton from a new game, as a player starts it: the title tapped away,
// "new game" on the main menu, then the level played by its route to its end,
// the hero's fly-away and the next level's start. Every key and tap is
// written out as an input script for the executable; the game-run test plays
// the committed copy of it (tests/Classes/gamerun/newScrapton_new_game.txt).
// When the game changes so that the copy no longer plays through, this test
// run on its own (as ctest runs it: the executable's state is a fresh
// process's) writes the new one beside the test executable.
#include "AI/Hero/CWorm.h"
#include "Game/CCurrentLevel.h"
#include "GameState/GSLevel.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "ScriptRecorder.h"
#include "os/Randomizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{
// The title takes touches once its logo has run; the main menu's first row
// ("new game") lies at this point of the screen picture.
constexpr int kTitleTapFrame = 840;
constexpr int kNewGameTapFrame = 930;
constexpr int kNewGameX = 240, kNewGameY = 168;
constexpr int kTitleTapFrames = 4;
// The level's end, the fly-away and the next level's loading take less.
constexpr int kNewGameNextLevelFrames = 1500;
// The health figure of the HUD is photographed as play starts, once the
// dog's bite has taken its toll and once his whip has made the dog throw him
// health back; the game-run test reads the figure off the pictures.
class HudWitness
{
public:
	HudWitness(route::RouteGame& game, route::ScriptRecorder& script) : m_game(game), m_script(script) {}

	void operator()()
	{
		CWorm* hero = m_game.Hero();
		GSLevel* level = m_game.Level();
		if (!hero || !level || !level->IsLoadingEnded() || m_stage == Stage::Done)
			return;
		const bool settled = hero->GetHurtPending() == 0 && hero->GetHealPending() == 0;
		const bool full = hero->GetHP() == hero->GetMaxHP();
		if ((m_stage == Stage::Start && ++m_playFrames == kStartShotFrames) ||
		    (m_stage == Stage::Hit && settled && !full) || (m_stage == Stage::Healed && settled && full))
		{
			static const char* const kShots[] = {"hud-start.png", "hud-hit.png", "hud-healed.png"};
			static const char* const kWhen[] = {"before the dog", "after the dog's bite",
			                                    "after the whipped dog's health bonuses"};
			const int n = static_cast<int>(m_stage);
			m_game.Note(std::string("the HUD's health figure ") + kWhen[n]);
			m_script.ScreenshotAt(m_game.FramesRun() + 1, kShots[n]);
			m_stage = static_cast<Stage>(static_cast<int>(m_stage) + 1);
		}
	}
	bool AllTaken() const { return m_stage == Stage::Done; }

private:
	// Past the level's fade-in, before the dog.
	static constexpr int kStartShotFrames = 180;
	enum class Stage
	{
		Start,
		Hit,
		Healed,
		Done
	};
	route::RouteGame& m_game;
	route::ScriptRecorder& m_script;
	Stage m_stage = Stage::Start;
	int m_playFrames = 0;
};

void TapScreenPoint(route::RouteGame& game, int x, int y)
{
	for (int i = 0; i < kTitleTapFrames; ++i)
		game.Frame({}, true, x, y);
}

void RunIdleUntilFrame(route::RouteGame& game, int frame)
{
	while (game.FramesRun() < frame)
		game.Frame({});
}
} // namespace

TEST(NewGameScript, NewScraptonPlaysThroughFromTheTitle)
{
	// As the executable starts: the random sequence from its beginning.
	zov::os::Randomizer::reset();
	route::RouteLevel files;
	route::RouteDriver driver(route::ReadRoute(
	    (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "junkyard" / "newScrapton.tmx").string()));
	route::RouteGame game(files.GameDir(), "");
	route::ScriptRecorder script;
	game.Record(&script);
	script.Note("newScrapton from a new game on the fixed 16 ms step: the keys and taps the route");
	script.Note("driver pressed (test_classes_route, NewGameScript.*), one command a line at its frame.");
	script.Note("Keys: Left, Right, Up; Space jumps, X whips, C shoots.");
	script.ScreenshotAt("route point 14", "newScrapton-mid.png");
	HudWitness hud(game, script);
	game.AfterEachFrame(std::ref(hud));

	RunIdleUntilFrame(game, kTitleTapFrame);
	game.Note("the title: touch to go on");
	TapScreenPoint(game, 240, 160);
	RunIdleUntilFrame(game, kNewGameTapFrame);
	game.Note("the main menu: new game");
	TapScreenPoint(game, kNewGameX, kNewGameY);

	const route::RouteResult result = driver.Play(game);
	ASSERT_TRUE(result.failure.empty()) << result.Summary();
	ASSERT_TRUE(result.reachedEnd) << result.Summary();
	EXPECT_TRUE(hud.AllTaken()) << "the dog did not bite him, or his whip did not make it heal him";

	// He flies away by himself; the next level follows.
	game.Note("in the level end: the hero flies away, the next level loads");
	const int newScrapton = CCurrentLevel::GetCurLevelId();
	const int until = game.FramesRun() + kNewGameNextLevelFrames;
	while (game.FramesRun() < until &&
	       !(game.Level() && game.Level()->IsLoadingEnded() && CCurrentLevel::GetCurLevelId() != newScrapton))
		game.Frame({});
	ASSERT_NE(CCurrentLevel::GetCurLevelId(), newScrapton) << "the next level did not load";
	const int loaded = game.FramesRun();
	script.ScreenshotAt(loaded + 30, "next-level.png");
	RunIdleUntilFrame(game, loaded + 31);
	script.Quit(loaded + 31);

	const std::filesystem::path out = std::filesystem::current_path() / "newScrapton_new_game.txt";
	std::ofstream(out) << script.Text();
	std::printf("%s: %s; script written to %s\n", "newScrapton from the title", result.Summary().c_str(),
	            out.c_str());
}
