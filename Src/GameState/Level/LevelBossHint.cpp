/*
 * Drives the hint box of a boss fight. Start picks the hint by class id and ties the dialog to the
 * matching actor; Update then opens and closes the box by a countdown, a touch or a continue key,
 * and switches the music along with it. That input counts only while IsReady holds, which ends
 * once the boss is removed, finished or dead.
 */
#include "GameState/Level/LevelBossHint.h"

#include "AI/Framework/CLevelActor.h"
#include "Common/Input/MenuInput.h"
#include "Common/ShellGlobals.h"
#include "Game/StateServices.h"
#include "GameState/Hud/HudShared.h"
#include "GameState/Hud/rqBossHintDialog.h"
#include "GameState/Level/LevelMusicPlayer.h"
#include "MediaPlayer/InGameMediaPlayer.h"

#include <algorithm>

using namespace state_services;

namespace
{
// Removed, finished or dead: no boss to hint at.
bool IsBossGone(CActor* actor)
{
	const auto* levelActor = dynamic_cast<const CLevelActor*>(actor);
	return (levelActor && levelActor->IsRemoved()) || actor->m_bFinished || actor->IsDead();
}
} // namespace

// Defined here, where rqBossHintDialog is a complete type, as the smart pointer needs to delete
// it.
LevelBossHint::LevelBossHint() = default;
LevelBossHint::~LevelBossHint() = default;

bool LevelBossHint::Load()
{
	m_hintDialogOpen = false;
	m_hintAvailable = false;
	m_hintDialog = std::make_unique<rqBossHintDialog>();
	m_hintDialog->SetAlign(2);
	return m_hintDialog->Init(L"", L"", 0, 0);
}

void LevelBossHint::Release()
{
	if (m_hintDialog)
		m_hintDialog->Hide();
	m_hintDialog.reset();
}

void LevelBossHint::Refresh()
{
	if (m_hintDialog)
		m_hintDialog->Refresh();
}

// Has to be called before the actor is deleted, since IsReady looks into m_pBoss; afterwards no
// hint is ready until Start finds a boss again.
void LevelBossHint::ForgetBoss(const CActor* actor)
{
	if (m_hintDialog && m_hintDialog->m_pBoss == actor)
		m_hintDialog->m_pBoss = nullptr;
}

void LevelBossHint::Draw() const
{
	if (m_hintDialogOpen && m_hintDialog)
		m_hintDialog->Draw();
}

bool LevelBossHint::IsReady() const
{
	if (!m_hintDialog || !m_hintAvailable || !m_hintDialog->m_pBoss)
		return false;
	return !IsBossGone(m_hintDialog->m_pBoss);
}

bool LevelBossHint::IsAboutToOpen() const
{
	return !m_hintDialogOpen && IsReady() && m_hintDialog->m_bAutoShow;
}

void LevelBossHint::Start(int classId, int id, const std::vector<CActor*>& actors, bool laterRound)
{
	if (!m_hintDialog)
		return;
	if (!m_hintDialog->SetBossID(classId))
	{
		m_hintAvailable = false;
		return;
	}
	for (CActor* actor : actors)
	{
		if (actor->m_nClassID != classId || actor->m_nID != id)
			continue;
		m_hintDialog->m_pBoss = actor;
		if (!laterRound && !IsBossGone(actor))
			m_hintDialog->m_bAutoShow = true;
		m_hintDialog->m_nDelay = 1000;
		break;
	}
	m_hintDialog->Show();
	m_hintAvailable = true;
}

bool LevelBossHint::Update(bool resetPending, HudShared& hud)
{
	if (!IsReady())
		return m_hintDialogOpen;
	rqBossHintDialog& dialog = *m_hintDialog;
	auto close = [this, &dialog]
	{
		m_hintDialogOpen = false;
		dialog.m_bAutoShow = false;
		LevelMusicPlayer::Switch(m_hintMusicState);
	};
	auto open = [this, &dialog]
	{
		// Opening is repeated on each update while auto-show lasts, so the music state is saved
		// only the first time; a later save would record STATE_HIDDEN, and closing could not bring
		// the former state back.
		if (!m_hintDialogOpen)
			if (InGameMediaPlayer* player = InGameMediaPlayer::msSingleton)
				m_hintMusicState = player->GetState();
		m_hintDialogOpen = true;
		dialog.Refresh();
		LevelMusicPlayer::Switch(InGameMediaPlayer::STATE_HIDDEN);
	};
	if (dialog.m_bAutoShow)
	{
		// At 50 ms per update the delay goes 1000, 950, 900, 850, and the fourth update opens the
		// box.
		if (dialog.m_nDelay > 850)
		{
			m_hintDialogOpen = false;
			dialog.m_nDelay -= IntervalMs();
		}
		else
		{
			dialog.m_nDelay = std::min(dialog.m_nDelay, 750);
			open();
		}
	}
	if (TouchReleased())
	{
		Mouse* mouse = TouchMouse();
		// Points of the 480 x 320 touch space.
		const float x = float(mouse->GetCursorX()), y = float(mouse->GetCursorY());
		// This 40 x 40 square opens the box only while it is closed, so one release cannot both
		// open and close it.
		if (!m_hintDialogOpen && x >= 373.f && x <= 413.f && y >= 12.f && y <= 52.f)
		{
			// Zero is the value the closing conditions below wait for.
			dialog.m_nDelay = 0;
			open();
		}
		else if (m_hintDialogOpen && dialog.m_nDelay == 0 && x >= 0.f && x <= LOGIC_SCREEN_WIDTH &&
		         y >= 0.f && y <= LOGIC_SCREEN_HEIGHT)
			close();
	}
	else if (m_hintDialogOpen && dialog.m_nDelay == 0 && menuinput::ContinueKeyReleased())
		close();
	if (resetPending)
	{
		End();
		hud.SetHintTextId(-1);
		return false;
	}
	return m_hintDialogOpen;
}

void LevelBossHint::End()
{
	m_hintAvailable = false;
	m_hintDialogOpen = false;
	if (m_hintDialog)
		m_hintDialog->Hide();
}
