#pragma once
// The screen after a won level: the "groovy" animation for five seconds, then
// the next level; a next level that is a sub-level follows at once. After the
// closing level's scene the game is complete: the "complete" animation for
// four seconds, then the main menu. After a race the card shows its time and
// bonus.
#include "GameState/GameState.h"
#include "GameState/RaceCard.h"

#include <optional>

class AnimObject2D;

enum SUMMARY_SUB_STATE
{
	SUMMARY_GROOVY = 2,
	SUMMARY_COMPLETE = 3,
	SUMMARY_LEAVE = 4,
};

// Time left of the groovy animation, in ms.
extern int wait_time;
extern const float COMPLETE_SCREEN_TIME;

class GSSummary : public GameState
{
public:
	static constexpr int kGroovyTimeMs = 5000;
	// The last part of either card's time, fading it to black.
	static constexpr int kFadeOutMs = 400;

	GSSummary() : GameState(GS_SUMMARY) {}
	~GSSummary() override;

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	void SwitchSubState(SUMMARY_SUB_STATE s);
	// The closing level's scene has just ended: the summary that follows
	// counts the game complete.
	static void AfterClosingScene() { s_closingSceneEnded = true; }

	SUMMARY_SUB_STATE GetSubState() const { return m_subState; }
	bool IsGameComplete() const { return m_gameComplete; }
	AnimObject2D* GetGroovy() const { return m_pGroovy; }
	AnimObject2D* GetComplete() const { return m_pComplete; }
	// The won race's result the groovy card shows, none after other levels.
	const std::optional<RaceCard>& GetRaceCard() const { return m_race; }
	// The black drawn over the card (0..255): none until its last
	// kFadeOutMs, then rising to whole as it leaves.
	int FadeOutAlpha() const;

private:
	// A full-screen animation of the current language (the bank's anims follow the
	// languages' order from englishAnim on), or null when its bank is missing.
	static AnimObject2D* CreateCentred(const char* bank, int englishAnim);
	void DeleteSprites();
	void DrawRaceCard() const;

	SUMMARY_SUB_STATE m_subState = SUMMARY_LEAVE;
	AnimObject2D* m_pGroovy = nullptr;
	AnimObject2D* m_pComplete = nullptr;
	bool m_gameComplete = false;
	// The next level id lies in the level table.
	bool m_nextInTable = false;
	float m_completeTime = 0.f;
	std::optional<RaceCard> m_race;
	inline static bool s_closingSceneEnded = false;
};
