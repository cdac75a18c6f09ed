#pragma once
// A yes/no confirmation page: a dialog box over the menu (or the dimmed
// level). The general page only closes; subclasses act on the confirming
// button.
#include "GameState/Menu/CMenuState.h"

class rqDialogBox;

class MSDialogConfirm : public CMenuState
{
public:
	static const char* m_szClassName;
	// The dialog result of the confirming button.
	static constexpr int RESULT_CONFIRM = 3;

	MSDialogConfirm() = default;
	const char* GetClassName() const override { return m_szClassName; }
	~MSDialogConfirm() override;

	void DoAction(int id, int flags) override;
	void Enter(bool resumed) override;
	void Exit() override;
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;
	void OnBack() override;

	virtual void Init() {}
	// Creates the box on the first call; false (a resource error) when it
	// cannot be initialised.
	virtual bool InitDialog(const wchar_t* title, const wchar_t* text, unsigned int buttons, int align);

	rqDialogBox* GetDialog() const { return m_pDialog; }

protected:
	rqDialogBox* m_pDialog = nullptr;
};

// Confirms leaving the level for the main menu from the pause menu.
class MSDialogConfirmReturnMainMenu : public MSDialogConfirm
{
public:
	static const char* m_szClassName;

	const char* GetClassName() const override { return m_szClassName; }
	~MSDialogConfirmReturnMainMenu() override = default;
	void DoAction(int id, int flags) override;
};
