#include "CatFighter.h"

#include "AI/Hero/CWorm.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabStates.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

#include <cmath>

namespace route
{
// Named: the route tests build as one unit.
namespace cat_bot
{
constexpr float kGapFrom = 1840.f, kGapTo = 2060.f;
constexpr float kArenaLeft = 2600.f, kArenaRight = 3800.f;
constexpr float kArenaMiddle = (kArenaLeft + kArenaRight) / 2.f;
// Frames before he answers a leap he sees.
constexpr int kReactionFrames = 8;
// A leap this near overhead is steep; he wants this much room to run.
constexpr float kSteep = 60.f;
constexpr float kRoom = 250.f;
// He turns and whips at a landed cat this near (centre to centre): the
// wind-up takes as long as its slide over the rest of the way.
constexpr float kWhipFrom = 340.f;
// A fire rolling at him this near is jumped.
constexpr float kFireJump = 120.f;

using route::Hold;

bool PillarDown(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (dynamic_cast<CGrimtabPillar*>(a) && a->GetHP() > 0)
			return false;
	return true;
}
} // namespace cat_bot

CGrimtab* CatFighter::HuntingCat(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (auto* cat = dynamic_cast<CGrimtab*>(a);
		    cat && cat->IsActive() && cat->m_pCurrentState != CGrimtabAiming::GetSingletonPtr() &&
		    cat->m_pCurrentState != CGrimtabShooting::GetSingletonPtr() &&
		    cat->m_pCurrentState != CGrimtabEscape::GetSingletonPtr())
			return cat;
	return nullptr;
}

std::set<SDL_Keycode> CatFighter::Keys(GSLevel& level, const CWorm& hero, int frame)
{
	const float x = hero.GetX();
	if (!cat_bot::PillarDown(level))
		return x > 1300.f ? cat_bot::Hold(frame % 20 < 10 ? "Whip" : "Right") : cat_bot::Hold("Right");
	if (x > cat_bot::kGapFrom && x < cat_bot::kGapTo)
		return {GameKey("Right"), GameKey("Jump")};
	const CGrimtab* cat = HuntingCat(level);
	if (!cat)
		return x < cat_bot::kArenaMiddle ? cat_bot::Hold("Right") : std::set<SDL_Keycode>{};
	return Fight(hero, *cat, frame);
}

std::set<SDL_Keycode> CatFighter::Fight(const CWorm& hero, const CGrimtab& cat, int frame)
{
	const CState* state = cat.m_pCurrentState;
	const float x = hero.GetX(), dx = cat.GetX() - x;
	if (state == CGrimtabThrowItself::GetSingletonPtr())
	{
		if (++m_seen <= cat_bot::kReactionFrames)
			return {};
		if (m_dodge == 0)
		{
			m_dodge = dx > 0.f ? -1 : 1;
			if (std::fabs(dx) < cat_bot::kSteep || x + m_dodge * cat_bot::kRoom < cat_bot::kArenaLeft ||
			    x + m_dodge * cat_bot::kRoom > cat_bot::kArenaRight)
				m_dodge = x < cat_bot::kArenaMiddle ? 1 : -1;
		}
		return cat_bot::Hold(m_dodge < 0 ? "Left" : "Right");
	}
	m_dodge = 0;
	m_seen = 0;
	if (state == CGrimtabBounce::GetSingletonPtr() && std::fabs(dx) < cat_bot::kWhipFrom)
	{
		std::set<SDL_Keycode> keys{GameKey(dx < 0.f ? "Left" : "Right")};
		if (frame % 2 == 0)
			keys.insert(GameKey("Whip"));
		return keys;
	}
	for (const CFireActor* fire : cat.GetFiredFires())
		if (fire && fire->IsActive() && std::fabs(fire->GetX() - x) < cat_bot::kFireJump &&
		    (fire->GetX() - x) * fire->GetRollSpeed() < 0.f && hero.IsOnGround())
			return cat_bot::Hold("Jump");
	return {};
}
} // namespace route
