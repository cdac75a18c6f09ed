/*
 * Runs the pause page, drawn over the current level. Enter fills the three items from two parallel
 * tables, and DoAction acts on their ids: resuming puts the sound back and asks GSIGMMenu to
 * close, while the other two push a page onto it. g_isInIGM is set while the page is entered or
 * drawn and cleared by Exit.
 */
#include "GameState/Menu/MSIGMMenu.h"

#include "Common/DebugLog.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/CCurrentLevel.h"
#include "Game/MenuSound.h"
#include "Game/StateServices.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/Menu/MSDialogConfirm.h"
#include "GameState/Menu/MSNewSettingMenu.h"
#include "GameState/Menu/MenuHost.h"
#include "GameState/Menu/MenuLayout.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "generated/MenuText.h"

#include <string>

using namespace state_services;

const char* MSIGMMenu::m_szClassName = "MSIGMMenu";

namespace
{
// These ids are the case labels in DoAction and pair by position with the texts below, so
// reordering one table means reordering the other.
const int kPauseItemIds[MSIGMMenu::ITEM_COUNT] = {0, 1, 2};
const int kIGMMenuItemTexts[MSIGMMenu::ITEM_COUNT] = {MenuText::RESUME, MenuText::SETTINGS,
                                                      MenuText::MAIN_MENU};
} // namespace

void MSIGMMenu::Enter(bool)
{
	// The window never needs to exceed the item count; a size of 3 makes items 0 to 2 visible.
	m_nWindowSize = ClampWindowSize(menu_host::Layout().igmMainMaxVisible, ITEM_COUNT);
	m_nFirstVisible = 0;
	m_nLastVisible = m_nWindowSize - 1;
	m_nRememberedItem = 0;
	m_nCurrentItem = -1;
	m_nActivation = 0;
	m_fActivationTime = 0.f;
	SetIdleTimer(true);
	if (!m_pItems)
		CreateItems(ITEM_COUNT);
	m_pTitle = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::PAUSED);
	// The item array is created once, but its texts are fetched on every Enter, so they follow the
	// language in force at that time.
	for (int i = 0; m_pItems && i < m_nItems; ++i)
	{
		m_pItems[i].id = kPauseItemIds[i];
		m_pItems[i].flags = 0;
		m_pItems[i].text = LangMgr::GetString(LangMgr::TEXT_MENU, kIGMMenuItemTexts[i]);
	}
	g_isInIGM = true;
}

void MSIGMMenu::Exit()
{
	g_isInIGM = false;
	SetIdleTimer(false);
}

void MSIGMMenu::Draw(const CMenuStateMachine*)
{
	if (!g_isInIGM)
		g_isInIGM = true;
	// The level comes first so that the background and the items lie over it.
	if (GSLevel* level = CCurrentLevel::m_Curlevel)
		level->Draw();
	Graphics* g = Gfx();
	if (!g || !g_gsIGMMenu)
		return;
	// Title and items move up by the same 35 in Japanese, which keeps the distance between them.
	const int dy = LangMgr::IsJapanese() ? -35 : 0;
	g->StartUIRender();
	GSIGMMenu::DrawBackGround();
	DrawAllMenuItems(menu_host::Layout().igmMainTitleX, menu_host::Layout().igmMainTitleY + dy,
	                 menu_host::Layout().igmMainItemX, menu_host::Layout().igmMainItemY + dy,
	                 menu_host::Layout().igmMainItemVGap, g_gsIGMMenu->GetActivationCursor(),
	                 FONT_ALIGN_CENTER, GetFont(FONT_M));
	g->EndUIRender();
}

void MSIGMMenu::OnBack()
{
	MenuSound::PlayPageChange();
	if (g_gsIGMMenu)
		g_gsIGMMenu->RequestClose();
}

void MSIGMMenu::DoAction(int id, int)
{
	if (g_isInterrupted)
	{
		debug_printf("MSIGMMenu: Do action failed by interruption.\n");
		return;
	}
	if (!g_gsIGMMenu)
		return;
	switch (id)
	{
	case 1:
		g_gsIGMMenu->PushState(new MSNewSettingMenu());
		break;
	case 2:
	{
		auto* confirm = new MSDialogConfirmReturnMainMenu();
		// The box must be built before the push, since the dialog's Enter shows only a box that
		// already exists.
		confirm->InitDialog(LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::QUIT_LEVEL),
		                    LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::QUIT_LEVEL_QUESTION), 5, 2);
		g_gsIGMMenu->PushState(confirm);
		break;
	}
	case 0:
	{
		CSoundManager* sound = Sound();
		if (g_pausedByInterruption)
		{
			// The interruption stopped the music: start it again rather than resume.
			GSLevel* level = CCurrentLevel::m_Curlevel;
			InGameMediaPlayer* player = InGameMediaPlayer::msSingleton;
			// The track restarts only if the level names one, no background music or media player
			// is playing, and no death sequence is running.
			if (sound && !CCurrentLevel::m_curLevelBG_Sound.empty() && !sound->IsBGMPlaying() && level &&
			    !level->IsDeathSequenceRunning() && !(player && player->IsPlaying()))
				sound->PlaySoundAsBG(("MUSIC/" + CCurrentLevel::m_curLevelBG_Sound).c_str(), -1);
		}
		else if (sound)
			sound->ResumeSoundAll();
		// Cleared on both paths, so the next ordinary pause takes the resume branch.
		g_pausedByInterruption = false;
		g_gsIGMMenu->RequestClose();
		break;
	}
	default:
		break;
	}
}
