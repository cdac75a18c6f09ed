#pragma once
class AnimObject2D;

// The bungee duel's rounds: the number of the round being played, a request
// to play it again from its start, and the round-end title shown for a
// moment when a round is won.
class LevelDuelRounds
{
public:
	// 0 to 2.
	int GetRoundNumber() const { return m_roundNumber; }
	void SetRoundNumber(int round) { m_roundNumber = round; }
	// The next round starts; its title shows.
	void EndRound();
	// The menu title of the level of the round now starting while the
	// round-end title is shown in the duel; null otherwise. The duel's
	// rounds are the table's levels from firstRoundLevel on (-1: no duel).
	const wchar_t* GetRoundTitle(int firstRoundLevel) const;
	// Counts the title's time down; it hides after 1.5 s.
	void UpdateTitle(int ms);
	// Moves the level's far background on by ms; in the duel it shows the
	// sky of the round being played, its animation of that number.
	void UpdateSky(AnimObject2D& sky, float ms) const;
	// The round is played again from its start (lives are counted then).
	void RequestRoundReset() { m_roundResetRequest = true; }
	bool IsRoundResetRequested() const { return m_roundResetRequest; }
	void ClearRoundResetRequest() { m_roundResetRequest = false; }

private:
	int m_roundNumber = 0;
	bool m_roundEnded = false;
	bool m_roundResetRequest = false;
	int m_roundEndTime = 0;
};
