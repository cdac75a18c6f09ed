#pragma once
// The credits: the credit texts of the string table and the version line
// scrolling upward without end. The level's HUD shows the same page after
// the last level, outside any menu.
#include "GameState/Menu/CMenuState.h"
#include "MenuText.h"

class BackButton;

class MSCreditsMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	static constexpr int FIRST_STRING = MenuText::CREDITS_FIRST;
	static constexpr int LAST_STRING = MenuText::CREDITS_LAST;
	static constexpr int VERSION_STRING = MenuText::CREDITS_VERSION;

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
