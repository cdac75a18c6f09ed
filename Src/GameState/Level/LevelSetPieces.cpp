/*
 * Keeps one passed flag per declared set piece, plus a copy of the flags from the last check
 * point. Both flag lists run parallel to the pieces by index, so Declare must size them through
 * Restart before use.
 */
#include "GameState/Level/LevelSetPieces.h"

#include <algorithm>

void LevelSetPieces::Declare(const std::vector<LevelRules::SetPiece>& pieces)
{
	m_pieces = pieces;
	Restart();
}

void LevelSetPieces::Pass(SetPieceEvent event)
{
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
		if (m_pieces[i].event == event)
			m_passed[i] = true;
}

void LevelSetPieces::PassRegionsAt(float x, float y)
{
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
	{
		const LevelRules::SetPiece& p = m_pieces[i];
		// Pieces with an event are left to Pass; a region's edges count as inside.
		if (!p.event && x >= p.left && x <= p.right && y >= p.top && y <= p.bottom)
			m_passed[i] = true;
	}
}

bool LevelSetPieces::AllPassed() const
{
	return std::all_of(m_passed.begin(), m_passed.end(), [](bool passed) { return passed; });
}

std::vector<std::string> LevelSetPieces::Unpassed() const
{
	std::vector<std::string> names;
	for (std::size_t i = 0; i < m_pieces.size(); ++i)
		if (!m_passed[i])
			names.push_back(m_pieces[i].name);
	return names;
}

void LevelSetPieces::KeepAtCheckPoint()
{
	m_atCheckPoint = m_passed;
}

void LevelSetPieces::BackToCheckPoint()
{
	// If A was passed before the check point and B after it, A stays passed and B must be done
	// again.
	m_passed = m_atCheckPoint;
}

void LevelSetPieces::Restart()
{
	m_passed.assign(m_pieces.size(), false);
	m_atCheckPoint = m_passed;
}
