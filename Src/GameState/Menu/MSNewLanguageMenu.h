#pragma once
// The language page: a grid of the six languages; holding a finger on one
// switches the game's texts to it at once.
#include "GameState/Menu/CMenuState.h"

class AnimObject2D;
class BackButton;

class MSNewLanguageMenu : public CMenuState
{
public:
	static const char* m_szClassName;

	MSNewLanguageMenu() = default;
	const char* GetClassName() const override { return m_szClassName; }
	~MSNewLanguageMenu() override;

	void DoAction(int id, int flags) override;
	void Enter(bool resumed) override;
	void Exit() override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;
	void OnBack() override;

	// Loads the language's texts and makes it current; a table that cannot be
	// loaded keeps the current language.
	void ChangeLanguage(int lang);

private:
	CMenuStateMachine* m_pCurrentMenuStateMachine = nullptr;
	BackButton* m_pBackButton = nullptr;
	bool m_bBackArmed = false;
	AnimObject2D* m_pGrid = nullptr;
};
