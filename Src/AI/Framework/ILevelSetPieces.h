#pragma once
// The running level's set pieces (its rules' set_pieces, see LevelRules): the
// rides, switches, bosses and climbs its exits wait for. The level state and
// the test world keep them; an actor or trigger reaches them through its
// level.
#include "AI/Framework/LevelRules.h"

class ILevelCourse;

class ILevelSetPieces
{
public:
	virtual ~ILevelSetPieces() = default;

	// An actor reports one of the level's set pieces done; an event the level
	// does not declare is nothing to it.
	virtual void PassSetPiece(SetPieceEvent event) = 0;
	// Every set piece the level declares is passed (so for a level that
	// declares none): only then do its exits open.
	virtual bool AreSetPiecesPassed() const = 0;
	// A check point is taken: a restart from it keeps what is passed by now.
	virtual void KeepSetPiecesAtCheckPoint() = 0;

	// The set pieces of the level; null for a level that keeps none (a
	// test's bare level), whose exits stand open.
	static ILevelSetPieces* Of(ILevelCourse* level);
	// Reports the event to the level's set pieces, if it keeps any.
	static void Pass(ILevelCourse* level, SetPieceEvent event)
	{
		if (ILevelSetPieces* pieces = Of(level))
			pieces->PassSetPiece(event);
	}
	// A check point is taken: the level keeps what is passed by now, if it
	// keeps any set pieces.
	static void KeepAtCheckPoint(ILevelCourse* level)
	{
		if (ILevelSetPieces* pieces = Of(level))
			pieces->KeepSetPiecesAtCheckPoint();
	}
	// The level's exits are open: every set piece it keeps is passed.
	static bool ExitsOpen(ILevelCourse* level)
	{
		const ILevelSetPieces* pieces = Of(level);
		return !pieces || pieces->AreSetPiecesPassed();
	}
};
