/*
 * Shows a dialog box as a menu page. InitDialog builds the box and has to come before Enter, which
 * only shows a box that exists; Update then polls it and passes a result to DoAction, and Exit
 * destroys it. The base page goes back on a result other than RESULT_CONFIRM, while the subclass
 * ends the level on that one.
 */
#include "GameState/Menu/MSDialogConfirm.h"

#include "Common/LangMgr.h"
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/MenuSound.h"
#include "Game/StateServices.h"
#include "Game/rqDialogBox.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "generated/SoundIds.h"

using namespace state_services;

const char* MSDialogConfirm::m_szClassName = "MSDialogConfirm";
const char* MSDialogConfirmReturnMainMenu::m_szClassName = "MSDialogConfirmReturnMainMenu";

MSDialogConfirm::~MSDialogConfirm()
{
	delete m_pDialog;
}

bool MSDialogConfirm::InitDialog(const wchar_t* title, const wchar_t* text, unsigned int buttons, int align)
{
	if (!m_pDialog)
	{
		// Scale and alignment are set only when the box is created, so a later call with another
		// align keeps the first.
		m_pDialog = new rqDialogBox();
		if (!LangMgr::IsJapanese())
			m_pDialog->SetScale(1.2f, 0.8f, 1.0f);
		m_pDialog->SetAlign(align);
	}
	const bool ok = m_pDialog->Init(title, text, buttons, 0);
	// After a failure Update and Draw return at once, so the page neither reacts nor shows.
	if (!ok)
		SetResourceError();
	return ok;
}

void MSDialogConfirm::Enter(bool)
{
	if (m_pDialog)
		m_pDialog->Show();
}

void MSDialogConfirm::Exit()
{
	delete m_pDialog;
	// Must be null again: the destructor deletes it too, and InitDialog creates a box only when
	// there is none.
	m_pDialog = nullptr;
}

void MSDialogConfirm::Update()
{
	if (IsResourceError() || !m_pDialog)
		return;
	const int r = m_pDialog->Update();
	// Zero means no answer yet; 3, for example, reaches DoAction as RESULT_CONFIRM.
	if (r != 0)
		DoAction(r, -1);
}

void MSDialogConfirm::Draw(const CMenuStateMachine*)
{
	if (IsResourceError())
		return;
	if (g_gsIGMMenu)
	{
		if (GSLevel* level = CCurrentLevel::m_Curlevel)
			level->Draw();
		if (Graphics* g = Gfx())
		{
			g->StartUIRender();
			GSIGMMenu::DrawBackGround();
			g->EndUIRender();
		}
	}
	if (m_pDialog)
		m_pDialog->Draw();
}

void MSDialogConfirm::DoAction(int id, int)
{
	if (id != RESULT_CONFIRM)
		OnBack();
}

void MSDialogConfirm::OnBack()
{
	if (g_mainMenuMachine)
		g_mainMenuMachine->PopState();
	else if (g_igmMenuMachine)
		g_igmMenuMachine->PopState();
}

void MSDialogConfirmReturnMainMenu::DoAction(int id, int flags)
{
	if (id != RESULT_CONFIRM)
	{
		MSDialogConfirm::DoAction(id, flags);
		return;
	}
	// The level changes to the main menu itself once its end has run.
	if (GSLevel* level = CCurrentLevel::m_Curlevel)
		level->EndLevel(-1, -1, false);
	if (g_gsIGMMenu)
		g_gsIGMMenu->RequestClose();
	MenuSound::Play(SoundId::MENUOK);
}
