/*
 * Ends the level from Update once the exits are open and the heroes have gathered or a fitting hit
 * lands. m_bBroken keeps the level from being ended again on later frames, and Activate makes the
 * tank whole.
 */
#include "AI/Underwater/CGoldFishTank.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Hero/CWorm.h"
#include "generated/LvUnderwaterFishAnim.h"
#include "generated/SoundIds.h"

CGoldFishTank::CGoldFishTank()
{
	m_Type = RQ_MESSAGE_TAG_GOLD_FISH_TANK;
	// Every hero weapon aims at it.
	m_nAutoAimingMask = 0xFFFFFFFFu;
}

void CGoldFishTank::Activate()
{
	CLevelActor::Activate();
	m_bBroken = false;
	m_bAnimating = m_bVisible = true;
	SetAnimation(LvUnderwaterFishAnim::whole, -1, true);
}

bool CGoldFishTank::AllHeroesAtIt()
{
	IActorLevel* level = Level();
	if (!level)
		return false;
	// Starts false so that no players, or only players whose game is over, do not count as
	// everyone being there.
	bool all = false;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		if (level->IsMainPlayerGameOver(i))
			continue;
		CWorm* hero = level->GetMainWorm(i);
		if (!hero || !Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
			return false;
		all = true;
	}
	return all;
}

void CGoldFishTank::Update(float ms)
{
	if (!m_bActive)
		return;
	IActorLevel* level = Level();
	// The level's way out: it holds until the level's set pieces are passed.
	if (!m_bBroken && level && ILevelSetPieces::ExitsOpen(level))
	{
		const int type = GetAttackerInfo(0).nAttackType;
		// The type comes from attacker slot 0 and counts only while HasAttacker is true.
		m_bBroken = AllHeroesAtIt() || (HasAttacker() && (type == 1 || type == 2));
		if (m_bBroken)
		{
			SetAnimation(LvUnderwaterFishAnim::breaking, 1, true);
			// The next level goes by number: level 4 ends toward 5.
			level->EndLevel(level->GetLevelId() + 1, 1, true);
			Sfx::Play(SoundId::GLASS3);
		}
	}
	CLevelActor::Update(ms);
}
