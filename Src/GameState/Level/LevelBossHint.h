#pragma once
// The boss hint of the running level: the dialog a boss trigger sets up for
// its boss, opened by itself after a delay or by the hint button, closed by a
// touch, holding the level and the music while it is open.
#include "MediaPlayer/InGameMediaPlayer.h"

#include <memory>
#include <vector>

class CActor;
class HudShared;
class rqBossHintDialog;

class LevelBossHint
{
public:
	LevelBossHint();
	~LevelBossHint();
	LevelBossHint(const LevelBossHint&) = delete;
	LevelBossHint& operator=(const LevelBossHint&) = delete;

	// A fresh closed dialog; false when it cannot load.
	bool Load();
	void Release();
	// After a state above the level closes.
	void Refresh();
	bool IsOpen() const { return m_hintDialogOpen; }
	// Ready: a boss hint was set up and its boss is still in play.
	bool IsReady() const;
	// The hint of the boss class, for the actor of that class and id; an
	// unknown class leaves no hint. The later duel rounds show it only when asked.
	void Start(int classId, int id, const std::vector<CActor*>& actors, bool laterRound);
	// Opens and closes the dialog; true while it holds the level. A pending
	// reset ends it and clears the HUDs' hint text.
	bool Update(bool resetPending, HudShared& hud);
	// Set up to open by itself and not open yet: the boss's warning waits
	// unseen until the player has read the hint, so it shows once, after it.
	bool IsAboutToOpen() const;
	void End();
	// The actor leaves the level: no hint points at it any more.
	void ForgetBoss(const CActor* actor);
	void Draw() const;

private:
	std::unique_ptr<rqBossHintDialog> m_hintDialog;
	bool m_hintDialogOpen = false;
	bool m_hintAvailable = false;
	// The music player's state before the dialog opened.
	int m_hintMusicState = InGameMediaPlayer::STATE_ICON;
};
