#pragma once
// The pause menu's page: resume the level, open the settings, or leave for
// the main menu after a confirmation.
#include "GameState/Menu/CMenuState.h"

class MSIGMMenu : public CMenuState
{
public:
	static const char* m_szClassName;
	static constexpr int ITEM_COUNT = 3;

	MSIGMMenu() = default;
	const char* GetClassName() const override { return m_szClassName; }
	~MSIGMMenu() override = default;

	void DoAction(int id, int flags) override;
	void Enter(bool resumed) override;
	void Exit() override;
	void Draw(const CMenuStateMachine* machine) override;
	void OnBack() override;
};
