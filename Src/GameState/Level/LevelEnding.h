#pragma once
// How the running level ends: at once, or once every steered hero has flown
// away (each frame until then tells the heroes still standing to leave), and
// whether it was won. The level's time for the record runs until it ends;
// the main level's record sums its sub-levels, while this level's own time
// counts only the frames played in it.
class LevelActorWorld;

class LevelEnding
{
public:
	// flyAwayParam -1 ends the level at once; any other value is handed to
	// the heroes with the notice to leave.
	void End(int nextLevelId, int flyAwayParam, bool won);
	// The start of every frame of play, ended or not.
	void StartFrame(int ms, LevelActorWorld& world);
	bool IsEnded() const { return m_ended; }
	bool IsWon() const { return m_won; }
	// Ms played in this level until its end (a race's time on its card).
	int PlayedMs() const { return m_playedMs; }

private:
	void SendExitNotice(LevelActorWorld& world);

	bool m_ended = false;
	bool m_won = false;
	int m_flyAwayParam = -1;
	int m_playedMs = 0;
};
