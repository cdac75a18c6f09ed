// The whole journey in the real executable, headless on the fixed 16 ms step,
// from its title with the committed chained script journey.txt (written by
// test_classes_route's JourneyScript test): a new game, every life of the
// first level lost and continued, every level of the table in its order, the
// second race lost and the crow beaten, the closing level's scene, the game's
// completion and the credits.
// The files it opened give the order of the levels; game.sav is read with the
// game's own reader, as the journey left it and as each save left it (the
// run keeps a trail of its saves). A second run on the same save folder reads the saves
// back and leaves them as they were.
#include "Game/Save/SaveData.h"
#include "Game/Save/SaveGameCodec.h"
#include "RunFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace journey_run
{
const fs::path kJourneyDir = fs::path(QM_WALK_DIR).parent_path() / "journey-run";
const fs::path kJourneyScript = fs::path(QM_GAMERUN_SOURCE_DIR) / "journey.txt";
constexpr const char* kJourneyStale = " (when a level changed, the script is written again: see the README's "
                                      "journey paragraph)";

using gamerun::ReadRunFile;

struct Level
{
	std::string name;
	bool main = false; // not a sub-level ("@")
};

// The level table's entries in their order, read from its source.
std::vector<Level> LevelTable()
{
	std::vector<Level> levels;
	std::istringstream in(ReadRunFile(fs::path(QM_DATA_SRC_DIR) / "scripts" / "level_config.lua"));
	const std::regex entry(R"re(^\s*level\("(@?)([A-Za-z0-9_]+)")re");
	std::string line;
	std::smatch m;
	while (std::getline(in, line))
		if (std::regex_search(line, m, entry))
			levels.push_back({m[2].str(), m[1].str().empty()});
	return levels;
}

// What the chained script plays, from its notes: the levels in the order it
// enters them ("# level NAME: ...", not those played within the one before)
// and whether it reaches the journey's end.
struct Chain
{
	std::vector<std::string> levels;
	bool whole = false;
};

Chain ReadChain(const std::string& script)
{
	Chain chain;
	std::istringstream in(script);
	const std::regex note(R"re(^# level ([A-Za-z0-9_]+): (.*)$)re");
	std::string line;
	std::smatch m;
	while (std::getline(in, line))
		if (std::regex_search(line, m, note) && m[2].str().find("played within") == std::string::npos)
			chain.levels.push_back(m[1].str());
		else if (line == "# the journey's end")
			chain.whole = true;
	return chain;
}

struct Run
{
	int status = -1;
	double seconds = 0.;
	std::string log, opened;
};

Run RunGame(const fs::path& dir, const fs::path& script)
{
	Run run;
	const auto start = std::chrono::steady_clock::now();
	const std::string command = "cd '" + dir.string() + "' && ALSOFT_DRIVERS=null QUILLMOTH_SAVE_DIR='" +
	                            (kJourneyDir / "saves").string() + "' ZOV_OPEN_LOG='" +
	                            (dir / "opened.txt").string() +
	                            "' '" QUILLMOTH_EXE "' --headless --fixed-step --input '" + script.string() +
	                            "' >'" + (dir / "log.txt").string() + "' 2>&1";
	const int raw = std::system(command.c_str());
	run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
	run.log = ReadRunFile(dir / "log.txt");
	run.opened = ReadRunFile(dir / "opened.txt");
	return run;
}

struct JourneyRun
{
	bool ran = false;
	Chain chain;
	Run journey, again;
	int frames = 0;
	std::string gameSav, optionSav;           // after the journey
	std::string gameSavAgain, optionSavAgain; // after the second run
};
JourneyRun g_run;

int LastFrame(const std::string& script)
{
	std::istringstream in(script);
	std::string line;
	int last = 0;
	while (std::getline(in, line))
		if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
			last = std::max(last, std::stoi(line));
	return last;
}

void RunJourney()
{
	g_run.ran = true;
	std::error_code ignored;
	fs::remove_all(kJourneyDir, ignored);
	fs::create_directories(kJourneyDir / "saves");
	fs::create_directories(kJourneyDir / "again");
	g_run.frames = LastFrame(ReadRunFile(kJourneyScript));
	g_run.chain = ReadChain(ReadRunFile(kJourneyScript));
	setenv("QUILLMOTH_SAVE_HISTORY", (kJourneyDir / "trail").c_str(), 1);
	g_run.journey = RunGame(kJourneyDir, kJourneyScript);
	unsetenv("QUILLMOTH_SAVE_HISTORY");
	std::printf("journey: %d frames in %.0f s of wall time\n", g_run.frames, g_run.journey.seconds);
	g_run.gameSav = ReadRunFile(kJourneyDir / "saves" / "game.sav");
	g_run.optionSav = ReadRunFile(kJourneyDir / "saves" / "option.sav");
	// Again from the title to the main menu on the same saves, and out.
	std::ofstream(kJourneyDir / "again.txt") << "840 touch down 240 160\n844 touch up 240 160\n1000 quit\n";
	g_run.again = RunGame(kJourneyDir / "again", kJourneyDir / "again.txt");
	g_run.gameSavAgain = ReadRunFile(kJourneyDir / "saves" / "game.sav");
	g_run.optionSavAgain = ReadRunFile(kJourneyDir / "saves" / "option.sav");
}

// The levels whose files were loaded, in order, each once however often it
// loaded in a row (the duel's rounds share one level's files). The start-up
// check of the data folder reads every file once in name order first: the
// loads follow where that order ends.
std::vector<std::string> LevelsEntered(const std::string& opened)
{
	std::vector<std::string> lines;
	std::istringstream in(opened);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	std::size_t i = 0;
	while (i < lines.size() && lines[i].find("/levels/") == std::string::npos)
		++i;
	while (i + 1 < lines.size() && lines[i + 1] > lines[i])
		++i;
	std::vector<std::string> levels;
	const std::regex phy(R"(/levels/([A-Za-z0-9_]+)/[A-Za-z0-9_]+\.phy$)");
	std::smatch m;
	for (++i; i < lines.size(); ++i)
		if (std::regex_search(lines[i], m, phy) && (levels.empty() || levels.back() != m[1].str()))
			levels.push_back(m[1].str());
	return levels;
}

SAVEDATA DecodeSave(const std::string& bytes, int mainLevels, int levels, bool& ok)
{
	SAVEDATA save;
	save.bestScores.assign(std::size_t(mainLevels), 0);
	save.oneUpsCollected.assign(std::size_t(mainLevels), 0);
	save.oneUpsAvailable.assign(std::size_t(mainLevels), 0);
	save.bestTimes.assign(std::size_t(levels), 0);
	save.lastTimes.assign(std::size_t(levels), 0);
	ok = SaveGameCodec::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), mainLevels,
	                           save);
	return save;
}

class JourneyRunTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		if (!g_run.ran)
			RunJourney();
	}
};

void ExpectCleanLog(const Run& run)
{
	EXPECT_EQ(run.status, 0) << run.log;
	std::string lower = run.log;
	std::transform(lower.begin(), lower.end(), lower.begin(),
	               [](unsigned char c) { return std::tolower(c); });
	for (const char* word :
	     {"error", "cannot", "could not", "not found", "fail", "missing", "leak", "not ready"})
		EXPECT_EQ(lower.find(word), std::string::npos) << word << " in\n" << run.log;
}
} // namespace journey_run

using namespace journey_run;

TEST_F(JourneyRunTest, BothRunsExitCleanlyWithNothingWrongInTheLog)
{
	ExpectCleanLog(g_run.journey);
	ExpectCleanLog(g_run.again);
}

// The levels of the table from the first, in order, as the script chains
// them; each entered after the one before ended won; the second race lost
// into the crow's arena, which hands on to the level after that race; the
// closing level last, after the last fight. A script that stops short names
// the level it could not chain: it must still be the next one of the table.
TEST_F(JourneyRunTest, EveryLevelIsEnteredInTableOrderAndWon)
{
	std::vector<std::string> table;
	for (const Level& level : LevelTable())
	{
		// The duel's rounds load the first round's files.
		const bool laterRound = level.name.starts_with("bungee_0") && level.name != "bungee_01";
		if (level.name == "gorvane" || laterRound)
			continue;
		table.push_back(level.name);
		if (level.name == "space_2")
			table.push_back("gorvane");
	}
	const std::vector<std::string>& chained = g_run.chain.levels;
	ASSERT_FALSE(chained.empty()) << "the script names no level";
	if (g_run.chain.whole)
		EXPECT_EQ(chained, table);
	else
	{
		ASSERT_LE(chained.size(), table.size());
		EXPECT_EQ(chained, std::vector<std::string>(table.begin(), table.begin() + long(chained.size())));
		std::printf("journey: the script stops at %s\n", chained.back().c_str());
	}
	EXPECT_EQ(LevelsEntered(g_run.journey.opened), chained) << kJourneyStale;
}

// Winning the last fight shows the groovy picture and leads to the closing
// level; its scene (the kiss, the credits) ends the game: the complete
// picture, then the main menu, from which the credits are opened.
TEST_F(JourneyRunTest, TheGameCompletesIntoTheMainMenuAndTheCredits)
{
	gamerun::RunImage continued;
	EXPECT_TRUE(gamerun::ReadRunImage(kJourneyDir / "journey-continue.png", continued))
	    << "the continue screen was not reached";
	if (!g_run.chain.whole)
		GTEST_SKIP() << "the script stops at " << g_run.chain.levels.back();
	const std::string& opened = g_run.journey.opened;
	const std::size_t fight = opened.rfind("/levels/thorn_02/");
	ASSERT_NE(fight, std::string::npos) << kJourneyStale;
	const std::size_t groovy = opened.find("groovy.celpack", fight);
	const std::size_t finale = opened.find("/levels/end/", fight);
	ASSERT_NE(finale, std::string::npos)
	    << "the closing level did not follow the last fight" << kJourneyStale;
	EXPECT_LT(groovy, finale) << "no groovy picture between the last fight and the closing level";
	// The closing level's own interface loads the picture too; the summary
	// loads it again after the level's last file.
	const std::size_t complete = opened.rfind("complete.celpack");
	EXPECT_TRUE(complete != std::string::npos && complete > opened.rfind("/levels/end/"))
	    << "no complete picture after the closing level" << kJourneyStale;
	std::vector<gamerun::RunImage> shots(6);
	const char* names[] = {"journey-groovy.png",   "journey-end-kiss.png",  "journey-end-credits.png",
	                       "journey-complete.png", "journey-main-menu.png", "journey-credits.png"};
	for (std::size_t i = 0; i < shots.size(); ++i)
		ASSERT_TRUE(gamerun::ReadRunImage(kJourneyDir / names[i], shots[i])) << names[i];
	for (std::size_t i = 1; i < shots.size(); ++i)
		EXPECT_NE(shots[i].pixels, shots[i - 1].pixels)
		    << names[i] << " shows what " << names[i - 1] << " did";
}

// Where the journey stands in the level table: each level's main level and
// the main levels the script finishes (those followed by a level of the
// next, or all played ones when it is whole).
struct Progress
{
	std::vector<Level> table;
	int levels = 0, mainLevels = 0;
	std::vector<int> mainOf;
	int finished = -1;
};

Progress JourneyProgress()
{
	Progress p;
	p.table = LevelTable();
	p.levels = int(p.table.size());
	p.mainLevels = int(std::count_if(p.table.begin(), p.table.end(), [](const Level& l) { return l.main; }));
	int main = -1;
	for (const Level& level : p.table)
	{
		main += level.main ? 1 : 0;
		p.mainOf.push_back(std::max(main, 0));
	}
	// The closing level records nothing: the save keeps what the last fight left.
	int reached = -1;
	for (const std::string& name : g_run.chain.levels)
		for (std::size_t i = 0; i < p.table.size(); ++i)
			if (p.table[i].name == name && name != "gorvane" && name != "end")
				reached = std::max(reached, p.mainOf[i]);
	p.finished = g_run.chain.whole ? reached : reached - 1;
	return p;
}

// A finished main level's record holds its time and its score (kills,
// pickups and the time bonus).
void ExpectRecorded(const SAVEDATA& save, int m)
{
	EXPECT_GT(save.bestTimes[std::size_t(m)], 0) << kJourneyStale;
	EXPECT_GT(save.bestScores[std::size_t(m)], 0) << kJourneyStale;
}

// game.sav after the whole journey: every main level finished has its best
// time and score, the progress stands at the end of the table, and the
// second run read it and left it as it was.
TEST_F(JourneyRunTest, TheSavesRecordEveryLevelAndReadBackAsWritten)
{
	const Progress p = JourneyProgress();
	const int mainLevels = p.mainLevels, levels = p.levels, finished = p.finished;
	bool ok = false;
	const SAVEDATA save = DecodeSave(g_run.gameSav, mainLevels, levels, ok);
	ASSERT_TRUE(ok) << "game.sav cannot be read (" << g_run.gameSav.size() << " bytes)";
	EXPECT_EQ(save.difficulty, 0) << "a new game plays on easy";
	int highest = 0;
	for (int m = 0; m < mainLevels; ++m)
	{
		SCOPED_TRACE("main level " + std::to_string(m));
		if (m <= finished)
		{
			ExpectRecorded(save, m);
			// Unlocks stop three short of the last main level.
			if (m + 1 < mainLevels - 3)
				highest = m + 1;
		}
		else
		{
			EXPECT_EQ(save.bestTimes[std::size_t(m)], 0);
			EXPECT_EQ(save.bestScores[std::size_t(m)], 0);
		}
	}
	EXPECT_EQ(save.highestMainLevel, highest);
	// Only the main level finished last holds its time.
	for (int m = 0; m < mainLevels; ++m)
		EXPECT_EQ(save.lastTimes[std::size_t(m)] != 0, m == finished) << "main level " << m;

	EXPECT_FALSE(g_run.optionSav.empty());
	for (const char* file : {"game.sav", "option.sav"})
		EXPECT_NE(g_run.again.opened.find(std::string("/saves/") + file), std::string::npos)
		    << file << " was not read by the second run";
	bool againOk = false;
	const SAVEDATA again = DecodeSave(g_run.gameSavAgain, mainLevels, levels, againOk);
	ASSERT_TRUE(againOk);
	EXPECT_EQ(again.bestTimes, save.bestTimes);
	EXPECT_EQ(again.bestScores, save.bestScores);
	EXPECT_EQ(again.highestMainLevel, save.highestMainLevel);
	EXPECT_EQ(g_run.gameSavAgain, g_run.gameSav);
	EXPECT_EQ(g_run.optionSavAgain, g_run.optionSav);
}

// game.sav as each level left it (the run's trail of saves, in the order
// written): the main levels are recorded one at a time in table order, each
// with its time and score by the save at its end, and nothing recorded or
// unlocked is lost by a later save.
TEST_F(JourneyRunTest, EachMainLevelIsSavedAsItEnds)
{
	const Progress p = JourneyProgress();
	std::vector<fs::path> copies;
	std::error_code error;
	for (fs::directory_iterator it(kJourneyDir / "trail", error), end; !error && it != end;
	     it.increment(error))
		if (it->path().filename().string().ends_with("-game.sav"))
			copies.push_back(it->path());
	std::sort(copies.begin(), copies.end());
	ASSERT_FALSE(copies.empty()) << "the journey wrote no game.sav";
	std::vector<int> recorded;
	SAVEDATA before;
	before.bestTimes.assign(std::size_t(p.levels), 0);
	for (const fs::path& copy : copies)
	{
		SCOPED_TRACE(copy.filename().string());
		const std::string bytes = ReadRunFile(copy);
		if (bytes == std::string(1, '\0'))
			continue; // no game in progress yet
		bool ok = false;
		const SAVEDATA save = DecodeSave(bytes, p.mainLevels, p.levels, ok);
		ASSERT_TRUE(ok);
		EXPECT_GE(save.highestMainLevel, before.highestMainLevel);
		int added = 0;
		for (int m = 0; m < p.mainLevels; ++m)
			if (before.bestTimes[std::size_t(m)] != 0)
				EXPECT_NE(save.bestTimes[std::size_t(m)], 0) << "main level " << m << " lost";
			else if (save.bestTimes[std::size_t(m)] != 0)
			{
				++added;
				recorded.push_back(m);
				ExpectRecorded(save, m);
			}
		EXPECT_LE(added, 1) << "main levels recorded together, not each at its end";
		before = save;
	}
	std::vector<int> inOrder(std::size_t(std::max(p.finished + 1, 0)));
	std::iota(inOrder.begin(), inOrder.end(), 0);
	EXPECT_EQ(recorded, inOrder) << kJourneyStale;
}
