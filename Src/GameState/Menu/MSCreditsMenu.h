#pragma once
// The credits page: the credits roll over the menu's starless sky, with the
// back button. The level's HUD shows the same roll after the last level.
#include "Game/CreditsRoll.h"
#include "GameState/Menu/CMenuState.h"

class BackButton;

class MSCreditsMenu : public CMenuState, public CreditsRoll
{
public:
	static const char* m_szClassName;

	MSCreditsMenu();
	const char* GetClassName() const override { return m_szClassName; }
	~MSCreditsMenu() override;

	void DoAction(int, int) override {}
	void Enter(bool resumed) override;
	void Exit() override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;
	void OnBack() override;

	BackButton* m_pBackButton = nullptr;
	CMenuStateMachine* m_pCurrentMenuStateMachine = nullptr;
};
