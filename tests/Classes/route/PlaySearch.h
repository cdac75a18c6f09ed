#pragma once
// The careless players' search: one play of a level of the table by the
// careless player a seed draws (see CarelessPlayer.h), watched on every frame
// for what a level must never allow:
// - a win with a set piece the level declares not passed;
// - a win by a careless player within the level's budget (a race finished
//   ahead of the rival, a duel round won, a level or fight won); one who
//   first follows the level's committed play (its route or won input) wins
//   carelessly when he left half a minute of it or more to play blind;
// - the hero wholly outside the view for more than half a second while he
//   lives;
// - a death that begins with the hero out of the view (but below it, fallen:
//   that is the half second's), or a life lost with no death at all.
// A play is fully given by its level, difficulty and seed: a failing one,
// printed as a row, replays exactly from a fixed table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace route
{
class RouteGame;

struct SearchCase
{
	std::string level;
	// 0 easy .. 3 original.
	int difficulty = 1;
	std::uint32_t seed = 0;
};

struct SearchOutcome
{
	// What broke, empty when nothing did; the frame is counted from the
	// game's start (loading, the committed play and the careless play).
	std::string broken;
	int frame = 0;
	// The careless player, in words.
	std::string player;
	int framesRun = 0;
};

// The table's levels a careless player is sent into: every ready level but
// the closing scene, which plays itself. Empty with the reason in `error`
// when the table cannot be read.
std::vector<std::string> SearchLevels(std::string& error);

SearchOutcome PlaySearchCase(const SearchCase& c);

// The case as a row of the fixed table, with what broke as its comment.
std::string SearchRow(const SearchCase& c, const SearchOutcome& outcome);

// Runs frames with no key held until the level has loaded, its picture tapped away.
void LoadLevel(RouteGame& game);

// Plays the level's committed play (its won input, else its route) from the
// game's start until `until` answers true after a frame (counted from the
// game's start for a won input, from the first frame of play for a route) or
// the play ends; false when the level has none.
bool FollowCommittedPlay(RouteGame& game, const std::string& level,
                         const std::function<bool(int frame)>& until);

// "Easy" .. "Original"; and the number of "easy" .. "original" (-1 for another word).
const char* DifficultyName(int difficulty);
int DifficultyNumber(const std::string& name);
} // namespace route
