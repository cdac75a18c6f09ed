#pragma once
// The running level's record of its set pieces (its rules' set_pieces):
// which are passed, and which were passed when the last check point was
// taken, so a restart from it keeps those and forgets the ones done after.
#include "AI/Framework/LevelRules.h"

#include <string>
#include <vector>

class LevelSetPieces
{
public:
	// The level's pieces, none passed, no check point kept.
	void Declare(const std::vector<LevelRules::SetPiece>& pieces);
	void Pass(SetPieceEvent event);
	// A hero in play stands at (x, y): every region holding it is passed.
	void PassRegionsAt(float x, float y);
	// True for a level that declares none.
	bool AllPassed() const;
	// The names of the pieces not passed yet, in the order declared.
	std::vector<std::string> Unpassed() const;
	void KeepAtCheckPoint();
	// Back to what was passed when the check point was taken (none without one).
	void BackToCheckPoint();
	// None passed, no check point kept: the level starts over.
	void Restart();

private:
	std::vector<LevelRules::SetPiece> m_pieces;
	std::vector<bool> m_passed;
	std::vector<bool> m_atCheckPoint;
};
