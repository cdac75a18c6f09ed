#pragma once
// The continue screen after a lost game: asks whether to go on, with "no" and
// "yes" side by side and the hero idling below them. "Yes" sends the hero off
// to the right and replays the level, "no" walks him off to the left and
// returns to the main menu.
#include "GameState/GameState.h"
#include "GameState/Menu/WideButton.h"
#include "generated/BaxAllAnim.h"

#include "core/rect.h"

class AnimObject2D;

class GSContinue : public GameState
{
public:
	static constexpr int kAnswerCount = 2;
	static constexpr int kAnimWait = BaxAllAnim::wait;
	static constexpr int kAnimYes = BaxAllAnim::run;
	static constexpr int kAnimNo = BaxAllAnim::walk_away;
	static const int worm_wait_anim_idle[5];
	static constexpr int kBoxWidth = wide_button::kWidth, kBoxHeight = wide_button::kHeight;

	GSContinue();
	~GSContinue() override;

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	bool Init();
	bool Release();

	int GetSelected() const { return m_selected; }
	int GetPressState() const { return m_pressState; }
	AnimObject2D* GetHero() const { return m_pHero; }
	const zov::core::rect<float>& GetAnswerArea(int i) const { return m_area[i]; }
	// Where answer i's box is drawn, in design space.
	zov::core::rect<int> BoxOf(int i) const;

private:
	// The answer whose area holds the design-space point, or -1.
	int AnswerAt(float x, float y) const;
	void UpdateIdle();

	AnimObject2D* m_pHero = nullptr;
	AnimObject2D* m_pButtons = nullptr;
	zov::core::rect<float> m_area[3];
	int m_answerX[3] = {};
	int m_answerY = 0;
	int m_selected = 1;
	int m_answerCount = kAnswerCount;
	int m_pressState = -1;
	// Both sprite banks were found; without them the screen cannot run.
	bool m_banksLoaded = false;
};
