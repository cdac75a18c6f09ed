#include "PlaySearch.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateEnd.h"
#include "CarelessPlayer.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/GSLevel.h"
#include "InputScript.h"
#include "LevelTable.h"
#include "Route.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "ScriptPlay.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace route
{
namespace
{
// The level's type in the table: a race, the rope duel, the closing scene.
constexpr int kRaceType = 2;
constexpr int kDuelType = 3;
constexpr int kClosingType = 5;

// Half a second of frames on the fixed step.
constexpr int kOutOfViewFrames = 30;
// The committed play left to a careless player for his win to count: half a minute.
constexpr int kBlindPlay = 1800;
// Frames the level may take to load, its picture tapped away.
constexpr int kLoadFrames = 900;

struct SearchLevel
{
	PlayKind kind = PlayKind::Platform;
	// The committed play: the won input when the level has one, else its route.
	std::string wonInput;
	std::optional<Route> route;
	int committedFrames = 0;
	// Frames of careless play: no careless win may come sooner.
	int budget = 0;
};

const fs::path& SearchSources()
{
	static const fs::path sources(QM_DATA_SRC_DIR);
	return sources;
}

bool ReadSearchTable(levelc::LevelTable& table, std::string& error)
{
	return table.Load((SearchSources() / "scripts" / "level_config.lua").string(), error);
}

// The file beside the level's map in whichever world's folder it lies.
std::string SearchLevelFile(const std::string& name)
{
	for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SearchSources() / "levels"))
		if (entry.path().filename() == name)
			return entry.path().string();
	return {};
}

SearchLevel DescribeSearchLevel(const levelc::LevelEntry& entry)
{
	SearchLevel level;
	level.kind = entry.levelType == kRaceType   ? PlayKind::Race
	             : entry.levelType == kDuelType ? PlayKind::Duel
	                                            : PlayKind::Platform;
	level.wonInput = SearchLevelFile(entry.name + ".won.input");
	if (!level.wonInput.empty())
	{
		std::vector<shell::ScriptCommand> commands;
		std::string failure;
		if (shell::LoadInputScript(level.wonInput, commands, failure) && !commands.empty())
			level.committedFrames = commands.back().frame;
	}
	else if (const std::string map = SearchLevelFile(entry.name + ".tmx"); !map.empty())
	{
		try
		{
			level.route = ReadRoute(map);
			level.committedFrames = level.route->frames;
		}
		catch (const RouteError&)
		{
			// No route layer: no committed play to follow.
		}
	}
	if (level.kind == PlayKind::Race)
		level.budget = 9000; // the longest race lost, and its end
	else if (level.kind == PlayKind::Duel)
		level.budget = 4800; // well past a fought round on any difficulty
	else
		level.budget = level.committedFrames > 0 ? std::clamp(2 * level.committedFrames, 3600, 10000) : 7200;
	return level;
}

bool FollowSearchLevel(RouteGame& game, const SearchLevel& level, const std::function<bool(int frame)>& until)
{
	std::string why;
	if (!level.wonInput.empty())
		PlayScript(game, level.wonInput, 0, until, why);
	else if (level.route)
	{
		RouteDriver driver(*level.route);
		driver.StopWhen([&](int frame) { return frame > 0 && until(frame - 1); });
		driver.Play(game);
	}
	else
		return false;
	return true;
}

std::string SearchAt(float x, float y)
{
	return "x " + std::to_string(int(x)) + ", y " + std::to_string(int(y));
}

// Looks at the game after every frame for what the search must never see.
class SearchWatch
{
public:
	explicit SearchWatch(PlayKind kind) : m_kind(kind) {}

	void Look(RouteGame& game)
	{
		if (!m_broken.empty())
			return;
		GSLevel* level = game.Level();
		if (!level || m_left)
		{
			m_left = m_left || m_inLevel;
			return;
		}
		m_inLevel = true;
		if (!level->IsLoadingEnded())
			return;
		// The duel's rounds follow one another; any other level is left for
		// the next (a race lost for the crow's).
		const int id = CCurrentLevel::GetCurLevelId();
		if (m_levelId < 0)
			m_levelId = id;
		if (m_kind == PlayKind::Duel)
		{
			const int round = level->GetRoundNumber();
			if (m_round >= 0 && round > m_round && careless)
				Break(game, "a duel round won by the careless player");
			m_round = round;
		}
		else if (id != m_levelId)
		{
			m_left = true;
			return;
		}
		if (level->IsEnded())
		{
			const bool lostRace = m_kind == PlayKind::Race &&
			                      CCurrentLevel::m_nextLevelId == CLevelTable::GetLevelIdxByName(L"gorvane");
			if (!m_ended && level->IsWon() && !lostRace)
			{
				std::string left;
				for (const std::string& piece : level->GetWorld().SetPieces().Unpassed())
					left += (left.empty() ? "" : ", ") + piece;
				if (!left.empty())
					Break(game, "won with its set pieces not passed (" + left + ")");
			}
			if (!m_ended && level->IsWon() && !lostRace && careless && carelessWinCounts)
				Break(game, "won by the careless player");
			m_ended = true;
			return;
		}
		CWorm* hero = game.Hero();
		if (!hero)
			return;
		const int hp = hero->GetHP(), lives = hero->GetLives();
		const bool dying = hp <= 0 || level->IsDeathSequenceRunning();
		const bool leaving = hero->m_pCurrentState == CWormStateExit::GetSingletonPtr();
		const zov::core::rect<int> box = hero->GetActorColBoxInWorld();
		const zov::core::rect<float> view = level->GetCameraRect();
		const bool inView = float(box.LowerRightCorner.X) >= view.UpperLeftCorner.X &&
		                    float(box.UpperLeftCorner.X) <= view.LowerRightCorner.X &&
		                    float(box.LowerRightCorner.Y) >= view.UpperLeftCorner.Y &&
		                    float(box.UpperLeftCorner.Y) <= view.LowerRightCorner.Y;
		const bool below = float(box.UpperLeftCorner.Y) > view.LowerRightCorner.Y;
		const std::string where = SearchAt(hero->GetX(), hero->GetY()) + ", the view x " +
		                          std::to_string(int(view.UpperLeftCorner.X)) + "-" +
		                          std::to_string(int(view.LowerRightCorner.X)) + " y " +
		                          std::to_string(int(view.UpperLeftCorner.Y)) + "-" +
		                          std::to_string(int(view.LowerRightCorner.Y));
		// A hidden hero is where the game put him (carried, inside a ride).
		if (!dying && !leaving && hero->m_bVisible)
		{
			m_outOfView = inView ? 0 : m_outOfView + 1;
			if (m_outOfView > kOutOfViewFrames)
				Break(game, "the hero out of the view for half a second at " + where);
		}
		if (dying && !m_dying)
		{
			m_deathSeen = true;
			if (!inView && !below && hero->m_bVisible)
				Break(game, "the hero died out of the view at " + where);
		}
		m_dying = dying;
		if (m_lives >= 0 && lives < m_lives && !m_deathSeen)
			Break(game, "a life lost with no death at " + where);
		if (lives != m_lives)
			m_deathSeen = false;
		m_lives = lives;
	}

	void Break(RouteGame& game, const std::string& what)
	{
		if (!m_broken.empty())
			return;
		m_broken = what;
		m_frame = game.FramesRun();
	}

	const std::string& Broken() const { return m_broken; }
	int Frame() const { return m_frame; }
	// The level state has gone (a summary, the continue screen, the next level).
	bool Left() const { return m_left; }
	// The level has ended (its end may show for a few frames more).
	bool Ended() const { return m_ended; }
	// The careless part has begun: a win from here on is his, when it counts.
	bool careless = false;
	bool carelessWinCounts = true;

private:
	PlayKind m_kind;
	std::string m_broken;
	int m_frame = 0;
	bool m_inLevel = false, m_left = false, m_ended = false;
	int m_levelId = -1;
	int m_round = -1;
	int m_outOfView = 0;
	bool m_dying = false, m_deathSeen = false;
	int m_lives = -1;
};
} // namespace

std::vector<std::string> SearchLevels(std::string& error)
{
	levelc::LevelTable table;
	std::vector<std::string> names;
	if (!ReadSearchTable(table, error))
		return names;
	for (const levelc::LevelEntry& e : table.Entries())
		if (e.ready && e.levelType != kClosingType)
			names.push_back(e.name);
	return names;
}

void LoadLevel(RouteGame& game)
{
	std::string why;
	bool touching = false;
	for (int i = 0; i < kLoadFrames && game.Running(why) && !(game.Level() && game.Level()->IsLoadingEnded());
	     ++i)
	{
		touching = game.Level() && game.Level()->IsTutorialPictureShown() && !touching;
		game.Frame({}, touching);
	}
}

bool FollowCommittedPlay(RouteGame& game, const std::string& name,
                         const std::function<bool(int frame)>& until)
{
	levelc::LevelTable table;
	std::string error;
	const levelc::LevelEntry* entry = ReadSearchTable(table, error) ? table.Find(name) : nullptr;
	return entry && FollowSearchLevel(game, DescribeSearchLevel(*entry), until);
}

const char* DifficultyName(int difficulty)
{
	static const char* const kNames[] = {"Easy", "Normal", "Hard", "Original"};
	return difficulty >= 0 && difficulty < 4 ? kNames[difficulty] : "?";
}

SearchOutcome PlaySearchCase(const SearchCase& c)
{
	SearchOutcome out;
	levelc::LevelTable table;
	std::string error;
	const levelc::LevelEntry* entry = ReadSearchTable(table, error) ? table.Find(c.level) : nullptr;
	if (!entry)
	{
		out.broken = error.empty() ? "no level " + c.level + " in the table" : error;
		return out;
	}
	const SearchLevel level = DescribeSearchLevel(*entry);
	CarelessPlayer player(c.level, c.difficulty, c.seed, level.kind, level.committedFrames);
	out.player = player.Describe();

	RouteLevel files;
	RouteGame game(files.GameDir(), c.level, c.difficulty);
	// Set once the game has read its table, before the level loads: the crow
	// is fought as after the first race lost, its weakest.
	const int preLevel = CCurrentLevel::m_preLevelId;
	if (c.level == "gorvane")
		CCurrentLevel::m_preLevelId = CLevelTable::GetLevelIdxByName(L"space_1");
	SearchWatch watch(level.kind);
	game.AfterEachFrame([&] { watch.Look(game); });
	std::string why;

	if (player.FollowTo() > 0)
		FollowSearchLevel(game, level,
		                  [&](int frame)
		                  { return frame + 1 >= player.FollowTo() || !watch.Broken().empty(); });
	else
		LoadLevel(game);

	watch.careless = true;
	// Following the committed play far enough, what is left may be a walk
	// to the end: his win counts when he played half a minute of it blind.
	watch.carelessWinCounts =
	    player.FollowTo() == 0 || level.committedFrames - player.FollowTo() >= kBlindPlay;
	bool touching = false;
	for (int frame = 0; frame < level.budget && watch.Broken().empty() && !watch.Left() && !watch.Ended();
	     ++frame)
	{
		if (!game.Running(why))
		{
			watch.Break(game, "the game stopped: " + why);
			break;
		}
		GSLevel* running = game.Level();
		const bool help = running && (running->IsTutorialPictureShown() || running->IsHintDialogOpen());
		touching = help && !touching;
		std::set<SDL_Keycode> keys = player.Keys(frame);
		if (help || !running || !running->IsLoadingEnded())
			keys.clear();
		game.Frame(keys, touching);
	}
	game.AfterEachFrame({});
	CCurrentLevel::m_preLevelId = preLevel;
	out.broken = watch.Broken();
	out.frame = watch.Frame();
	out.framesRun = game.FramesRun();
	return out;
}

int DifficultyNumber(const std::string& name)
{
	for (int d = 0; d < 4; ++d)
		if (std::equal(name.begin(), name.end(), DifficultyName(d),
		               DifficultyName(d) + std::strlen(DifficultyName(d)),
		               [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
			return d;
	return -1;
}

std::string SearchRow(const SearchCase& c, const SearchOutcome& outcome)
{
	std::ostringstream row;
	std::string difficulty = DifficultyName(c.difficulty);
	difficulty[0] = char(std::tolower(difficulty[0]));
	row << "{\"" << c.level << "\", \"" << difficulty << "\", " << c.seed << "}, // " << outcome.broken
	    << " at frame " << outcome.frame << "; " << outcome.player;
	return row.str();
}
} // namespace route
