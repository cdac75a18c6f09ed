#include "RouteDriver.h"

#include "AI/Framework/AttachActorManager.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CDovoStates.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CSwarm.h"
#include "AI/Trigger/Trigger.h"
#include "AI/Underwater/CSubmarine.h"
#include "Game/CCurrentLevel.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace route
{
namespace
{
// The hero counts as at a point this near it, or once he has passed it.
constexpr float kReach = 8.f;
// A short jump holds the key this long; a long one through the whole rise.
constexpr int kShortJumpFrames = 5;
constexpr int kLongJumpFrames = 45;
// A tap of whip, shoot or another game key.
constexpr int kTapFrames = 4;
// A whip strike lasts this long after its tap; the hero keeps his facing.
constexpr int kStrikeFrames = 24;
// An aimed strike holds its aim until the wind-up is over and the lash
// takes its way.
constexpr int kAimedStrikeFrames = 10;
// Catching hold: the jump up with Up held, then climbing with Up.
constexpr int kHangFrames = 60;
constexpr int kClimbFrames = 20;

// The whip's strike surely reaches this far to his side at the height of his
// body (its tip reaches 190);
// something falls on him when it comes down within this much of his x.
constexpr float kWhipReach = 120.f;
constexpr float kBodyHeight = 104.f;
constexpr float kDropReach = 48.f;
// Waiting, he steps up to a target this far away once it stood still this
// many frames running (not a bounce's top).
constexpr float kSightRange = 800.f;
constexpr int kStillFrames = 3;
// Frames with nothing to strike in sight that end a `wait for target`.
constexpr int kGoneFrames = 120;
// Waiting, he may stand this far from his point.
constexpr float kWaitSlack = 12.f;
// Half his body's width: a drop centred this near comes right on him.
constexpr float kBodyHalfWidth = 24.f;
// Steering the submarine: a point counts as reached this near; it cruises
// no faster than this and slows down on the last stretch to the point;
// the engines thrust only when they point this near the wanted way.
constexpr float kSteerReach = 40.f;
constexpr float kCruiseSpeed = 180.f;
constexpr float kSlowingPerPx = 0.8f;
constexpr float kThrustCone = 25.f;
constexpr float kTurnSlack = 3.f;

// What his whip may strike: the things his auto-aim looks at.
template <typename F>
void ForEachStrikable(GSLevel& level, CWorm& hero, F&& f)
{
	std::vector<CActor*> things = level.GetActiveActorList();
	if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		for (CAttachActor* a : pool->GetActiveAttachActorList())
			things.push_back(a);
	for (CActor* a : things)
		if (hero.CanAttackActor(a, WP_WHIP))
			f(*a, a->GetActorColBoxInWorld());
}

// Where the nearest thing his whip's auto-aim looks at (within sight) stands
// still at the height of his body: its side (1 right, -1 left; 0 when there
// is none, or a nearer one that moves would take the strike) and whether the
// strike reaches it.
struct Target
{
	int side = 0;
	bool inReach = false;
	// Something his whip would turn to is in sight, still or not.
	bool seen = false;
};

Target NearestTarget(GSLevel& level, CWorm& hero)
{
	const float x = hero.GetX(), y = hero.GetY();
	const zov::core::vector2df aimFrom(x, y - kBodyHeight * 2.f / 3.f);
	float nearest = kSightRange * kSightRange;
	Target target;
	ForEachStrikable(
	    level, hero,
	    [&](CActor& a, const zov::core::rect<int>& box)
	    {
		    if (!a.IsAutoAimingTarget(WP_WHIP))
			    return;
		    const zov::core::vector2df middle((box.UpperLeftCorner.X + box.LowerRightCorner.X) / 2.f,
		                                      (box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2.f);
		    const float d = (middle - aimFrom).getLengthSQ();
		    if (d > nearest)
			    return;
		    nearest = d;
		    target = {};
		    target.seen = true;
		    if (std::fabs(a.GetV().X) >= 1.f || std::fabs(a.GetV().Y) >= 1.f ||
		        float(box.LowerRightCorner.Y) < y - kBodyHeight || float(box.UpperLeftCorner.Y) > y)
			    return;
		    target.side = middle.X >= x ? 1 : -1;
		    target.inReach = float(box.LowerRightCorner.X) >= x - kWhipReach &&
		                     float(box.UpperLeftCorner.X) <= x + kWhipReach;
	    });
	return target;
}

// The side to step to from under something coming down on him (moving up
// or down above his feet): away from its middle, or `back` when it comes
// down right on him; 0 when nothing does.
int DropSide(GSLevel& level, CWorm& hero, int back)
{
	const float x = hero.GetX(), y = hero.GetY();
	int side = 0;
	ForEachStrikable(level, hero,
	                 [&](CActor& a, const zov::core::rect<int>& box)
	                 {
		                 const auto left = float(box.UpperLeftCorner.X),
		                            right = float(box.LowerRightCorner.X);
		                 const float middle = (left + right) / 2.f;
		                 if (side == 0 && std::fabs(a.GetV().Y) > 1.f && float(box.UpperLeftCorner.Y) < y &&
		                     right >= x - kDropReach && left <= x + kDropReach)
			                 side = std::fabs(x - middle) <= kBodyHalfWidth ? back : x > middle ? 1 : -1;
	                 });
	return side;
}

// Something his shot could knock away hangs or falls right over his head.
bool Overhead(GSLevel& level, CWorm& hero)
{
	const zov::core::rect<int> me = hero.GetActorColBoxInWorld();
	bool over = false;
	ForEachStrikable(level, hero,
	                 [&](CActor&, const zov::core::rect<int>& box)
	                 {
		                 over = over || (box.LowerRightCorner.Y < me.UpperLeftCorner.Y &&
		                                 box.LowerRightCorner.X > me.UpperLeftCorner.X &&
		                                 box.UpperLeftCorner.X < me.LowerRightCorner.X);
	                 });
	return over;
}

int Sign(float v)
{
	return v > 0.f ? 1 : v < 0.f ? -1 : 0;
}

std::string At(float x, float y)
{
	char text[48];
	std::snprintf(text, sizeof(text), "(%.0f, %.0f)", x, y);
	return text;
}
} // namespace

std::string RouteResult::Summary() const
{
	std::string s = std::to_string(frames) + " frames of " + std::to_string(expectedFrames) +
	                " expected (limit " + std::to_string(limitFrames) + "), HP " + std::to_string(hp) +
	                ", lives " + std::to_string(lives) + ", last point reached " +
	                std::to_string(pointReached);
	if (reachedEnd)
		s += levelWon ? ", level won" : ", in the level end (the level did not end)";
	if (!failure.empty())
		s += ": " + failure;
	return s;
}

int RouteDriver::BackSide(int point) const
{
	const float x = m_route.points[static_cast<std::size_t>(point)].x;
	for (int n = point - 1; n >= 0; --n)
		if (const float dx = m_route.points[static_cast<std::size_t>(n)].x - x; std::fabs(dx) > kReach)
			return Sign(dx);
	return -1;
}

void RouteDriver::Arrive(int point)
{
	const RoutePoint& p = m_route.points[static_cast<std::size_t>(point)];
	auto hold = [this](int frames, SDL_Keycode key, bool still)
	{
		m_actionFrames = frames;
		m_actionKey = key;
		m_burst = m_burstUp = false;
		m_aimKey = m_aimSideKey = SDLK_UNKNOWN;
		m_standStill = still;
		m_timedWait = false;
	};
	switch (p.action)
	{
	case Action::RunTo:
		break;
	case Action::Jump:
	case Action::LongJump:
		m_jumpArmed = true;
		m_jumpHold = p.action == Action::Jump ? kShortJumpFrames : kLongJumpFrames;
		break;
	case Action::Whip:
		hold(kTapFrames, GameKey("Whip"), true);
		m_settleFrames = kStrikeFrames;
		break;
	case Action::WhipUp:
		hold(kAimedStrikeFrames, GameKey("Whip"), true);
		m_aimKey = GameKey("Up");
		// Ahead: the way he came to the point.
		m_aimSideKey = GameKey(BackSide(point) < 0 ? "Right" : "Left");
		m_settleFrames = kStrikeFrames;
		break;
	case Action::Shoot:
		// A burst holds the key: the gun fires on while it is down, the way
		// he faces, and up at what hangs over his head.
		hold(p.waitMs > 0 ? (p.waitMs + 15) / 16 : kTapFrames, GameKey("Shoot"), true);
		m_burst = p.waitMs > 0;
		break;
	case Action::ShootUp:
		hold(kTapFrames, GameKey("Shoot"), true);
		m_aimKey = GameKey("Up");
		break;
	case Action::ShootAheadUp:
		// Held as long as an aimed strike: the shot swings up into its aim
		// over its first frames.
		hold(kAimedStrikeFrames, GameKey("Shoot"), true);
		m_aimKey = GameKey("Up");
		m_aimSideKey = GameKey(BackSide(point) < 0 ? "Right" : "Left");
		break;
	case Action::Wait:
		hold((p.waitMs + 15) / 16, SDLK_UNKNOWN, true);
		m_timedWait = true;
		break;
	case Action::Hang:
		m_jumpArmed = true;
		m_jumpHold = kLongJumpFrames;
		hold(kHangFrames, GameKey("Up"), true);
		break;
	case Action::Climb:
		hold(kClimbFrames, GameKey("Up"), true);
		break;
	case Action::Press:
		hold(kTapFrames, GameKey(p.key), true);
		break;
	case Action::WaitForPuppy:
		m_waitingForPuppy = true;
		m_puppyPastX = p.x + float(p.puppyAhead);
		m_waitedFrames = 0;
		break;
	case Action::WaitForRide:
		m_waitingForRide = true;
		m_rideX = p.x + float(p.rideDx);
		m_rideY = p.y + float(p.rideDy);
		m_waitedFrames = 0;
		break;
	case Action::WaitForClear:
		m_waitingForClear = true;
		// Behind him too, as far as his whip reaches: a swarm there comes on.
		m_clearFromX = std::min(p.x, p.x + float(p.clearAhead)) - kWhipReach;
		m_clearToX = std::max(p.x, p.x + float(p.clearAhead)) + kWhipReach;
		m_waitedFrames = 0;
		break;
	case Action::WaitForTarget:
		m_waitingForTarget = true;
		m_waitX = p.x;
		m_waitedFrames = 0;
		m_goneFrames = 0;
		// He steps from under a drop back the way he came.
		m_backSide = BackSide(point);
		break;
	}
}

void RouteDriver::TakeUpFrom(float x, float y)
{
	const int last = static_cast<int>(m_route.points.size()) - 1;
	int point = 1;
	while (point < last && m_route.points[static_cast<std::size_t>(point)].x <= x + kReach)
		++point;
	m_target = point;
	m_actionFrames = m_settleFrames = m_jumpHold = 0;
	m_actionKey = m_aimKey = m_aimSideKey = SDLK_UNKNOWN;
	m_burst = m_burstUp = false;
	m_jumpArmed = m_waitingForTarget = m_waitingForPuppy = m_waitingForRide = m_waitingForClear = false;
	m_approach = Sign(m_route.points[static_cast<std::size_t>(point)].x - x);
	m_approachY = Sign(m_route.points[static_cast<std::size_t>(point)].y - y);
}

bool RouteDriver::PuppyOnItsWay(GSLevel& level) const
{
	const CDovo* puppy = CDovo::OfLevel(&level);
	if (!puppy)
		return true;
	// Swallowed, or the monster: it comes back on its way only after the carry.
	const CState* state = puppy->m_pCurrentState;
	if (state == CDovoBind::GetSingletonPtr() || state == CDovoChange::GetSingletonPtr() ||
	    state == CDovoGrab::GetSingletonPtr())
		return false;
	return puppy->GetX() >= m_puppyPastX || state == CDovoBye::GetSingletonPtr();
}

bool RouteDriver::RideComeRound(GSLevel& level) const
{
	// Near enough that a platform going round at its usual pace is caught in
	// the frame it passes.
	constexpr float kNear = 6.f;
	for (const CActor* actor : level.GetAllActors())
		if (dynamic_cast<const CQueenPlatform*>(actor) && std::fabs(actor->GetX() - m_rideX) <= kNear &&
		    std::fabs(actor->GetY() - m_rideY) <= kNear)
			return true;
	return false;
}

int RouteDriver::SwarmOverTheWay(GSLevel& level, CWorm& hero, bool& inReach) const
{
	const float x = hero.GetX(), y = hero.GetY();
	int side = 0;
	float nearest = 0.f;
	inReach = false;
	for (CActor* actor : level.GetAllActors())
	{
		auto* swarm = dynamic_cast<CSwarm*>(actor);
		if (!swarm || swarm->IsDead() || swarm->GetX() < m_clearFromX || swarm->GetX() > m_clearToX)
			continue;
		const float dx = swarm->GetX() - x;
		if (side != 0 && std::fabs(dx) >= nearest)
			continue;
		nearest = std::fabs(dx);
		side = dx >= 0.f ? 1 : -1;
		const zov::core::rect<int> box = swarm->GetActorColBoxInWorld();
		inReach = float(box.LowerRightCorner.X) >= x - kWhipReach &&
		          float(box.UpperLeftCorner.X) <= x + kWhipReach &&
		          float(box.LowerRightCorner.Y) >= y - kBodyHeight && float(box.UpperLeftCorner.Y) <= y;
	}
	return side;
}

bool RouteDriver::Reached(int point, float x, float y) const
{
	const RoutePoint& p = m_route.points[static_cast<std::size_t>(point)];
	const float dx = p.x - x, dy = p.y - y;
	if (m_pSub)
		return std::fabs(dx) <= kSteerReach && std::fabs(dy) <= kSteerReach;
	const bool acrossX = std::fabs(dx) <= kReach || Sign(dx) != m_approach;
	// In free fall he steers both ways: the point is reached in both.
	return m_flying ? acrossX && (std::fabs(dy) <= kReach || Sign(dy) != m_approachY) : acrossX;
}

float RouteDriver::Distance(int point, float x, float y) const
{
	const RoutePoint& p = m_route.points[static_cast<std::size_t>(point)];
	return std::fabs(p.x - x) + (m_flying || m_pSub ? std::fabs(p.y - y) : 0.f);
}

void RouteDriver::Steer(CSubmarine& sub, float heroX, float heroY, std::set<SDL_Keycode>& keys) const
{
	const RoutePoint& to = m_route.points[static_cast<std::size_t>(m_target)];
	const zov::core::vector2df d(to.x - heroX, to.y - heroY);
	const float dist = d.getLength();
	const zov::core::vector2df v = sub.GetV();
	const zov::core::vector2df want = dist > 0.f ? d * (std::min(kCruiseSpeed, dist * kSlowingPerPx) / dist)
	                                             : zov::core::vector2df(0.f, 0.f);
	const zov::core::vector2df error = want - v;
	// Too fast toward the point: the water slows it; the engines turn to the point meanwhile.
	const bool braking = error.dotProduct(v) < 0.f && v.getLength() > want.getLength();
	const zov::core::vector2df aim = braking ? d : error;
	if (aim.getLength() < 1.f)
		return;
	// Engine angle 0 thrusts up, 90 right.
	const float wanted = std::atan2(aim.X, -aim.Y) * 180.f / 3.14159265f;
	float diff = std::fmod(wanted - sub.GetEngineAngle() + 540.f, 360.f) - 180.f;
	if (diff > kTurnSlack)
		keys.insert(GameKey("Right"));
	else if (diff < -kTurnSlack)
		keys.insert(GameKey("Left"));
	if (!braking && std::fabs(diff) < kThrustCone && error.getLength() > 15.f)
		keys.insert(GameKey("Jump"));
}

std::set<SDL_Keycode> RouteDriver::Keys(float heroX, float heroY, bool onGround)
{
	std::set<SDL_Keycode> keys;
	bool still = false;
	m_actionKeyHeld = false;
	if (m_actionFrames > 0)
	{
		--m_actionFrames;
		if (m_actionKey != SDLK_UNKNOWN)
			keys.insert(m_actionKey);
		if (m_burstUp)
			keys.insert(GameKey("Up"));
		else if (m_aimKey != SDLK_UNKNOWN)
			keys.insert(m_aimKey);
		if (m_aimSideKey != SDLK_UNKNOWN)
			keys.insert(m_aimSideKey);
		m_actionKeyHeld = m_actionKey != SDLK_UNKNOWN;
		still = m_standStill;
	}
	else if (m_settleFrames > 0)
	{
		// Only on the ground: a strike in the air (a swing caught on the way
		// down) keeps its steering.
		--m_settleFrames;
		still = onGround;
	}
	// A jump needs ground underfoot and the jump key up the frame before.
	if (m_jumpArmed && onGround && !m_jumpKeyWasDown)
		m_jumpArmed = false;
	else if (m_jumpArmed)
		m_jumpKeyWasDown = false;
	if (!m_jumpArmed && m_jumpHold > 0)
	{
		--m_jumpHold;
		keys.insert(GameKey("Jump"));
	}
	m_jumpKeyWasDown = keys.count(GameKey("Jump")) != 0;
	if (m_pSub)
	{
		if (!still)
			Steer(*m_pSub, heroX, heroY, keys);
		return keys;
	}
	if (m_waitingForPuppy || m_waitingForRide || m_waitingForClear)
		return keys;
	if (m_waitingForTarget)
	{
		// Out from under a drop, else back to where he waits.
		const float back = m_waitX - heroX;
		if (m_dodge != 0)
			keys.insert(m_dodge > 0 ? GameKey("Right") : GameKey("Left"));
		else if (std::fabs(back) > kWaitSlack)
			keys.insert(back > 0 ? GameKey("Right") : GameKey("Left"));
		return keys;
	}
	const RoutePoint& to = m_route.points[static_cast<std::size_t>(m_target)];
	const float dx = to.x - heroX, dy = to.y - heroY;
	if (!still && std::fabs(dx) > kReach / 2)
		keys.insert(dx > 0 ? GameKey("Right") : GameKey("Left"));
	if (!still && m_flying && std::fabs(dy) > kReach / 2)
		keys.insert(dy > 0 ? GameKey("Down") : GameKey("Up"));
	return keys;
}

RouteResult RouteDriver::Play(RouteGame& game)
{
	RouteResult r;
	r.expectedFrames = m_route.frames;
	r.limitFrames = m_route.frames * 3 / 2;

	// Until play starts; a tutorial picture is tapped away.
	bool touching = false;
	for (int i = 0;; ++i)
	{
		if (!game.Running(r.failure))
			return r;
		GSLevel* level = game.Level();
		if (level && level->IsLoadingEnded())
			break;
		if (i >= kStartFrames)
		{
			r.failure = "the level's play did not start within " + std::to_string(kStartFrames) + " frames";
			return r;
		}
		const bool tutorial = level && level->IsTutorialPictureShown();
		if (tutorial && !touching)
			game.Note("the level's tutorial picture is tapped away");
		touching = tutorial && !touching;
		game.Frame({}, touching);
	}
	if (!game.Hero())
	{
		r.failure = "the level has no hero";
		return r;
	}
	const int startLives = game.Hero()->GetLives();
	const std::size_t last = m_route.points.size() - 1;
	m_flying = CCurrentLevel::m_curLevelType == LEVEL_TYPE_FALL;
	m_target = 1;
	m_approach = Sign(m_route.points[1].x - game.Hero()->GetX());
	m_approachY = Sign(m_route.points[1].y - game.Hero()->GetY());
	float best = Distance(1, game.Hero()->GetX(), game.Hero()->GetY());
	int lastGain = 0;
	int framesInEnd = 0;
	const CTrigger* endTransfer = nullptr;

	for (int frame = 0;; ++frame)
	{
		r.frames = frame;
		if (m_stop && m_stop(frame))
		{
			r.stopped = true;
			return r;
		}
		std::string why;
		if (!game.Running(why))
		{
			r.failure = why;
			return r;
		}
		GSLevel* level = game.Level();
		CWorm* hero = game.Hero();
		if (!level || !hero)
		{
			r.failure = "the level ended without the hero at its end";
			return r;
		}
		const float x = hero->GetX(), y = hero->GetY();
		m_pSub = dynamic_cast<CSubmarine*>(hero->m_pLinkActor);
		r.hp = hero->GetHP();
		r.lives = hero->GetLives();
		r.levelWon = level->IsEnded() && level->IsWon();
		const std::string where =
		    At(x, y) + " after point " + std::to_string(r.pointReached) + ", frame " + std::to_string(frame);
		if (r.hp <= 0 || r.lives < startLives || level->IsDeathSequenceRunning())
		{
			r.failure = "the hero died at " + where;
			return r;
		}
		// The level end may take a frame or two to see him arrive (from above,
		// his box enters it with his feet).
		framesInEnd = m_route.levelEnd.Contains(x, y) ? framesInEnd + 1 : 0;
		// Flying off takes its time; the level ends when he is gone.
		const bool leaving = hero->m_pCurrentState == CWormStateExit::GetSingletonPtr();
		// At a transfer only the transfer itself ends the level.
		if (r.levelWon || (framesInEnd > kEndFrames && !leaving && !m_route.endsAtTransfer))
		{
			r.reachedEnd = true;
			if (frame > r.limitFrames)
				r.failure = "the end took longer than the limit";
			return r;
		}
		if (frame >= r.limitFrames)
		{
			r.failure = "not at the end within " + std::to_string(r.limitFrames) + " frames: " + where;
			return r;
		}
		// The transfer the route ends in may be moved by an actor (a beaten
		// snowman's teleporter comes to where it melted): the last point
		// follows it.
		if (m_route.endsAtTransfer && !endTransfer)
			for (const CTrigger* t : level->GetTriggers())
			{
				const zov::core::rect<int>& box = t->GetBox();
				if (t->GetTypeTag() == RQ_MESSAGE_TAG_TRIGGER_TRANSFER &&
				    float(box.UpperLeftCorner.X) == m_route.levelEnd.left &&
				    float(box.UpperLeftCorner.Y) == m_route.levelEnd.top)
					endTransfer = t;
			}
		if (endTransfer)
		{
			const zov::core::rect<int>& box = endTransfer->GetBox();
			m_route.points[last].x = float(box.getCenter().X);
			m_route.points[last].y = float(box.LowerRightCorner.Y);
			m_route.levelEnd = {float(box.UpperLeftCorner.X), float(box.UpperLeftCorner.Y),
			                    float(box.LowerRightCorner.X), float(box.LowerRightCorner.Y)};
		}
		const RoutePoint& from = m_route.points[static_cast<std::size_t>(m_target - 1)];
		const RoutePoint& to = m_route.points[static_cast<std::size_t>(m_target)];
		// Below the level's bottom the hero dies of the fall in a few frames, so
		// that is as deep as a fall can be seen.
		const float fallFloor =
		    std::min(std::max(from.y, to.y) + kFallDepth, level->GetLevelArea().LowerRightCorner.Y);
		if (y > fallFloor)
		{
			r.failure = "the hero fell below the route at " + where;
			return r;
		}

		// A boss's hint opens over the fight: a player taps it away (a tap is
		// a touch and its release), and the wait is no stall.
		if (level->IsHintDialogOpen())
		{
			touching = !touching;
			lastGain = frame;
			game.Frame({}, touching);
			continue;
		}
		touching = false;

		// Carried back by the escort's monster (hidden while it flies him):
		// he takes the route up again from where it drops him, unless the
		// route waits out the carry where it is.
		const bool carryAwaited = m_timedWait && m_actionFrames > 0;
		if (!hero->m_bVisible && !m_hidden)
			m_hiddenAtX = x;
		else if (hero->m_bVisible && m_hidden && x < m_hiddenAtX - kCarriedBack && !carryAwaited)
		{
			game.Note("carried back to " + At(x, y));
			TakeUpFrom(x, y);
			r.pointReached = m_target - 1;
			best = Distance(m_target, x, y);
		}
		m_hidden = !hero->m_bVisible;
		if (m_hidden)
			lastGain = frame;
		if (m_waitingForPuppy)
		{
			if (PuppyOnItsWay(*level))
				m_waitingForPuppy = false;
			else if (++m_waitedFrames > kWaitForPuppyFrames)
			{
				r.failure = "the puppy never came past " + std::to_string(int(m_puppyPastX)) + " at " + where;
				return r;
			}
			lastGain = frame;
		}

		if (m_waitingForRide)
		{
			if (RideComeRound(*level))
				m_waitingForRide = false;
			else if (++m_waitedFrames > kWaitForPuppyFrames)
			{
				r.failure = "no platform came round to " + At(m_rideX, m_rideY) + " at " + where;
				return r;
			}
			lastGain = frame;
		}

		if (m_waitingForClear)
		{
			bool inReach = false;
			const int side = SwarmOverTheWay(*level, *hero, inReach);
			if (side == 0)
				m_waitingForClear = false;
			else if (++m_waitedFrames > kWaitForPuppyFrames)
			{
				r.failure = "swarms kept flying over the way at " + where;
				return r;
			}
			else if (inReach && m_actionFrames == 0 && m_settleFrames == 0)
			{
				// He turns to the swarm as he strikes at it.
				m_actionFrames = kTapFrames;
				m_actionKey = GameKey("Whip");
				m_aimKey = SDLK_UNKNOWN;
				m_aimSideKey = GameKey(side > 0 ? "Right" : "Left");
				m_standStill = true;
				m_timedWait = false;
				m_settleFrames = kStrikeFrames;
			}
			lastGain = frame;
		}

		m_dodge = 0;
		m_burstUp = m_burst && m_actionFrames > 0 && Overhead(*level, *hero);
		if (m_waitingForTarget)
		{
			m_dodge = DropSide(*level, *hero, m_backSide);
			// He steps up to a target out of reach, and turns to it.
			const Target target = m_dodge == 0 ? NearestTarget(*level, *hero) : Target{};
			m_stillFrames = target.side != 0 ? m_stillFrames + 1 : 0;
			// A target beaten before its wait (a stronger gun, fewer hit
			// points) leaves nothing to wait for: the route goes on.
			m_goneFrames = m_dodge == 0 && !target.seen ? m_goneFrames + 1 : 0;
			if (m_goneFrames >= kGoneFrames)
				m_waitingForTarget = false;
			else if (m_stillFrames >= kStillFrames &&
			         (!target.inReach || (target.side > 0) != hero->IsFace2Right()))
				m_dodge = target.side;
			else if (m_stillFrames >= kStillFrames)
				m_waitingForTarget = false;
			else if (++m_waitedFrames > kWaitForFrames)
			{
				r.failure = "no target came within reach at " + where;
				return r;
			}
			lastGain = frame;
		}

		// Points reached (or passed) start their actions; waiting and
		// actions in place count as progress. A point at the place of the
		// one before waits until that one's action is over and its key up,
		// and is then taken where he stands (a wait may have moved him).
		while (static_cast<std::size_t>(m_target) < last && !m_waitingForTarget && !m_waitingForPuppy &&
		       !m_waitingForRide && !m_waitingForClear)
		{
			const RoutePoint& before = m_route.points[static_cast<std::size_t>(m_target - 1)];
			const RoutePoint& next = m_route.points[static_cast<std::size_t>(m_target)];
			const bool samePlace =
			    std::fabs(next.x - before.x) <= kReach && std::fabs(next.y - before.y) <= kReach;
			if (samePlace && (m_actionFrames > 0 || m_settleFrames > 0 || m_actionKeyHeld))
				break;
			if (!samePlace && !Reached(m_target, x, y))
				break;
			game.Note("route point " + std::to_string(m_target) + " " + At(next.x, next.y) + ": " +
			          next.text);
			Arrive(m_target);
			r.pointReached = m_target++;
			m_approach = Sign(m_route.points[static_cast<std::size_t>(m_target)].x - x);
			m_approachY = Sign(m_route.points[static_cast<std::size_t>(m_target)].y - y);
			best = Distance(m_target, x, y);
			lastGain = frame;
		}
		const float distance = Distance(m_target, x, y);
		// A hurt hero (a raven's peck holds him for its whole length) cannot
		// move on, nor can one a grabber holds (a UFO's beam).
		const bool held = hero->m_pCurrentState == CWormStateHurt::GetSingletonPtr() ||
		                  hero->m_pCurrentState == CWormStateBindHurt::GetSingletonPtr();
		// A boss's death scene freezes him until it ends the level.
		const bool frozen = hero->IsFrozen();
		// Turning the submarine's engines round takes its time.
		const bool turning = m_pSub && m_pSub->GetEngineAngle() != m_lastEngineAngle;
		m_lastEngineAngle = m_pSub ? m_pSub->GetEngineAngle() : 0.f;
		if (distance < best - 2.f || m_actionFrames > 0 || m_settleFrames > 0 || m_jumpHold > 0 || held ||
		    frozen || turning)
		{
			best = std::min(best, distance);
			lastGain = frame;
		}
		else if (frame - lastGain > kStallFrames)
		{
			r.failure = "the hero got stuck at " + where;
			return r;
		}
		game.Frame(Keys(x, y, hero->IsOnGround()));
	}
}
} // namespace route
