// The whole journey as a player makes it, from the title on the fixed 16 ms
// step, written as one chained input script for the executable (the game-run
// test plays the committed copy, tests/Classes/gamerun/journey.txt): a new
// game; in the first level every life lost and "yes" taken on the continue
// screen; then every level of the table in its order, each by its own route
// keys (its map's route layer), its committed input script (<level>.won.input
// beside its map) or, for a fight whose script was recorded from the level's
// own start, live by the fighting bot that recorded it; through the
// summaries; the second race lost on purpose and the crow beaten in its
// arena; the closing level's scene, watched to its end (its moments checked
// from the game's own state); the game's completion back to the main menu,
// and the credits from there.
//
// Run by hand with QM_RECORD_JOURNEY_SCRIPT set to a folder (in a process of
// its own, as the executable starts): the script is written there as
// journey.txt. Without the variable the test does nothing. Where a level
// cannot be chained, the script ends there and the test fails naming it.
#include "AI/Electronics/CBaxFinal.h"
#include "AI/Electronics/CBeauty.h"
#include "AI/Electronics/CBeautyStates.h"
#include "AI/Electronics/CRock.h"
#include "AI/Hero/CWorm.h"
#include "BotScript.h"
#include "CatFighter.h"
#include "ChickenFighter.h"
#include "CrowFight.h"
#include "DuelFighter.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/Hud/HudShared.h"
#include "GameState/Hud/UInterface.h"
#include "GutFighter.h"
#include "LabFighter.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "ScriptPlay.h"
#include "ScriptRecorder.h"
#include "os/Randomizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace journey_script
{
// As in the new game's own script: the title takes touches once its logo
// has run; "new game" is the main menu's first row.
constexpr int kTitleTapFrame = 840;
constexpr int kNewGameTapFrame = 930;
constexpr int kTapFrames = 4;
// A level's committed script counts its frames from the executable's start
// with --level: the level's loading ends at this frame there.
constexpr int kScriptPlayStart = 15;
// Frames a script may run past its last line until its level ends: a race
// won on easy waits for the slow rival to arrive.
constexpr int kAfterScript = 3000;
// A fight played live by its bot ends within this.
constexpr int kBotFrames = 24000;
// Longest wait from a level's end to the next level (fly-away, summary, loading).
constexpr int kBetweenLevels = 3000;
// The closing scene, credits and all, ends well within this.
constexpr int kFinaleFrames = 6000;
// A race idled through ends long before this.
constexpr int kRaceFrames = 9000;
// Holding Right into the first level's dangers loses every life within this.
constexpr int kLoseAllFrames = 8000;
// The continue screen's "yes" and the main menu's way to the credits, as
// points of the screen picture; the frames between the credits taps.
constexpr int kYesX = 323, kYesY = 152;
constexpr int kCreditsTapGap = 65;
struct ScreenPoint
{
	int x, y;
};
// The information page's lowest row is the credits (its middle row opens a
// link of the network).
constexpr ScreenPoint kToCredits[] = {{31, 290}, {302, 248}};

std::string Narrow(const wchar_t* wide)
{
	std::string s;
	for (; wide && *wide; ++wide)
		s += static_cast<char>(*wide);
	return s;
}

int StateId()
{
	GameState* state = GSManager::GetSingletonPtr()->GetCurrentState();
	return state ? state->GetStateId() : -1;
}

// The level's source file with this ending, empty when there is none.
fs::path LevelFile(const std::string& level, const std::string& ending)
{
	for (const auto& entry : fs::recursive_directory_iterator(fs::path(QM_DATA_SRC_DIR) / "levels"))
		if (entry.path().filename() == level + ending)
			return entry.path();
	return {};
}

// The fighting bot of a level whose committed script was recorded from its
// own start (another difficulty, another random sequence): the journey plays
// it live instead, a frame at a time. Empty for the other levels.
using BotFrame = std::function<void(route::RouteGame& game, int frame)>;

template <typename Fighter>
BotFrame Live()
{
	auto bot = std::make_shared<Fighter>();
	const route::BotScript::Bot keys = [bot](GSLevel& level, const CWorm& hero, int frame)
	{ return bot->Keys(level, hero, frame); };
	return [keys](route::RouteGame& game, int frame) { route::BotScript::Frame(game, keys, frame); };
}

BotFrame FightingBot(const std::string& level)
{
	// The duel's opponent draws random numbers; its hero hangs on a rope.
	if (level == "bungee_01")
	{
		auto bot = std::make_shared<route::DuelFighter>();
		return [bot](route::RouteGame& game, int frame) { bot->Frame(game, frame); };
	}
	if (level == "grimtabBoss")
		return Live<route::CatFighter>();
	if (level == "lab_01")
		return Live<route::LabFighter>();
	if (level == "lab_03")
		return Live<route::ChickenFighter>();
	if (level == "organ")
		return Live<route::GutFighter>();
	return {};
}

class Journey
{
public:
	Journey(route::RouteGame& game, route::ScriptRecorder& script) : m_game(game), m_script(script) {}

	// Plays the whole journey; false with the reason at the first step that fails.
	bool Play(std::string& why);
	const std::vector<std::string>& Steps() const { return m_steps; }

private:
	void Idle(int frames);
	void Tap(int x, int y);
	// Runs until the level `id` runs (not yet ended); false after `limit` frames.
	bool WaitForLevel(int id, int limit, std::string& why);
	bool LoseEveryLifeAndContinue(int id, std::string& why);
	bool PlayRoute(const std::string& name, const fs::path& map, std::string& why);
	bool PlayScript(const std::string& name, const fs::path& script, std::string& why);
	bool PlayBot(const std::string& name, const BotFrame& bot, std::string& why);
	bool LoseRace(int id, std::string& why);
	bool BeatCrow(std::string& why);
	bool WatchClosingScene(int id, std::string& why);
	bool CompleteAndCredits(std::string& why);
	void Step(const std::string& name, int from);

	route::RouteGame& m_game;
	route::ScriptRecorder& m_script;
	std::vector<std::string> m_steps;
};

void Journey::Idle(int frames)
{
	for (int i = 0; i < frames; ++i)
		m_game.Frame({});
}

void Journey::Tap(int x, int y)
{
	for (int i = 0; i < kTapFrames; ++i)
		m_game.Frame({}, true, x, y);
	m_game.Frame({});
}

void Journey::Step(const std::string& name, int from)
{
	m_steps.push_back(name + ": " + std::to_string(m_game.FramesRun() - from) + " frames");
	std::printf("journey: %s\n", m_steps.back().c_str());
}

bool Journey::WaitForLevel(int id, int limit, std::string& why)
{
	for (int i = 0; i < limit; ++i)
	{
		if (!m_game.Running(why))
			return false;
		GSLevel* level = m_game.Level();
		if (level && !level->IsEnded() && CCurrentLevel::GetCurLevelId() == id)
			return true;
		m_game.Frame({});
	}
	why = "level " + Narrow(CLevelTable::GetLevelName(id)) + " did not start within " +
	      std::to_string(limit) + " frames (game state " + std::to_string(StateId()) + ", level " +
	      std::to_string(CCurrentLevel::GetCurLevelId()) + ")";
	return false;
}

bool Journey::LoseEveryLifeAndContinue(int id, std::string& why)
{
	m_game.Note("every life lost: he runs right into the level's dangers until the continue screen");
	const int from = m_game.FramesRun();
	bool touching = false;
	for (int i = 0; StateId() != GS_CONTINUE; ++i)
	{
		if (!m_game.Running(why))
			return false;
		if (i >= kLoseAllFrames)
		{
			why = "the hero still had lives after " + std::to_string(kLoseAllFrames) + " frames";
			return false;
		}
		GSLevel* level = m_game.Level();
		const bool help = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
		touching = help && !touching;
		std::set<SDL_Keycode> keys;
		if (level && level->IsLoadingEnded() && !help)
			keys.insert(route::GameKey("Right"));
		m_game.Frame(keys, touching);
	}
	Idle(60);
	m_script.ScreenshotAt(m_game.FramesRun(), "journey-continue.png");
	m_game.Note("the continue screen: yes");
	Tap(kYesX, kYesY);
	Step("every life lost and continued", from);
	return WaitForLevel(id, kBetweenLevels, why);
}

bool Journey::PlayRoute(const std::string& name, const fs::path& map, std::string& why)
{
	route::RouteDriver driver(route::ReadRoute(map.string()));
	const route::RouteResult result = driver.Play(m_game);
	if (!result.failure.empty() || !result.reachedEnd)
	{
		why = name + " by its route: " + result.Summary();
		return false;
	}
	// He may stand in the level end, or fly off, before the level ends.
	for (int i = 0; m_game.Level() && !m_game.Level()->IsEnded(); ++i)
	{
		if (i > kBetweenLevels || !m_game.Running(why))
		{
			why = name + ": at its end, the level did not end " + why;
			return false;
		}
		m_game.Frame({});
	}
	return true;
}

bool Journey::PlayScript(const std::string& name, const fs::path& path, std::string& why)
{
	// Its frames count from the executable's start with --level, where the
	// level's loading ends (its help picture, if any, shown) at a set frame.
	for (int i = 0;; ++i)
	{
		GSLevel* level = m_game.Level();
		if (level &&
		    (level->IsLoadingEnded() || level->IsTutorialPictureShown() || level->IsHintDialogOpen()))
			break;
		if (i > route::RouteDriver::kStartFrames || !m_game.Running(why))
		{
			why = name + ": its loading did not end " + why;
			return false;
		}
		m_game.Frame({});
	}
	bool ended = false, won = false;
	route::PlayScript(
	    m_game, path.string(), kAfterScript,
	    [&](int)
	    {
		    GSLevel* level = m_game.Level();
		    ended = level && level->IsEnded();
		    won = ended && level->IsWon();
		    return ended;
	    },
	    why, kScriptPlayStart);
	if (!why.empty())
		return false;
	if (!won)
		why = name + " by its script: the level " + (ended ? "ended lost" : "did not end") + " (script " +
		      path.filename().string() + ")";
	return won;
}

bool Journey::PlayBot(const std::string& name, const BotFrame& bot, std::string& why)
{
	for (int frame = 0; frame < kBotFrames; ++frame)
	{
		if (!m_game.Running(why))
			return false;
		GSLevel* level = m_game.Level();
		if (level && level->IsEnded())
		{
			if (!level->IsWon())
				why = name + " by its bot: the level ended lost";
			return level->IsWon();
		}
		if (StateId() == GS_CONTINUE)
		{
			why = name + " by its bot: every life lost";
			return false;
		}
		bot(m_game, frame);
	}
	why = name + " by its bot: the level did not end within " + std::to_string(kBotFrames) + " frames";
	return false;
}

bool Journey::LoseRace(int id, std::string& why)
{
	m_game.Note("level " + Narrow(CLevelTable::GetLevelName(id)) + ": lost on purpose, nothing pressed");
	bool touching = false;
	for (int i = 0; i < kRaceFrames; ++i)
	{
		if (!m_game.Running(why))
			return false;
		GSLevel* level = m_game.Level();
		if (level && level->IsEnded())
		{
			if (CCurrentLevel::m_nextLevelId == CLevelTable::GetLevelIdxByName(L"gorvane"))
				return true;
			why = "the idle race did not lead to the crow (next level " +
			      std::to_string(CCurrentLevel::m_nextLevelId) + ")";
			return false;
		}
		touching = level && level->IsTutorialPictureShown() && !touching;
		m_game.Frame({}, touching);
	}
	why = "the idle race " + std::to_string(id) + " did not end";
	return false;
}

bool Journey::BeatCrow(std::string& why)
{
	const int from = m_game.FramesRun();
	if (!WaitForLevel(CLevelTable::GetLevelIdxByName(L"gorvane"), kBetweenLevels, why))
		return false;
	m_game.Note("level gorvane: the crow shot until stunned and whipped");
	if (route::FightCrow(m_game, why) < 0)
	{
		why = "gorvane: " + why;
		return false;
	}
	Step("gorvane", from);
	return true;
}

// The moments of the closing scene, as its actors and the level's interface
// show them.
struct ClosingScene
{
	bool kiss = false, cow = false, credits = false, rockFell = false, crownTaken = false;

	void Look(GSLevel& level)
	{
		for (CActor* a : level.GetAllActors())
		{
			if (auto* girl = dynamic_cast<CBeauty*>(a))
			{
				kiss = kiss || girl->m_pCurrentState == CBeautyKiss::GetSingletonPtr();
				cow = cow || girl->m_pCurrentState == CBeautyHurt::GetSingletonPtr();
			}
			if (auto* rock = dynamic_cast<CRock*>(a))
				rockFell = rockFell || rock->IsInWater();
			if (auto* bax = dynamic_cast<CBaxFinal*>(a))
				crownTaken = crownTaken || bax->HasGotCrown();
		}
		credits = credits || (level.GetHud(0) && level.GetHud(0)->Shared().IsShowingCredits());
	}
	// The first moment missing, or null when the scene played whole.
	const char* Missing() const
	{
		if (!kiss)
			return "the kiss";
		if (!cow)
			return "the cow";
		if (!credits)
			return "the credits";
		if (!rockFell)
			return "the rock's fall";
		if (!crownTaken)
			return "the crown taken";
		return nullptr;
	}
};

bool Journey::WatchClosingScene(int id, std::string& why)
{
	const int from = m_game.FramesRun();
	// The last fight's summary: the groovy picture lasts 5 s.
	for (int i = 0; StateId() != GS_SUMMARY; ++i)
	{
		if (i > kBetweenLevels || !m_game.Running(why))
		{
			why = "no summary after the last fight " + why;
			return false;
		}
		m_game.Frame({});
	}
	m_script.ScreenshotAt(m_game.FramesRun() + 200, "journey-groovy.png");
	if (!WaitForLevel(id, kBetweenLevels, why))
		return false;
	m_game.Note("level end: the closing scene plays by itself, nothing pressed");
	ClosingScene scene;
	bool kissShot = false, creditsShot = false;
	for (int i = 0; m_game.Level() && !m_game.Level()->IsEnded(); ++i)
	{
		if (i > kFinaleFrames || !m_game.Running(why))
		{
			why = "end: the closing scene did not end within " + std::to_string(kFinaleFrames) + " frames " +
			      why;
			return false;
		}
		scene.Look(*m_game.Level());
		if (scene.kiss && !kissShot)
		{
			m_script.ScreenshotAt(m_game.FramesRun() + 30, "journey-end-kiss.png");
			kissShot = true;
		}
		if (scene.credits && !creditsShot)
		{
			m_script.ScreenshotAt(m_game.FramesRun() + 120, "journey-end-credits.png");
			creditsShot = true;
		}
		m_game.Frame({});
	}
	if (const char* missing = scene.Missing())
	{
		why = std::string("end: the closing scene ended without ") + missing;
		return false;
	}
	Step("end", from);
	return true;
}

bool Journey::CompleteAndCredits(std::string& why)
{
	m_game.Note("the game complete: the summary's picture, then the main menu");
	int summaryFrom = -1;
	for (int i = 0; StateId() != GS_MAIN_MENU; ++i)
	{
		if (!m_game.Running(why))
			return false;
		if (i > kBetweenLevels)
		{
			why =
			    "the main menu did not follow the last level (game state " + std::to_string(StateId()) + ")";
			return false;
		}
		if (summaryFrom < 0 && StateId() == GS_SUMMARY)
		{
			summaryFrom = m_game.FramesRun();
			// The complete picture lasts 4 s.
			m_script.ScreenshotAt(summaryFrom + 120, "journey-complete.png");
		}
		m_game.Frame({});
	}
	if (summaryFrom < 0)
	{
		why = "the closing scene went to the main menu without the complete picture";
		return false;
	}
	Idle(90);
	m_script.ScreenshotAt(m_game.FramesRun(), "journey-main-menu.png");
	m_game.Note("the main menu: info, then the credits");
	for (const ScreenPoint& p : kToCredits)
	{
		Tap(p.x, p.y);
		Idle(kCreditsTapGap - kTapFrames - 1);
	}
	m_script.ScreenshotAt(m_game.FramesRun() + 60, "journey-credits.png");
	Idle(61);
	return true;
}

bool Journey::Play(std::string& why)
{
	Idle(kTitleTapFrame);
	m_game.Note("the title: touch to go on");
	Tap(240, 160);
	Idle(kNewGameTapFrame - m_game.FramesRun());
	m_game.Note("the main menu: new game");
	Tap(240, 168);

	const int first = CLevelTable::GetLevelIdxByName(L"newScrapton");
	// A new game plays on easy, where the rival beats an idle hero in every
	// race; the second is the one lost on purpose.
	const int lostRace = CLevelTable::GetLevelIdxByName(L"space_2");
	const int finale = CLevelTable::GetLevelIdxByName(L"end");
	for (int id = first; id < CLevelTable::m_totalLevelNumber && id != finale;)
	{
		const std::string name = Narrow(CLevelTable::GetLevelName(id));
		const int from = m_game.FramesRun();
		if (!WaitForLevel(id, kBetweenLevels, why))
			return false;
		if (id == first && !LoseEveryLifeAndContinue(id, why))
			return false;
		const fs::path script = LevelFile(name, ".won.input");
		const fs::path map = LevelFile(name, ".tmx");
		if (id == lostRace)
		{
			if (!LoseRace(id, why))
				return false;
			Step(name + " (lost)", from);
			if (!BeatCrow(why))
				return false;
		}
		else if (const BotFrame bot = FightingBot(name))
		{
			m_game.Note("level " + name + ": played live by its fighting bot");
			if (!PlayBot(name, bot, why))
				return false;
			Step(name, from);
		}
		else if (!script.empty())
		{
			m_game.Note("level " + name + ": by its script " + script.filename().string());
			if (!PlayScript(name, script, why))
				return false;
			Step(name, from);
		}
		else if (!map.empty())
		{
			m_game.Note("level " + name + ": by its route");
			if (!PlayRoute(name, map, why))
				return false;
			Step(name, from);
		}
		else
		{
			why = name + ": neither a route nor a script";
			return false;
		}
		// The level leaves its successor in the table; the duel's rounds are
		// one play (their bot) and hand over past the last round.
		const int next = CCurrentLevel::m_nextLevelId;
		if (next <= id && id != lostRace)
		{
			why = name + " ended with next level " + std::to_string(next);
			return false;
		}
		for (int inside = id + 1; inside < next; ++inside)
			m_game.Note("level " + Narrow(CLevelTable::GetLevelName(inside)) +
			            ": played within the one before");
		id = id == lostRace ? id + 1 : next;
	}
	if (finale < 0)
	{
		why = "the level table has no closing level";
		return false;
	}
	return WatchClosingScene(finale, why) && CompleteAndCredits(why);
}
} // namespace journey_script

TEST(JourneyScript, TheWholeJourneyFromTheTitle)
{
	const char* folder = std::getenv("QM_RECORD_JOURNEY_SCRIPT");
	if (!folder)
		GTEST_SKIP() << "set QM_RECORD_JOURNEY_SCRIPT to a folder to write the journey's script";
	// As the executable starts: the random sequence from its beginning.
	zov::os::Randomizer::reset();
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "");
	route::ScriptRecorder script;
	game.Record(&script);
	script.Note("The whole journey from the title on the fixed 16 ms step: the keys and taps");
	script.Note("test_classes_route's JourneyScript test pressed (QM_RECORD_JOURNEY_SCRIPT=FOLDER).");
	script.Note("Keys: Left, Right, Up; Space jumps, X whips, C shoots.");
	const auto start = std::chrono::steady_clock::now();
	journey_script::Journey journey(game, script);
	std::string why;
	const bool whole = journey.Play(why);
	if (whole)
		game.Note("the journey's end");
	script.Quit(game.FramesRun());
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

	fs::create_directories(folder);
	const fs::path out = fs::path(folder) / "journey.txt";
	std::ofstream(out) << script.Text();
	std::printf("journey: %d frames in %.0f s; script written to %s\n", game.FramesRun(), seconds,
	            out.c_str());
	EXPECT_TRUE(whole) << "the journey stops: " << why;
}
