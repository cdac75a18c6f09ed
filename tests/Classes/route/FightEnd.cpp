/*
 * Compares each look at the hero with the one before and keeps a running record of the fight,
 * which freezes at the first look that finds the level ended.
 */
#include "FightEnd.h"

#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

namespace route
{
namespace
{
bool Overlaps(const zov::core::rect<int>& box, const zov::core::rect<float>& view)
{
	return static_cast<float>(box.LowerRightCorner.X) > view.UpperLeftCorner.X &&
	       static_cast<float>(
	           box.UpperLeftCorner.X)<view.LowerRightCorner.X&& static_cast<float>(box.LowerRightCorner.Y)>
	           view.UpperLeftCorner.Y &&
	       static_cast<float>(box.UpperLeftCorner.Y) < view.LowerRightCorner.Y;
}
} // namespace

void FightEnd::Observe(RouteGame& game, const CActor* foe, int frame)
{
	GSLevel* level = game.Level();
	CWorm* hero = game.Hero();
	if (!level || !hero || ended)
		return;
	heroHp = hero->GetHP();
	const int lives = hero->GetLives();
	// -1 means no earlier look. Lives are compared too, so a lost life counts even when his hit
	// points are full again.
	if ((m_lastHeroHp >= 0 && heroHp < m_lastHeroHp) || (m_lastLives >= 0 && lives < m_lastLives))
		heroHurt = true;
	m_lastHeroHp = heroHp;
	m_lastLives = lives;
	// With no foe in the level, foeHp keeps its last reading.
	if (foe)
	{
		foeHp = foe->GetHP();
		if (foeWoke < 0 && foe->m_bActive)
			foeWoke = frame;
	}
	const zov::core::rect<float> view = level->GetCameraRect();
	const bool seen = foe && Overlaps(const_cast<CActor*>(foe)->GetActorColBoxInWorld(), view) &&
	                  Overlaps(hero->GetActorColBoxInWorld(), view);
	bothInView = seen ? bothInView + 1 : 0;
	if (level->IsEnded())
	{
		ended = true;
		won = level->IsWon();
		// Frames count from 0: an end seen in frame 99 makes 100 frames.
		frames = frame + 1;
	}
}
} // namespace route
