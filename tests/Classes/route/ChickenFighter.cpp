#include "ChickenFighter.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CFlyChicken.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

#include <cmath>

namespace route
{
// Named: the route tests build as one unit.
namespace chicken_bot
{
// The arena, past the check point to short of the hall's right wall.
constexpr float kArenaLeft = 1300.f, kArenaRight = 2350.f;
constexpr float kBombRoom = 260.f;
// How near the bomb (its middle to his) a lash could reach it, and the
// step he keeps short of the bomb's room as he closes in on the chicken.
constexpr float kBombWhipReach = 220.f;
constexpr float kBombStep = 40.f;
constexpr float kWhipReach = 150.f;
// The hall's end walls' inner faces, and the room he keeps from them.
constexpr float kHallLeft = 32.f, kHallRight = 2528.f;
constexpr float kWallRoom = 150.f;
// A hop over it: how near its body must be, and the frames he rises
// straight up, holds the jump, and the whole hop lasts.
constexpr float kHopGap = 140.f;
constexpr int kHopUpFrames = 8, kHopJumpFrames = 20, kHopFrames = 50;

using route::Hold;
} // namespace chicken_bot

CFlyChicken* ChickenFighter::Chicken(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (auto* chicken = dynamic_cast<CFlyChicken*>(a))
			return chicken;
	return nullptr;
}

std::set<SDL_Keycode> ChickenFighter::StartHop(int way)
{
	m_hopWay = way;
	m_hop = 1;
	return Hop();
}

std::set<SDL_Keycode> ChickenFighter::Hop()
{
	// Straight up first, so he rises clear of its body, then over it.
	std::set<SDL_Keycode> keys;
	if (m_hop >= chicken_bot::kHopUpFrames)
		keys = chicken_bot::Hold(m_hopWay < 0 ? "Left" : "Right");
	if (m_hop < chicken_bot::kHopJumpFrames)
		keys.insert(GameKey("Jump"));
	m_hop = m_hop < chicken_bot::kHopFrames ? m_hop + 1 : 0;
	return keys;
}

std::set<SDL_Keycode> ChickenFighter::Keys(GSLevel& level, const CWorm& hero, int frame)
{
	const float x = hero.GetX();
	CFlyChicken* chicken = Chicken(level);
	if (!chicken || !chicken->IsActive())
		return x < chicken_bot::kArenaRight - 300.f ? chicken_bot::Hold("Right") : std::set<SDL_Keycode>{};
	// While it crashes he walks back into the hall, clear of the pad.
	if (chicken->GetHP() <= 0)
		return x < chicken_bot::kArenaLeft            ? chicken_bot::Hold("Right")
		       : x > chicken_bot::kArenaRight - 300.f ? chicken_bot::Hold("Left")
		                                              : std::set<SDL_Keycode>{};
	if (m_hop > 0)
		return Hop();
	// Backed up against an end wall with it before him, he hops over it into
	// the hall: running would take him into it, and there it pecks him.
	const zov::core::rect<int> body = chicken->GetActorColBoxInWorld();
	const float left = static_cast<float>(body.UpperLeftCorner.X);
	const float right = static_cast<float>(body.LowerRightCorner.X);
	const CAttachActor* bomb = chicken->Bomb();
	const bool bombOut = bomb && bomb->m_bActive;
	if (x - chicken_bot::kHallLeft < chicken_bot::kWallRoom && left > x && left - x < chicken_bot::kHopGap)
		return StartHop(1);
	if (chicken_bot::kHallRight - x < chicken_bot::kWallRoom && right < x && x - right < chicken_bot::kHopGap)
		return StartHop(-1);
	// Each hit it takes is answered a moment later, with a bomb while it is
	// strong: a press as his lash lands would queue one more into that bomb.
	m_sinceHit = chicken->GetHP() < m_chickenHp ? 0 : m_sinceHit + 1;
	m_chickenHp = chicken->GetHP();
	const float bombDx = bombOut ? bomb->GetX() - x : 0.f;
	if (bombOut)
	{
		if (++m_bombSeen > m_reaction && std::fabs(bombDx) < chicken_bot::kBombRoom)
		{
			if (m_flee == 0)
			{
				// Away from it, unless a hall wall is nearer than its blast.
				m_flee = bombDx > 0.f ? -1 : 1;
				if (x + m_flee * chicken_bot::kBombRoom < chicken_bot::kHallLeft ||
				    x + m_flee * chicken_bot::kBombRoom > chicken_bot::kHallRight)
					m_flee = -m_flee;
			}
			return chicken_bot::Hold(m_flee < 0 ? "Left" : "Right");
		}
	}
	else
	{
		m_bombSeen = 0;
		m_flee = 0;
	}
	// A lash that could reach the hanging bomb would set it off on him.
	const bool mayWhip = !bombOut || std::fabs(bombDx) > chicken_bot::kBombWhipReach;
	const zov::core::vector2d<int> c = chicken->GetActorColBoxInWorld().getCenter();
	const float dx = static_cast<float>(c.X) - x;
	const int way = dx < 0.f ? -1 : 1;
	std::set<SDL_Keycode> keys;
	// He keeps off the hall's end walls, where it would pin him, and once
	// he has seen the bomb, out of its blast.
	const bool wallAhead = way < 0 ? x - chicken_bot::kHallLeft < chicken_bot::kWallRoom
	                               : chicken_bot::kHallRight - x < chicken_bot::kWallRoom;
	const bool bombAhead = m_bombSeen > m_reaction && way * bombDx > 0.f &&
	                       std::fabs(bombDx) < chicken_bot::kBombRoom + chicken_bot::kBombStep;
	if (std::fabs(dx) > chicken_bot::kWhipReach && !wallAhead && !bombAhead)
		keys.insert(GameKey(way < 0 ? "Left" : "Right"));
	else if (std::fabs(dx) > chicken_bot::kWhipReach || !mayWhip)
	{
		if (hero.IsFace2Right() != (way > 0))
			keys.insert(GameKey(way < 0 ? "Left" : "Right"));
	}
	else
	{
		// Turned to it first: a whip started facing away (into a wall it
		// pins him to) holds him facing there.
		if (hero.IsFace2Right() != (way > 0))
			keys.insert(GameKey(way < 0 ? "Left" : "Right"));
		else if (frame % 2 == 0 && m_sinceHit > 0)
		{
			keys.insert(GameKey("Whip"));
			// Lashed up and forward, at its body: a straight lash could
			// catch the bomb it drops under itself as it is hit.
			keys.insert(GameKey("Up"));
			keys.insert(GameKey(way < 0 ? "Left" : "Right"));
		}
	}
	return keys;
}
} // namespace route
