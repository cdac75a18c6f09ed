/*
 * Update runs a millisecond count while the players meet the standing condition and sets it back
 * to 0 as soon as they do not. Once the count passes the set time, the trigger is handed to all
 * the heroes, and their own state carries out the move. The destination level is held as a table
 * index in memory but as a level name in the file.
 */
#include "AI/Trigger/CTriggerTransfer.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"
#include "Game/CLevelTable.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>
#include <string>

namespace
{
// Standing, running or crouching: the count runs.
bool IsStanding(const CWorm* hero)
{
	return hero->IsOnHisFeet();
}
} // namespace

CTriggerTransfer::CTriggerTransfer(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_TRANSFER;
}

void CTriggerTransfer::SetActive(bool active)
{
	// Without this, time gathered before a switch-off would shorten the next wait.
	if (active)
		m_nElapsed = 0;
	m_bActive = active;
}

void CTriggerTransfer::Update()
{
	IActorLevel* level = Level();
	if (!m_bActive || !level)
		return;
	// One that ends the level opens once the level's set pieces are passed.
	if (m_nDestLevelID != level->GetLevelId() && !ILevelSetPieces::ExitsOpen(level))
	{
		m_nElapsed = 0;
		return;
	}
	bool anyInGame = false, anyInIt = false;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		if (level->IsMainPlayerGameOver(i))
			continue;
		CWorm* hero = level->GetMainWorm(i);
		anyInGame = true;
		if (TriggerPlayers::BoxOverlaps(*this, hero) && IsStanding(hero))
			anyInIt = true;
		else if (!m_bAnyHero)
		{
			// Without the any-hero option, one player in the game who is outside or off his feet
			// cancels the wait for all.
			m_nElapsed = 0;
			return;
		}
	}
	// With the any-hero option the loop can finish without finding anyone inside; with every
	// player out of the game it finds nobody to wait for.
	if (!anyInGame || !anyInIt)
	{
		m_nElapsed = 0;
		return;
	}
	m_nElapsed += static_cast<unsigned>(TriggerPlayers::FrameMs());
	// The time must be exceeded, not just reached: at 50 ms a frame and a time of 1000, frame 20
	// makes 1000 and still waits, and frame 21 fires. The count is not cleared on firing, so the
	// trigger is handed over again on each update while the condition holds.
	if (m_nElapsed <= static_cast<unsigned>(m_nTime))
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CWorm* hero = level->GetMainWorm(i))
			hero->AddTrigger(this);
}

void CTriggerTransfer::Save(zov::io::IXMLWriter* writer)
{
	CTrigger::Save(writer);
	// The name goes out whole, however long.
	const std::wstring x = std::to_wstring(m_nDestX), y = std::to_wstring(m_nDestY),
	                   time = std::to_wstring(m_nTime);
	writer->writeElement(L"transferparam", true, L"id", CLevelTable::GetLevelName(m_nDestLevelID), L"x",
	                     x.c_str(), L"y", y.c_str(), L"time", time.c_str());
	writer->writeLineBreak();
}

void CTriggerTransfer::Load(Reader* reader)
{
	if (!IsElement(reader, L"transferparam"))
	{
		CTrigger::Load(reader);
		return;
	}
	const int index = CLevelTable::GetLevelIdxByName(reader->getAttributeValueSafe(L"id"));
	// An unknown name sends to level 1.
	m_nDestLevelID = index < 0 ? 1 : index;
	m_nDestX = reader->getAttributeValueAsInt(L"x");
	m_nDestY = reader->getAttributeValueAsInt(L"y");
	m_nTime = reader->getAttributeValueAsInt(L"time");
}
