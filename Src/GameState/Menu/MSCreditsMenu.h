#pragma once
// The credits: the credit texts of the string table and the version line
// scrolling upward without end. The level's HUD shows the same page after
// the last level, outside any menu.
#include "GameState/Menu/CMenuState.h"

class BackButton;

class MSCreditsMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	static constexpr int FIRST_STRING = 283;
	static constexpr int LAST_STRING = 491;
	static constexpr int VERSION_STRING = 285;

	MSCreditsMenu();
	const char* GetClassName() const override { return m_szClassName; }
	~MSCreditsMenu() override;

	void DoAction(int, int) override {}
	void Enter(bool resumed) override;
	void Exit() override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;
	void OnBack() override;

	void UpdateTextPos();

	BackButton* m_pBackButton = nullptr;
	CMenuStateMachine* m_pCurrentMenuStateMachine = nullptr;
	float m_fTextX = 0.f;
	float m_fTextY = 0.f;
	float m_fSpeed = 0.f;
	bool m_bFinished = false;
};
