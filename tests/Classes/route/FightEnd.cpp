#include "FightEnd.h"

#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

namespace route
{
void FightEnd::Observe(RouteGame& game, const CActor* foe, int frame)
{
	GSLevel* level = game.Level();
	if (!level || !game.Hero())
		return;
	heroHp = game.Hero()->GetHP();
	if (foe)
		foeHp = foe->GetHP();
	if (level->IsEnded() && !ended)
	{
		ended = true;
		won = level->IsWon();
		frames = frame + 1;
	}
}
} // namespace route
