/*
 * Each pass reads the level afresh, picks one set of keys and plays one frame with it, loading and
 * help frames included in the 4000; only the touch flag carries over.
 */
#include "CrowFight.h"

#include "AI/Hero/CWorm.h"
#include "AI/Space/CGorvane.h"
#include "AI/Space/CGorvaneStates.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

#include <cmath>
#include <set>

namespace route
{
int FightCrow(RouteGame& game, std::string& why)
{
	// Frames 0-3 of every eight may hold the attack key, 4-7 let it go.
	constexpr int kTapFrames = 4;
	constexpr float kWhipReach = 60.f;
	bool touching = false;
	for (int frame = 0; frame < 4000; ++frame)
	{
		if (!game.Running(why))
			return -1;
		GSLevel* level = game.Level();
		if (level && level->IsEnded())
			return frame;
		if (!level || !level->IsLoadingEnded() || level->IsTutorialPictureShown() ||
		    level->IsHintDialogOpen())
		{
			// Flips each frame, so a touch is let go before the next.
			touching = level && !touching;
			game.Frame({}, touching);
			continue;
		}
		CWorm* hero = game.Hero();
		CGorvane* crow = nullptr;
		for (CActor* actor : level->GetAllActors())
			if (auto* c = dynamic_cast<CGorvane*>(actor))
				crow = c;
		if (!hero || !crow || hero->GetHP() <= 0)
		{
			why = hero && crow ? "the hero died" : "no hero or no crow";
			return -1;
		}
		const float dx = crow->GetX() - hero->GetX();
		const bool stunned = crow->m_pCurrentState == CGorvaneStun::GetSingletonPtr();
		std::set<SDL_Keycode> keys;
		// Turning or running takes the whole frame: stunned at dx = -80 he holds Left; at -40,
		// already facing left, he may whip.
		if ((stunned && std::fabs(dx) > kWhipReach) || (dx > 0) != hero->IsFace2Right())
			keys.insert(dx > 0 ? GameKey("Right") : GameKey("Left"));
		else if (frame % (2 * kTapFrames) < kTapFrames)
			keys.insert(GameKey(stunned ? "Whip" : "Shoot"));
		game.Frame(keys);
	}
	why = "the crow still flies after 4000 frames";
	return -1;
}
} // namespace route
