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
constexpr int kReactionFrames = 8;
constexpr float kBombRoom = 260.f;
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
	// Backed up against an end wall with it before him and its bomb
	// dropped, he hops over it into the hall: running would take him into it.
	const zov::core::rect<int> body = chicken->GetActorColBoxInWorld();
	const float left = static_cast<float>(body.UpperLeftCorner.X);
	const float right = static_cast<float>(body.LowerRightCorner.X);
	const CAttachActor* bomb = chicken->Bomb();
	const bool bombOut = bomb && bomb->m_bActive;
	if (bombOut && x - chicken_bot::kHallLeft < chicken_bot::kWallRoom && left > x &&
	    left - x < chicken_bot::kHopGap)
		return StartHop(1);
	if (bombOut && chicken_bot::kHallRight - x < chicken_bot::kWallRoom && right < x &&
	    x - right < chicken_bot::kHopGap)
		return StartHop(-1);
	if (bombOut)
	{
		if (++m_bombSeen > chicken_bot::kReactionFrames &&
		    std::fabs(bomb->GetX() - x) < chicken_bot::kBombRoom)
		{
			if (m_flee == 0)
			{
				m_flee = bomb->GetX() > x ? -1 : 1;
				if (x + m_flee * chicken_bot::kBombRoom < chicken_bot::kArenaLeft ||
				    x + m_flee * chicken_bot::kBombRoom > chicken_bot::kArenaRight)
					m_flee = -m_flee;
			}
			return chicken_bot::Hold(m_flee < 0 ? "Left" : "Right");
		}
		if (m_bombSeen > chicken_bot::kReactionFrames)
			return {};
	}
	else
	{
		m_bombSeen = 0;
		m_flee = 0;
	}
	const zov::core::vector2d<int> c = chicken->GetActorColBoxInWorld().getCenter();
	const float dx = static_cast<float>(c.X) - x;
	std::set<SDL_Keycode> keys;
	// He keeps off the hall's end walls, where it would pin him.
	const bool wallAhead = dx < 0.f ? x - chicken_bot::kHallLeft < chicken_bot::kWallRoom
	                                : chicken_bot::kHallRight - x < chicken_bot::kWallRoom;
	if (std::fabs(dx) > chicken_bot::kWhipReach && !wallAhead)
		keys.insert(GameKey(dx < 0.f ? "Left" : "Right"));
	else if (std::fabs(dx) > chicken_bot::kWhipReach)
	{
		if (hero.IsFace2Right() != (dx > 0.f))
			keys.insert(GameKey(dx < 0.f ? "Left" : "Right"));
	}
	else
	{
		// Turned to it first: a whip started facing away (into a wall it
		// pins him to) holds him facing there.
		if (hero.IsFace2Right() != (dx > 0.f))
			keys.insert(GameKey(dx < 0.f ? "Left" : "Right"));
		else if (frame % 2 == 0)
			keys.insert(GameKey("Whip"));
	}
	return keys;
}
} // namespace route
