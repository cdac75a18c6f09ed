#pragma once

// The heroes' progress through the level being played, kept in the save
// record: checkpoints reached, rebirth points, and the lives, counter and
// ammunition carried from one level into the next.
#include "Game/Save/SaveData.h"
#include "core/vector2d.h"

class ILevelPlayers;
class IMainPlayer;

class CLevelProgress
{
public:
	// `level` (may be null) places and reads the heroes; neither is owned.
	CLevelProgress(SAVEDATA& record, ILevelPlayers* level) : m_record(record), m_pLevelPlayers(level) {}

	void SaveCheckPoint(int player, const MAINPLAYER_CHECK_POINT* point);
	// player -1: every hero.
	void LoadCheckPoint(int player);
	bool IsCheckPointActivated(int id, int player);
	void CleanCheckPointData(int player);

	void SaveRebirthPoint(int player, const MAINPLAYER_REBIRTH_POINT* point);
	// player -1: every hero.
	void LoadRebirthPoint(int player);
	zov::core::vector2df GetRebirthPoint(int player);
	int GetRebirthPointTime(int player);
	void CleanRebirthPointData();

	void SaveLevelData(bool resetCounter);
	void LoadLevelData(bool restoreCounter);
	void CleanLevelData();
	void ResetPlayerData(int player);

private:
	IMainPlayer* Hero(int player) const;
	int MainPlayerCount() const;

	SAVEDATA& m_record;
	ILevelPlayers* m_pLevelPlayers;
};
