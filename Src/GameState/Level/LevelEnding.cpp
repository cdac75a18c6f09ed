/*
 * Ends the level either straight from End or over several frames, in which StartFrame sends the
 * exit notice to the steered heroes until none is left to tell. Time is counted before the notice,
 * so the frame that ends the level this way still counts.
 */
#include "GameState/Level/LevelEnding.h"

#include "AI/Hero/CWorm.h"
#include "Game/CCurrentLevel.h"
#include "GameState/Level/LevelActorWorld.h"

void LevelEnding::End(int nextLevelId, int flyAwayParam, bool won)
{
	m_won = won;
	if (flyAwayParam == -1)
		m_ended = true;
	m_flyAwayParam = flyAwayParam;
	CCurrentLevel::m_nextLevelId = nextLevelId;
}

void LevelEnding::StartFrame(int ms, LevelActorWorld& world)
{
	if (!m_ended)
	{
		CCurrentLevel::m_mainLevelTimeForRecord += ms;
		m_playedMs += ms;
	}
	if (m_flyAwayParam != -1)
		SendExitNotice(world);
}

void LevelEnding::SendExitNotice(LevelActorWorld& world)
{
	bool sent = false;
	for (int i = 0; i < world.GetMainPlayerCount(); ++i)
	{
		CWorm* hero = world.GetMainWorm(i);
		if (world.IsMainPlayerGameOver(i) || !hero || hero->IsFlyAway())
			continue;
		RQ_MESSAGE_PACK notice;
		notice.nTag = static_cast<RQ_MESSAGE_TAG>(1);
		notice.nKind = RQ_MESSAGE_KIND_EXIT_LEVEL;
		notice.nParam1 = m_flyAwayParam;
		hero->ReceiveMsg(notice);
		sent = true;
	}
	// Standing heroes never fly: without a steered one the level ends at once.
	if (!sent)
	{
		m_ended = true;
		// Back to -1, or the next StartFrame would go on sending notices in a level that has
		// ended.
		m_flyAwayParam = -1;
	}
}
