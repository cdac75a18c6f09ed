#pragma once
// The info page of the main menu: help pictures, the social link and the
// credits. While the link request runs only a loading animation shows; its
// connection-error alert comes up as a dialog box.
#include "GameState/Menu/CMenuState.h"

#include <string>

class AnimObject2D;
class BackButton;
class rqDialogBox;

class MSInfoMenu : public CMenuState
{
public:
	// The items' centre column: long labels (Italian, German) stay left of the
	// junk box on the horizon and clear of the moon.
	static constexpr int kItemX = 680;
	static const char* m_szClassName;
	static constexpr int ITEM_COUNT = 3;

	MSInfoMenu() = default;
	const char* GetClassName() const override { return m_szClassName; }
	~MSInfoMenu() override;

	void DoAction(int id, int flags) override;
	void Enter(bool resumed) override;
	void Exit() override {}
	void Update() override;
	void Draw(const CMenuStateMachine* machine) override;

	bool IsSocialRequestRunning() const;
	rqDialogBox* GetAlert() const { return m_pAlert; }

private:
	// Shows the next alert of the link request, if any waits.
	void ShowPendingAlert();

	BackButton* m_pBackButton = nullptr;
	bool m_bSocialRequest = false;
	AnimObject2D* m_pLoading = nullptr;
	rqDialogBox* m_pAlert = nullptr;
	// The alert's texts: its box keeps pointers to them.
	std::wstring m_alertMessage;
	std::wstring m_alertButton;
};
