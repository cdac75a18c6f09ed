#pragma once
// What a level's entry in the level table says about its own play (its
// `rules`): the effect pools it loads, its tutorial picture, the duel round
// it starts, and the few rules its heroes and actors follow there. A level
// whose entry names no rule plays by the defaults below.
#include <optional>
#include <string>
#include <vector>

// What an actor reports to the level as a set piece done (see
// LevelRules::SetPiece); the level table names them as LevelRules.cpp does.
enum class SetPieceEvent : int
{
	PodRide,      // the glass submarine brought its crew to its exit
	RatRide,      // the big rat took a rider on its back
	MaggotBeaten, // the maggot is beaten
	BossBeaten,   // the level's last boss is beaten
};

struct LevelRules
{
	// Effect pools (CEffect types) the level loads beyond those every level
	// loads, in load order.
	std::vector<int> effectPools;
	// Entering the level starts its world's achievements afresh.
	bool worldStart = false;
	// The help page shown as the level's tutorial picture; -1 none.
	int tutorialPage = -1;
	// The rope duel's round the level starts (0 to 2); -1 outside the duel.
	int duelRound = -1;
	// The level the duel goes on to after its last round; empty: none named.
	std::wstring afterDuel;
	// The space race's number (from 1): its sky picture and the crow's hit
	// points after losing it; 0 outside a race.
	int race = 0;
	// The level area's first corner is the scenery's extent times this.
	float areaScale = 16.f / 7.f;
	// The level area's top edge (world y), above the scenery's extent where
	// the view must show sky over it; none: the extent's.
	std::optional<float> areaTop;
	// While a hit throws a lone hero, until he stands again, his feet stay at
	// least this far below the view's top and above its foot: the view rises
	// and falls with him at once where he would pass them; none: it follows
	// at its own pace.
	std::optional<float> headRoom;
	std::optional<float> footRoom;
	// A hurt hero above this height may jump at once; none: never.
	std::optional<float> hurtJumpAboveY;
	// A hero bumping into a ceiling honks.
	bool ceilingBumpHonks = false;
	// The organ wheels' course in the level's own map coordinates: the ramp
	// point that throws a wheel off and the speed it throws it at, the point
	// that lifts one, the line under which one is removed, and the box in
	// which the camera's centre drops none. Each value the level leaves out
	// keeps the wheel's own.
	struct WheelCourse
	{
		std::optional<float> throwX, throwY, throwVX, throwVY;
		std::optional<float> liftX, liftY;
		std::optional<float> vanishBelowY;
		std::optional<float> quietLeft, quietTop, quietRight, quietBottom;
	} wheel;

	// A ride, switch, boss or climb the level is made of: its exits open only
	// once every one is passed. An event's piece is passed when an actor
	// reports the event; a region's when a hero in play stands inside it
	// (map coordinates, edges included).
	struct SetPiece
	{
		// The event's name, or the level's own name for a region.
		std::string name;
		std::optional<SetPieceEvent> event;
		float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
	};
	std::vector<SetPiece> setPieces;

	// Level `index`'s (from 0) rules from the running script's level table.
	// False, with `error` naming the level, the key and the fault, for a key
	// the game does not know or a value it refuses; `out` keeps the defaults
	// then. Without a script or an entry there are no rules.
	static bool ReadFromScript(int index, LevelRules& out, std::string& error);
};
