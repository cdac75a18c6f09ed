// The rope duel played as CI plays it: headless on the fixed step, each of
// its recorded input scripts (data-src/levels/bungee/) fed through the shell's
// input path frame by frame. One script wins the three rounds and the duel
// hands over to "space_4"; in the other the hero keeps running into the right
// wall until his rope snaps, and the round is played again.
#include "DuelFighter.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "ScriptPlay.h"
#include "ScriptRecorder.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "Common/FadeInOut.h"
#include "Common/Math.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "GameState/GSLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
std::string ScriptPath(const std::string& name)
{
	return (std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "bungee" / name).string();
}

CBungeeWorm* DuelHero(GSLevel* level)
{
	return route::DuelFighter::Hero(level);
}

CFlox* Opponent(GSLevel* level)
{
	return route::DuelFighter::Opponent(level);
}

// How opaque the screen's fade covers it now (0 when it does not).
int FadeCover()
{
	CApplication* app = Root::msSingleton ? Root::msSingleton->GetApplication() : nullptr;
	return app && app->GetFade() ? app->GetFade()->getColor().getAlpha() : 0;
}

// With this variable set to a folder the won play is recorded there instead
// of replayed: the duel bot plays it and its keys become the new script.
const char* RecordFolder()
{
	return std::getenv("QM_RECORD_DUEL_SCRIPT");
}

int RecordWon(route::RouteGame& game, const std::function<bool(int)>& watch, std::string& failure)
{
	route::ScriptRecorder recorder;
	for (const char* note : {"The rope duel won in three rounds, played on the fixed 16 ms step from the",
	                         "level's start (build/Classes/quillmoth --headless --fixed-step --level",
	                         "bungee_01 --input THIS): a tap takes the help picture away; then the hero",
	                         "keeps to the opponent's middle side and dashes (Space) into it when level",
	                         "with it, so it flies into the nearer wall, where only a dashed throw costs",
	                         "it rope; after the third round's fall the duel hands over to \"space_4\".",
	                         "Recorded by DuelPlayThrough.ThreeWonRoundsLeadIntoSpace4 with",
	                         "QM_RECORD_DUEL_SCRIPT=FOLDER (the duel bot, DuelFighter.cpp)."})
		recorder.Note(note);
	game.Record(&recorder);
	route::DuelFighter bot;
	int frame = 0;
	for (; frame < 12000 && game.Running(failure); ++frame)
	{
		bot.Frame(game, frame);
		if (watch(frame))
			break;
	}
	game.Record(nullptr);
	std::filesystem::create_directories(RecordFolder());
	std::ofstream(std::filesystem::path(RecordFolder()) / "bungee_01.won.input") << recorder.Text();
	return frame;
}

// The game in a fresh run of the executable: the random numbers from their start.
route::RouteGame* FreshGame(route::RouteLevel& files, std::unique_ptr<route::RouteGame>& game)
{
	Math::SetSeed(0);
	game = std::make_unique<route::RouteGame>(files.GameDir(), "bungee_01");
	return game.get();
}
} // namespace

TEST(DuelPlayThrough, ThreeWonRoundsLeadIntoSpace4)
{
	route::RouteLevel files;
	std::unique_ptr<route::RouteGame> owner;
	route::RouteGame& game = *FreshGame(files, owner);
	std::string failure;
	std::vector<int> rounds;
	// The sky each round ends under: the far background's animation.
	std::vector<int> skies(3, -1);
	int floxFalls = 0;
	bool floxInWater = false;
	bool ended = false, won = false;
	int next = -1, lives = -1;
	const std::function<bool(int)> watch = [&](int)
	{
		GSLevel* level = game.Level();
		if (!level)
			return false;
		if (rounds.empty() || rounds.back() != level->GetRoundNumber())
			rounds.push_back(level->GetRoundNumber());
		if (const AnimObject2D* sky = level->GetFarBackground();
		    sky && level->GetRoundNumber() >= 0 && level->GetRoundNumber() < 3)
			skies[std::size_t(level->GetRoundNumber())] = sky->m_nAnim;
		if (const CFlox* flox = Opponent(level))
		{
			const bool inWater = flox->GetRopeMode() == -1;
			floxFalls += inWater && !floxInWater;
			floxInWater = inWater;
		}
		if (const CBungeeWorm* hero = DuelHero(level))
			lives = hero->GetLives();
		if (!level->IsEnded())
			return false;
		ended = true;
		won = level->IsWon();
		next = CCurrentLevel::m_nextLevelId;
		return true;
	};
	const int frames = RecordFolder()
	                       ? RecordWon(game, watch, failure)
	                       : route::PlayScript(game, ScriptPath("bungee_01.won.input"), 600, watch, failure);
	std::printf("bungee_01 won: ended %d after %d frames, rounds seen %zu, opponent falls %d, lives %d\n",
	            ended, frames, rounds.size(), floxFalls, lives);
	game.WriteEndScreenshot((std::filesystem::current_path() / "bungee_01-won-end.png").string());
	ASSERT_TRUE(failure.empty()) << failure;
	ASSERT_TRUE(ended);
	EXPECT_TRUE(won);
	EXPECT_EQ(next, CLevelTable::GetLevelIdxByName(L"space_4"));
	EXPECT_EQ(rounds, (std::vector<int>{0, 1, 2}));
	EXPECT_EQ(skies, (std::vector<int>{0, 1, 2})) << "each round under its own sky";
	EXPECT_EQ(floxFalls, 3);
}

TEST(DuelPlayThrough, AFallReplaysTheRound)
{
	route::RouteLevel files;
	std::unique_ptr<route::RouteGame> owner;
	route::RouteGame& game = *FreshGame(files, owner);
	std::string failure;
	int livesBefore = -1, livesAfter = -1, round = -1, floxHp = -1, floxMaxHp = -1;
	bool fell = false, replayed = false, ended = false;
	int snapped = -1;
	float x = 0.f, y = 0.f;
	int mode = -2;
	// The fall darkens the screen and the replay lights it, each step by step.
	int cover = -1, maxCover = 0, coverJump = 0;
	const int frames = route::PlayScript(
	    game, ScriptPath("bungee_01.fall.input"), 600,
	    [&](int frame)
	    {
		    const int now = FadeCover();
		    if (cover >= 0 && fell)
			    coverJump = std::max(coverJump, std::abs(now - cover));
		    cover = now;
		    maxCover = std::max(maxCover, now);
		    GSLevel* level = game.Level();
		    CBungeeWorm* hero = DuelHero(level);
		    if (!hero || !level->IsLoadingEnded())
			    return false;
		    ended = ended || level->IsEnded();
		    if (!fell)
		    {
			    livesBefore = hero->GetLives();
			    if (snapped < 0 && hero->RopeMode() == 8)
				    snapped = frame;
			    fell = hero->RopeMode() == -1;
			    return false;
		    }
		    if (hero->RopeMode() == -1)
			    return false;
		    // The hero is back on his rope.
		    replayed = true;
		    livesAfter = hero->GetLives();
		    round = level->GetRoundNumber();
		    x = hero->GetX();
		    y = hero->GetY();
		    mode = hero->RopeMode();
		    if (CFlox* flox = Opponent(level))
		    {
			    floxHp = flox->GetHP();
			    floxMaxHp = flox->GetMaxHP();
		    }
		    return true;
	    },
	    failure);
	std::printf("bungee_01 fall: rope snapped in frame %d, replayed %d after %d frames, lives %d -> %d, "
	            "fade reached %d in steps up to %d\n",
	            snapped, replayed, frames, livesBefore, livesAfter, maxCover, coverJump);
	game.WriteEndScreenshot((std::filesystem::current_path() / "bungee_01-fall-replay.png").string());
	ASSERT_TRUE(failure.empty()) << failure;
	ASSERT_TRUE(fell);
	ASSERT_TRUE(replayed);
	EXPECT_FALSE(ended);
	EXPECT_EQ(round, 0);
	EXPECT_EQ(livesAfter, livesBefore - 1);
	EXPECT_EQ(mode, 0);
	EXPECT_NEAR(x, 800.f, 1.f);
	EXPECT_NEAR(y, 350.f, 40.f);
	EXPECT_EQ(floxHp, floxMaxHp);
	EXPECT_GE(maxCover, 240);
	EXPECT_LE(coverJump, 32);
}

// The bot that watches the opponent wins the three rounds whatever the
// random numbers draw (the opponent's spins come from them), on every
// difficulty.
TEST(DuelPlayThrough, TheFighterWinsUnderAnyDraws)
{
	struct Case
	{
		uint64_t seed;
		int difficulty;
	};
	for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{7, 1}, Case{12345, 2}, Case{987654321, 3}})
	{
		route::RouteLevel files;
		Math::SetSeed(c.seed);
		route::RouteGame game(files.GameDir(), "bungee_01", c.difficulty);
		route::DuelFighter bot;
		std::string failure;
		bool ended = false, won = false, spinning = false;
		int frame = 0, lives = -1, spins = 0;
		for (; frame < 9000 && !ended && game.Running(failure); ++frame)
		{
			bot.Frame(game, frame);
			GSLevel* level = game.Level();
			if (const CBungeeWorm* hero = DuelHero(level))
				lives = hero->GetLives();
			if (const CFlox* flox = Opponent(level))
			{
				spins += flox->IsSpinning() && !spinning;
				spinning = flox->IsSpinning();
			}
			ended = level && level->IsEnded();
			won = ended && level->IsWon();
		}
		std::printf("seed %llu, difficulty %d: won %d after %d frames, opponent spins %d, lives %d\n",
		            static_cast<unsigned long long>(c.seed), c.difficulty, won, frame, spins, lives);
		EXPECT_TRUE(failure.empty()) << failure;
		EXPECT_TRUE(won) << "seed " << c.seed << ", difficulty " << c.difficulty;
	}
}
