/*
 * Moves between armed, fired and spent, held in m_bActive and m_bFired. Update re-arms if that is
 * allowed, CheckPlayers looks for a hero in the box or striking it, and once fired the delay runs
 * down before the boss is woken and both flags are cleared. Rearm and CheckPlayers use the level
 * without a test, so they may run only after Update has checked it.
 */
#include "AI/Trigger/CTriggerBoss.h"

#include "AI/Framework/Actor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"
#include "Game/Save/CSaveState.h"
#include "generated/SoundIds.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>
#include <vector>

CTriggerBoss::CTriggerBoss(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_BOSS;
}

CActor* CTriggerBoss::FindBoss() const
{
	IActorLevel* level = Level();
	if (!level)
		return nullptr;
	for (CActor* actor : level->GetAllActors())
		if (actor->m_nID == m_nBossID)
			return actor;
	return nullptr;
}

void CTriggerBoss::ActivateBossHint()
{
	if (CSaveState::GetDifficulty() == 3)
		return;
	// A boss that was found proves there is a level, so Level() needs no test of its own below.
	CActor* boss = FindBoss();
	if (boss && boss->m_nClassID != -1)
		Level()->StartHintDialog(boss->m_nClassID, m_nBossID);
}

bool CTriggerBoss::Rearm()
{
	if (m_bActive)
		return true;
	if (!m_bReactivate)
		return false;
	IActorLevel* level = Level();
	const zov::core::vector2df cam = level->GetCameraCenter();
	const zov::core::vector2d<int> c = m_Rect.getCenter();
	const float w = static_cast<float>(level->GetCameraWidth() + 800);
	const float h = static_cast<float>(level->GetCameraHeight() + 800);
	const float dx = cam.X - static_cast<float>(c.X), dy = cam.Y - static_cast<float>(c.Y);
	// Being far off on one axis is enough. With a camera 1280 wide, w is 2080, so the trigger arms
	// again once the camera centre is 2080 or more to either side of it.
	if (dx >= w || dx <= -w || dy >= h || dy <= -h)
		m_bActive = true;
	return m_bActive;
}

void CTriggerBoss::CheckPlayers()
{
	IActorLevel* level = Level();
	// Players whose game is over are not waited for: three players with one out make this 2.
	const int everyone = level->GetMainPlayerCount() - level->GetMainPlayerGameOverCount();
	std::vector<CWorm*> inside;
	// Counts a hero once and tells whether everyone is in. The list lives for a single call, so a
	// shared trigger needs all of them there in the same update.
	auto joins = [&](CWorm* hero)
	{
		if (std::find(inside.begin(), inside.end(), hero) == inside.end())
			inside.push_back(hero);
		return static_cast<int>(inside.size()) == everyone;
	};
	for (int i = 0; i < level->GetMainPlayerCount() && !m_bFired; ++i)
	{
		CWorm* hero = level->GetMainWorm(i);
		// A hero skipped here still counts in `everyone` unless its game is over, so a shared
		// trigger keeps waiting for it.
		if (!level->IsMainPlayerAlive(i) || !hero->m_bVisible)
			continue;
		if (m_nMode == kModeBody && TriggerPlayers::BoxOverlaps(*this, hero))
		{
			const bool wasFired = m_bFired;
			m_bFired = m_bMultiPlayer ? joins(hero) : true;
			if (m_bFired && !wasFired)
			{
				if (m_bWarning)
				{
					level->SetTextEffect(m_nTextID * 6);
					if (m_nTextID == 0)
						Sfx::Play(SoundId::WARNING, false);
				}
				ActivateBossHint();
			}
		}
		else if (m_nMode == kModeStrike && hero->HasAttackBox() &&
		         IsColWithTrigger(hero->GetAttackBoxInWorld()))
			m_bFired = m_bMultiPlayer ? joins(hero) : true;
	}
}

void CTriggerBoss::Update()
{
	IActorLevel* level = Level();
	if (!level || !Rearm())
		return;
	CheckPlayers();
	if (!m_bFired)
		return;
	m_nDelayTime -= TriggerPlayers::FrameMs();
	// The delay runs while the text is still showing, and both must be over. The delay has to fall
	// below zero: 100 ms at 16 ms a frame passes on the seventh update, at -12.
	if ((m_bWarning && !level->HasTextEffectEnded()) || m_nDelayTime >= 0)
		return;
	CActor* boss = FindBoss();
	// Leaves the trigger fired, so the search is repeated on the next update until the boss
	// exists.
	if (!boss)
		return;
	if (m_nMode == kModeBody)
		level->ActivateActor(boss, false);
	boss->ActivateByTrigger();
	m_bActive = false;
	m_bFired = false;
}

void CTriggerBoss::Save(zov::io::IXMLWriter* writer)
{
	CTrigger::Save(writer);
	const std::wstring id = std::to_wstring(m_nBossID), text = std::to_wstring(m_nTextID),
	                   mode = std::to_wstring(m_nMode), delay = std::to_wstring(m_nDelayTime);
	writer->writeElement(L"bossid", true, L"data", id.c_str(), L"warning", m_bWarning ? L"1" : L"0",
	                     L"textid", text.c_str(), L"type", mode.c_str(), L"reactivate",
	                     m_bReactivate ? L"1" : L"0");
	writer->writeLineBreak();
	writer->writeElement(L"delaytime", true, L"data", delay.c_str(), L"multiPlayerTrigger",
	                     m_bMultiPlayer ? L"1" : L"0");
	writer->writeLineBreak();
}

void CTriggerBoss::Load(Reader* reader)
{
	if (IsElement(reader, L"bossid"))
	{
		// A text that is no number leaves the id as it was.
		const wchar_t* text = reader->getAttributeValueSafe(L"data");
		wchar_t* end = nullptr;
		const long id = std::wcstol(text, &end, 10);
		// Keeps the cast to int in range where long is wider. Digits followed by other text still
		// count, so "12a" gives 12.
		if (end != text && id >= INT_MIN && id <= INT_MAX)
			m_nBossID = static_cast<int>(id);
		m_bWarning = reader->getAttributeValueAsInt(L"warning") != 0;
		m_nTextID = reader->getAttributeValueAsInt(L"textid");
		m_nMode = reader->getAttributeValueAsInt(L"type");
		m_bReactivate = reader->getAttributeValueAsInt(L"reactivate") != 0;
	}
	else if (IsElement(reader, L"delaytime"))
	{
		m_nDelayTime = reader->getAttributeValueAsInt(L"data");
		m_bMultiPlayer = reader->getAttributeValueAsInt(L"multiPlayerTrigger") != 0;
	}
	else
		CTrigger::Load(reader);
}
