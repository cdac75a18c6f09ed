#include "RouteDriver.h"

#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
// Catching hold: the jump up with Up held, then climbing with Up.
constexpr int kHangFrames = 60;
constexpr int kClimbFrames = 20;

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

void RouteDriver::Arrive(int point)
{
	const RoutePoint& p = m_route.points[static_cast<std::size_t>(point)];
	auto hold = [this](int frames, SDL_Keycode key, bool still)
	{
		m_actionFrames = frames;
		m_actionKey = key;
		m_standStill = still;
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
	case Action::Shoot:
		hold(kTapFrames, GameKey("Shoot"), true);
		break;
	case Action::Wait:
		hold((p.waitMs + 15) / 16, SDLK_UNKNOWN, true);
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
	}
}

std::set<SDL_Keycode> RouteDriver::Keys(float heroX, bool onGround)
{
	std::set<SDL_Keycode> keys;
	bool still = false;
	if (m_actionFrames > 0)
	{
		--m_actionFrames;
		if (m_actionKey != SDLK_UNKNOWN)
			keys.insert(m_actionKey);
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
	const float dx = m_route.points[static_cast<std::size_t>(m_target)].x - heroX;
	if (!still && std::fabs(dx) > kReach / 2)
		keys.insert(dx > 0 ? GameKey("Right") : GameKey("Left"));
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
		touching = level && level->IsTutorialPictureShown() && !touching;
		game.Frame({}, touching);
	}
	if (!game.Hero())
	{
		r.failure = "the level has no hero";
		return r;
	}
	const int startLives = game.Hero()->GetLives();
	const std::size_t last = m_route.points.size() - 1;
	m_target = 1;
	m_approach = Sign(m_route.points[1].x - game.Hero()->GetX());
	float best = std::fabs(m_route.points[1].x - game.Hero()->GetX());
	int lastGain = 0;

	for (int frame = 0;; ++frame)
	{
		r.frames = frame;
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
		if (r.levelWon || m_route.levelEnd.Contains(x, y))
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

		// Points reached (or passed) start their actions; waiting and
		// actions in place count as progress.
		while (static_cast<std::size_t>(m_target) < last)
		{
			const float dx = m_route.points[static_cast<std::size_t>(m_target)].x - x;
			if (std::fabs(dx) > kReach && Sign(dx) == m_approach)
				break;
			Arrive(m_target);
			r.pointReached = m_target++;
			m_approach = Sign(m_route.points[static_cast<std::size_t>(m_target)].x - x);
			best = std::fabs(m_route.points[static_cast<std::size_t>(m_target)].x - x);
			lastGain = frame;
		}
		const float distance = std::fabs(m_route.points[static_cast<std::size_t>(m_target)].x - x);
		if (distance < best - 2.f || m_actionFrames > 0 || m_settleFrames > 0 || m_jumpHold > 0)
		{
			best = std::min(best, distance);
			lastGain = frame;
		}
		else if (frame - lastGain > kStallFrames)
		{
			r.failure = "the hero got stuck at " + where;
			return r;
		}
		game.Frame(Keys(x, hero->IsOnGround()));
	}
}
} // namespace route
