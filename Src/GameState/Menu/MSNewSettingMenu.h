#pragma once
// The settings page of the main and the pause menu: leads to the sound,
// control and language pages.
#include "GameState/Menu/CMenuState.h"

class BackButton;

class MSNewSettingMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	static constexpr int ITEM_COUNT = 3;

	MSNewSettingMenu() = default;
	const char* GetClassName() const override { return m_szClassName; }
	~MSNewSettingMenu() override;

	void DoAction(int id, int flags) override;
	void Enter(bool resumed) override;
	void Exit() override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;

	BackButton* GetBackButton() const { return m_pBackButton; }

private:
	BackButton* m_pBackButton = nullptr;
};
