#pragma once
// The running level's course: which level of the table it is and the values
// the table gives it, what the game carries over to the next level (a
// transfer's start, the race before the crow's duel), its actors and
// triggers, the race's and the escort's special actors, the sky's lightning,
// and the commands that move the level on (end it, a duel's rounds, the boss
// hint, a restart, the oxygen time on the HUD). One of the roles of
// IActorLevel.
#include "Game/LevelType.h"
#include "core/vector2d.h"

#include <vector>

class CActor;
class CTrigger;
class IOxygenTimer;
class Lightning;
struct LevelRules;

class ILevelCourse
{
public:
	virtual ~ILevelCourse() = default;

	// The level's index in the level table.
	virtual int GetLevelId() const = 0;
	// Its kind in the level table (a LEVEL_TYPE: platform, race, duel, fall,
	// no pause).
	virtual int GetLevelType() const = 0;
	// The players the game runs for (1 or 2), whether or not each has a hero.
	virtual int GetMaxPlayers() const = 0;
	// The level's own hit-point factor for the chosen difficulty; 0 when the
	// level table gives none.
	virtual float GetCurLevelDifficulty() const = 0;
	// Where a transfer leaves the hero to start the next level.
	virtual void SetStartPosition(const zov::core::vector2df& pos) = 0;
	// The start a transfer from another level left: true once, with it.
	virtual bool TakeStartPosition(zov::core::vector2df& out) = 0;
	// The level a lost race was run in, kept for the crow's duel after it.
	virtual int GetPreLevelId() const = 0;
	virtual void SetPreLevelId(int id) = 0;

	virtual const std::vector<CActor*>& GetAllActors() const = 0;
	virtual const std::vector<CActor*>& GetActiveActorList() = 0;
	virtual void ActivateActor(CActor* actor, bool force) = 0;
	// The level's triggers, in file order.
	virtual const std::vector<CTrigger*>& GetTriggers() const = 0;
	// The sky's lightning; null for a level without one.
	virtual Lightning* GetLightning() const = 0;
	// The race's object manager and rival racer; null outside a race.
	virtual CActor* GetSpaceObjectManager() const = 0;
	virtual CActor* GetRivalRacer() const = 0;
	// The escorted puppy (the last one built); null in a level without one.
	virtual CActor* GetEscortedPuppy() const = 0;
	// While the editor holds the level, nothing plays.
	virtual bool IsUpdateSuspended() const = 0;

	// Ends the level: at once with flyAwayParam -1, otherwise once the heroes
	// have flown away.
	virtual void EndLevel(int nextLevelId, int flyAwayParam, bool won) = 0;
	virtual bool IsEnded() const = 0;
	// The bungee duel's round, 0 to 2; the round ends, or is played again.
	virtual int GetRoundNumber() const = 0;
	virtual void EndRound() = 0;
	virtual void RequestRoundReset() = 0;
	// The boss trigger's call: the hint of the boss class, for the level's
	// actor of that class and id.
	virtual void StartHintDialog(int classId, int id) = 0;
	// The heroes are lost: the level starts again (from the last check point
	// with keepProgress).
	virtual void ResetLevel(bool keepProgress) = 0;
	// The first HUD shows the timer's oxygen time, or stops showing it.
	virtual void ShowOxygenTime(const IOxygenTimer* timer, bool shown) = 0;
	// The rules the level table gives the level (see LevelRules).
	virtual const LevelRules& GetLevelRules() const = 0;
};

// The level's kind; LEVEL_TYPE_NONE without a level.
inline int LevelTypeOf(const ILevelCourse* level)
{
	return level ? level->GetLevelType() : LEVEL_TYPE_NONE;
}

// The players the game runs for; one without a level.
inline int MaxPlayersOf(const ILevelCourse* level)
{
	return level ? level->GetMaxPlayers() : 1;
}
