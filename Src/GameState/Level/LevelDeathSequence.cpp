/*
 * Holds back a pending reset until the HUD's death animation is over and, when no main hero's
 * death is an animated one, until a fade to black has finished too. Update is called once a frame
 * and starts that fade only on its first pass.
 */
#include "GameState/Level/LevelDeathSequence.h"

#include "AI/Hero/WormBase.h"
#include "Game/StateServices.h"
#include "GameState/Hud/UInterface.h"
#include "GameState/Level/LevelActorWorld.h"

using namespace state_services;

bool LevelDeathSequence::AnyDeathShown(const LevelActorWorld& world)
{
	for (int i = 0; i < world.GetMainPlayerCount(); ++i)
		if (CWormBase* hero = world.GetMainHero(i); hero && hero->IsDieAnimNeeded())
			return true;
	return false;
}

bool LevelDeathSequence::Update(const IHudLevel& level, HudShared& hud, float ms)
{
	if (!UInterface::UpdateBaxDie(hud, level, ms))
		return false;
	FadeInOut* fade = Fade();
	if (!fade || AnyDeathShown(level.GetWorld()))
		return true;
	if (!m_fallStarted)
	{
		m_fallStarted = true;
		fade->setColor(0x00000000, 0xFF000000);
		fade->fadeOut(kFallFadeMs);
	}
	// Until the black is complete the caller keeps waiting; clearing the flag afterwards lets the
	// next fall start a fade of its own.
	if (!fade->isReady())
		return false;
	m_fallStarted = false;
	// A lost level holds the black into its own fade-out.
	const int players = level.GetWorld().GetMainPlayerCount();
	if (players > 0 && level.GetWorld().GetMainPlayerGameOverCount() == players)
		return true;
	fade->setColor(0xFF000000, 0x00000000);
	fade->fadeIn(kFallFadeMs);
	return true;
}
