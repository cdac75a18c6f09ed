/*
 * Puts the world back after a loss, either to the last check point or to the level's start, where
 * the saved points are wiped too.
 */
#include "GameState/Level/LevelReset.h"

#include "AI/Common/BonusManager.h"
#include "Game/Save/CSaveState.h"
#include "GameState/Level/LevelActorWorld.h"

void LevelReset::Run(LevelActorWorld& world, BonusManager& bonuses, bool keepProgress)
{
	world.ResetActors();
	bonuses.Reset();
	world.RestartHeroes(keepProgress);
	if (keepProgress)
		world.SetPieces().BackToCheckPoint();
	else
	{
		world.SetPieces().Restart();
		CSaveState::CleanRebirthPointData();
		CSaveState::CleanCheckPointData(-1);
	}
}
