#pragma once
// A stand-in for the level state until levels are part of the game: it
// registers as the running level, dims the screen as its picture, runs the
// on-screen pad and the music player's overlay, pushes the pause menu on the
// pause key, and ends like a level through EndLevel, moving on to the
// summary, the level again or the main menu.
#include "GameState/GameState.h"

class IPhonePad;

class GSLevel : public GameState
{
public:
	GSLevel() : GameState(GS_LEVEL) {}
	~GSLevel() override;

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	// Stops the sounds and ends the level: at once with flyAwayParam -1,
	// otherwise (no heroes fly here) at the next update as well.
	void EndLevel(int nextLevelId, int flyAwayParam, bool won);
	bool IsEnded() const { return m_ended; }
	bool IsWon() const { return m_won; }
	// The level's heroes; the stand-in has none.
	void* GetMainPlayer(int) const { return nullptr; }
	bool IsHintDialogOpen() const { return false; }
	bool IsDeathSequenceRunning() const { return false; }
	// The stand-in loads nothing and shows no tutorial picture: play starts at its first update.
	bool IsLoadingEnded() const { return m_loadingEnded; }
	bool IsTutorialPictureShown() const { return false; }
	// The stand-in never dies, so no reset is ever pending.
	bool IsResetPending() const { return false; }
	IPhonePad* GetPad() const { return m_pad; }
	int GetDrawCount() const { return m_drawCount; }

private:
	void StartPlay();
	void ClearKeys();

	IPhonePad* m_pad = nullptr;
	bool m_loadingEnded = false;
	bool m_ended = false;
	bool m_won = false;
	mutable int m_drawCount = 0;
};
