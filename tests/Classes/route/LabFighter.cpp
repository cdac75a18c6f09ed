#include "LabFighter.h"

#include "AI/Common/CTransferBelt.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CBottleMonkey.h"
#include "AI/Lab/CBottleMonkeyStates.h"
#include "AI/Lab/CEggCock.h"
#include "AI/Lab/CEyeWindow.h"
#include "AI/Lab/CJumpBrain.h"
#include "AI/Lab/CVolt.h"
#include "FirstActor.h"
#include "RouteGame.h"

#include <cmath>

namespace route
{
// Named: the route tests build as one unit.
namespace lab_bot
{
// Within this he whips the monkey, facing it; farther he walks up to it.
constexpr float kReach = 110.f;
// Where he stands, left of the switch, and where the ball drops.
constexpr float kPost = 17994.f;
constexpr float kDrop = 18224.f;
// Just past the drop, from where his whip reaches back to the switch.
constexpr float kFarPost = 18236.f;

using route::Hold;

std::set<SDL_Keycode> Strike(float dx, int frame)
{
	const char* toward = dx < 0.f ? "Left" : "Right";
	if (std::fabs(dx) > kReach)
		return Hold(toward);
	std::set<SDL_Keycode> keys;
	if (frame % 20 < 2)
		keys.insert(GameKey(toward));
	else if (frame % 20 < 12)
		keys.insert(GameKey("Whip"));
	return keys;
}

// The nearest of `actors` by x, with its offset from `x`.
template <typename T, typename Pred>
T* Nearest(GSLevel& level, float x, float& dx, Pred wanted)
{
	T* best = nullptr;
	for (CActor* a : level.GetAllActors())
		if (auto* t = dynamic_cast<T*>(a);
		    t && wanted(*t) && (!best || std::fabs(t->GetX() - x) < std::fabs(dx)))
		{
			best = t;
			dx = t->GetX() - x;
		}
	return best;
}
} // namespace lab_bot

CTransferBelt* LabFighter::Stair(GSLevel& level)
{
	for (CActor* a : level.GetAllActors())
		if (auto* belt = dynamic_cast<CTransferBelt*>(a); belt && belt->IsStair())
			return belt;
	return nullptr;
}

std::set<SDL_Keycode> LabFighter::Keys(GSLevel& level, const CWorm& hero, int frame)
{
	std::set<SDL_Keycode> keys = Choose(level, hero, frame);
	const float x = hero.GetX();
	// The gallery's blocks: walked into a step's face, he jumps onto it and
	// holds the jump while he rises.
	const bool walking = keys.count(GameKey("Right")) || keys.count(GameKey("Left"));
	const bool inGallery = x > lab01_layout::kGalleryLeft && x < lab01_layout::kGalleryRight;
	m_nStuck = hero.IsOnGround() && walking && std::fabs(x - m_fLastX) < 0.5f ? m_nStuck + 1 : 0;
	m_fLastX = x;
	if (inGallery && walking &&
	    ((hero.IsOnGround() && m_nStuck >= 4) || (!hero.IsOnGround() && m_bClimbing && hero.m_V.Y < 0.f)))
	{
		keys.insert(GameKey("Jump"));
		m_bClimbing = true;
	}
	else if (hero.IsOnGround())
		m_bClimbing = false;
	return keys;
}

std::set<SDL_Keycode> LabFighter::Choose(GSLevel& level, const CWorm& hero, int frame)
{
	const float x = hero.GetX();
	float monkeyDx = 0.f;
	CBottleMonkey* monkey = nullptr;
	if ((monkey = lab_bot::Nearest<CBottleMonkey>(level, x, monkeyDx,
	                                              [](CBottleMonkey& m)
	                                              {
		                                              return m.IsActive() && !m.IsDead() &&
		                                                     m.m_pCurrentState !=
		                                                         CBottleMonkeyRunAwayState::GetSingletonPtr();
	                                              })) &&
	    std::fabs(monkeyDx) < 600.f)
	{
		// Up on a block: he jumps up beside it first (his whip does not
		// reach up a block's face).
		if (monkey->GetY() < hero.GetY() - 40.f && std::fabs(monkeyDx) < 2.f * lab_bot::kReach)
		{
			std::set<SDL_Keycode> keys = lab_bot::Hold(monkeyDx < 0.f ? "Left" : "Right");
			if (hero.IsOnGround() ? frame % 16 < 8 : hero.m_V.Y < 0.f)
				keys.insert(GameKey("Jump"));
			// Near the top of his jump he whips it off its edge.
			if (!hero.IsOnGround() && hero.m_V.Y > -300.f && std::fabs(monkeyDx) < lab_bot::kReach &&
			    frame % 20 < 10)
				keys.insert(GameKey("Whip"));
			return keys;
		}
		// Below him by a block's foot: he steps off on the way on and
		// fights it level.
		if (monkey->GetY() > hero.GetY() + 40.f && std::fabs(monkeyDx) < 2.f * lab_bot::kReach)
			return lab_bot::Hold("Right");
		return lab_bot::Strike(monkeyDx, frame);
	}
	if (m_bInStairSection)
		if (std::optional<std::set<SDL_Keycode>> keys = ClimbStair(level, hero, frame))
			return *keys;
	if (x > lab01_layout::kHallLeft && x < lab01_layout::kHallRight)
		if (std::optional<std::set<SDL_Keycode>> keys = CrossHall(level, hero, frame))
			return *keys;
	CEggCock* cock = FirstActor<CEggCock>(level, false);
	if (x < lab01_layout::kArena)
		return lab_bot::Hold("Right");
	// The cock walks at him: it comes under the drop from the right while he
	// stands at the post left of the switch, and from the left while he
	// stands just past the drop, facing back to the switch. He takes the side
	// the cock is not on.
	if (cock && cock->IsActive() && !cock->IsDead() && cock->GetY() > 480.f)
	{
		if (cock->GetX() < lab_bot::kPost - 60.f)
			m_bFarPost = true;
		else if (cock->GetX() > lab_bot::kDrop + 60.f)
			m_bFarPost = false;
	}
	const float post = m_bFarPost ? lab_bot::kFarPost : lab_bot::kPost;
	const bool faceRight = !m_bFarPost;
	// Turning round steps him about 7 px: he walks on past the post before
	// he turns, or the turn and the walk back undo each other.
	if (faceRight)
	{
		if (x < post - 12.f)
			return lab_bot::Hold("Right");
		if (x > post + 12.f || (!hero.IsFace2Right() && x > post - 6.f))
			return lab_bot::Hold("Left");
	}
	else
	{
		if (x > post + 12.f)
			return lab_bot::Hold("Left");
		if (x < post - 12.f || (hero.IsFace2Right() && x < post + 6.f))
			return lab_bot::Hold("Right");
	}
	if (!cock || !cock->IsActive() || cock->IsDead())
		return {};
	if (hero.IsFace2Right() != faceRight)
		return lab_bot::Hold(faceRight ? "Right" : "Left");
	// The ball takes about half a second from the whip to the cock's back.
	const float ahead = cock->GetX() + cock->m_V.X * 0.5f - lab_bot::kDrop;
	if (std::fabs(ahead) < 40.f && cock->GetY() > 480.f && frame % 12 < 6)
		return lab_bot::Hold("Whip");
	return {};
}

std::optional<std::set<SDL_Keycode>> LabFighter::ClimbStair(GSLevel& level, const CWorm& hero, int frame)
{
	const float x = hero.GetX(), y = hero.GetY();
	const CTransferBelt* stair = Stair(level);
	if (!stair || x < lab01_layout::kStairPost - 12.f)
		return std::nullopt;
	if (y < lab01_layout::kCatwalkY + 10.f && hero.IsOnGround())
	{
		m_bInStairSection = false;
		return std::nullopt;
	}
	if (stair->GetStairState() != CTransferBelt::STAIR_RUNNING && m_bWhipStairSwitch &&
	    x < lab01_layout::kPitLeft)
	{
		if (std::fabs(x - lab01_layout::kStairPost) > 12.f)
			return lab_bot::Hold(x < lab01_layout::kStairPost ? "Right" : "Left");
		if (!hero.IsFace2Right())
			return lab_bot::Hold("Right");
		return frame % 12 < 6 ? lab_bot::Hold("Whip") : std::set<SDL_Keycode>{};
	}
	std::set<SDL_Keycode> keys;
	if (y > lab01_layout::kStepY + 32.f)
	{
		// On the floor and down in the pit: under the step to the wall, and
		// up through the step onto it.
		keys.insert(GameKey("Right"));
		if (y > 530.f && x > lab01_layout::kStepRight - 70.f && frame % 30 < 10)
			keys.insert(GameKey("Jump"));
	}
	else if (x <= lab01_layout::kLandingRight && y < 230.f)
	{
		// On the landing: straight up onto the catwalk.
		if (hero.IsOnGround() && frame % 30 < 10)
			keys.insert(GameKey("Jump"));
	}
	else if (x < lab01_layout::kStepRight)
		keys.insert(GameKey("Left"));
	return keys;
}

std::optional<std::set<SDL_Keycode>> LabFighter::CrossHall(GSLevel& level, const CWorm& hero, int frame)
{
	const float x = hero.GetX(), y = hero.GetY();
	// An eye close by is whipped (it hops at him whatever he does).
	for (CActor* a : level.GetAllActors())
		if (auto* window = dynamic_cast<CEyeWindow*>(a))
		{
			for (CAttachActor* eye : window->Eyes())
				if (eye && eye->m_bActive && !eye->IsDead() && std::fabs(eye->GetX() - x) < 160.f &&
				    eye->GetY() > y - 130.f && eye->GetY() < y + 20.f)
					return lab_bot::Strike(eye->GetX() - x, frame);
			break;
		}
	float dx = 0.f;
	if (lab_bot::Nearest<CEyeWindow>(level, x, dx,
	                                 [](CEyeWindow& w) { return w.IsActive() && !w.IsDead(); }) &&
	    dx > -40.f && dx < 260.f)
		return lab_bot::Strike(dx, frame);
	dx = 0.f;
	if (lab_bot::Nearest<CJumpBrain>(level, x, dx,
	                                 [](CJumpBrain& b) { return b.IsActive() && !b.IsDead(); }) &&
	    std::fabs(dx) < 260.f)
		return lab_bot::Strike(dx, frame);
	// A live wire just ahead: a running jump over it, held while he rises
	// (let go before he lands, so the next press jumps again).
	dx = 0.f;
	std::set<SDL_Keycode> keys = lab_bot::Hold("Right");
	if (!hero.IsOnGround())
	{
		if (hero.m_V.Y < 0.f)
			keys.insert(GameKey("Jump"));
	}
	else if (lab_bot::Nearest<CVolt>(level, x + 90.f, dx, [](CVolt& v) { return v.IsLive(); }) &&
	         std::fabs(dx) < 24.f && m_nJumpFrame + 30 < frame)
	{
		keys.insert(GameKey("Jump"));
		m_nJumpFrame = frame;
	}
	return keys;
}
} // namespace route
