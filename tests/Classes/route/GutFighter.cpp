#include "GutFighter.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CIronFish.h"
#include "AI/Lab/COrganBoss.h"
#include "AI/Lab/COrganBossStates.h"
#include "AI/Lab/CShitBall2.h"
#include "RouteGame.h"

#include <algorithm>
#include <cmath>

namespace route
{
// Named: the route tests build as one unit.
namespace gut_bot
{
constexpr float kShaftFrom = 1240.f, kShaftTo = 1030.f;
constexpr float kArenaWait = 760.f;
constexpr float kArenaLeft = 60.f, kArenaRight = 980.f;
constexpr int kReactionFrames = 8;
constexpr float kWhipFrom = 300.f;
constexpr float kFloorY = 1188.f;
constexpr float kBeside = 275.f;
// Just beyond the squeeze's reach of where it lands.
constexpr float kClear = COrganBoss::SQUEEZE_RANGE + 6.f;
constexpr float kWindUp = 0.3f;
constexpr float kSlide = 40.f;
constexpr float kSafe = 340.f;

using route::Hold;

std::set<SDL_Keycode> Goto(float x, float to)
{
	// He slides on a little once he lets go.
	if (std::fabs(to - x) < kSlide)
		return {};
	return Hold(to < x ? "Left" : "Right");
}

// Into its reach, turned to it, and the whip.
std::set<SDL_Keycode> Strike(const CWorm& hero, float dx, int frame)
{
	const char* toward = dx < 0.f ? "Left" : "Right";
	if (std::fabs(dx) > kWhipFrom || hero.IsFace2Right() != (dx > 0.f))
		return Hold(toward);
	return frame % 2 == 0 ? Hold("Whip") : std::set<SDL_Keycode>{};
}
} // namespace gut_bot

std::set<SDL_Keycode> GutFighter::Keys(GSLevel& level, const CWorm& hero, int frame)
{
	COrganBoss* boss = FirstActor<COrganBoss>(level, true);
	if (!boss)
		return Approach(level, hero, frame);
	return Fight(hero, *boss, frame);
}

std::set<SDL_Keycode> GutFighter::Approach(GSLevel& level, const CWorm& hero, int frame)
{
	const float x = hero.GetX();
	// In the arena he waits for the boss to drop.
	if (x < gut_bot::kArenaWait)
		return {};
	if (x < gut_bot::kShaftFrom && x > gut_bot::kShaftTo)
		return {GameKey("Left"), GameKey("Jump")};
	for (CActor* a : level.GetAllActors())
		if (auto* fish = dynamic_cast<CIronFish*>(a); fish && fish->IsActive() && fish->GetHP() > 0 &&
		                                              x - fish->GetX() > 0.f && x - fish->GetX() < 140.f)
			return frame % 16 < 8 ? gut_bot::Hold("Whip") : gut_bot::Hold("Left");
	if (const CShitBall2* wheels = FirstActor<CShitBall2>(level, true); wheels && hero.IsOnGround())
		for (const CAttachActor* w : wheels->Pieces())
			if (w && w->m_bVisible && w->GetX() > x && w->GetX() - x < 160.f && w->m_V.X < -50.f)
				return {GameKey("Left"), GameKey("Jump")};
	return gut_bot::Hold("Left");
}

// One blow a leap: blows queued behind it would hold him where he strikes
// through the squeeze or the leap that answers the first.
std::set<SDL_Keycode> GutFighter::Blow(const CWorm& hero, float dx, int frame)
{
	if (m_struck)
		return {};
	std::set<SDL_Keycode> keys = gut_bot::Strike(hero, dx, frame);
	m_struck = keys.count(GameKey("Whip")) > 0;
	return keys;
}

std::set<SDL_Keycode> GutFighter::Fight(const CWorm& hero, const COrganBoss& boss, int frame)
{
	const CState* state = boss.m_pCurrentState;
	const float x = hero.GetX(), dx = boss.GetX() - x;
	const bool airborne = boss.m_nAnim == 2 || boss.m_nAnim == 3;
	if ((state == COrganBossJump::GetSingletonPtr() || state == COrganBossShow::GetSingletonPtr()) &&
	    airborne)
	{
		if (m_seen == 0)
			m_struck = false;
		if (++m_seen <= gut_bot::kReactionFrames)
			return {};
		// Where it comes down, and a spot in whip reach beside it, on his
		// own side unless a wall is there.
		const float g = boss.m_A.Y > 0.f ? boss.m_A.Y : 5000.f;
		const float vy = boss.m_V.Y;
		const float drop = std::max(0.f, gut_bot::kFloorY - boss.GetY());
		// Its fall's time to the floor: drop = vy t + g t^2 / 2 (y grows downwards).
		const float t = (-vy + std::sqrt(vy * vy + 2.f * g * drop)) / g;
		const float land =
		    std::clamp(boss.GetX() + boss.m_V.X * t, COrganBoss::ARENA_LEFT, COrganBoss::ARENA_RIGHT);
		if (m_side == 0)
		{
			m_side = x >= land ? 1 : -1;
			if (land + m_side * gut_bot::kSafe < gut_bot::kArenaLeft ||
			    land + m_side * gut_bot::kSafe > gut_bot::kArenaRight)
				m_side = -m_side;
		}
		const float spot = land + m_side * gut_bot::kBeside;
		// Out of the squeeze's reach first: his whip holds him where he
		// strikes until the squeeze that answers it has come.
		if ((x - land) * m_side < gut_bot::kClear)
			return Hold(m_side > 0 ? "Right" : "Left");
		// At his spot as it comes down: turned to it, the whip under way.
		if (std::fabs(spot - x) < gut_bot::kSlide && t < gut_bot::kWindUp)
			return Blow(hero, land - x, frame);
		return gut_bot::Goto(x, spot);
	}
	m_seen = 0;
	m_side = 0;
	if (state == COrganBossHurt::GetSingletonPtr())
	{
		// Out of its squeeze's reach; through it (it cannot hurt now) when
		// a wall is behind him.
		int away = dx > 0.f ? -1 : 1;
		if (boss.GetX() + away * gut_bot::kSafe < gut_bot::kArenaLeft ||
		    boss.GetX() + away * gut_bot::kSafe > gut_bot::kArenaRight)
			away = -away;
		return gut_bot::Goto(x, boss.GetX() + away * gut_bot::kSafe);
	}
	if (state == COrganBossSqueeze::GetSingletonPtr())
	{
		int away = dx > 0.f ? -1 : 1;
		if (std::fabs(dx) < gut_bot::kSafe &&
		    (x + away * 60.f < gut_bot::kArenaLeft || x + away * 60.f > gut_bot::kArenaRight))
			return {GameKey(away < 0 ? "Right" : "Left"), GameKey("Jump")};
		return gut_bot::Goto(x, boss.GetX() + away * gut_bot::kSafe);
	}
	if (boss.Landed() && boss.m_nAnim == 4)
		return Blow(hero, dx, frame);
	return {};
}
} // namespace route
