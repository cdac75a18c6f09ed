#pragma once
// Plays a level by its route as a player would: each frame it looks where the
// hero is and holds the keys that take him to the next point, doing the
// point's action there (jump, whip, wait, ...). A point at the place of the
// one before waits for that one's action to end and is then taken where he
// stands. In a free-fall level he steers up and down to each point as well.
// While he waits for a target he steps up to it when it stands out of
// his whip's reach, and out from under anything dropping on him. It only
// presses keys; it fails when the hero dies, falls below the route, stops
// getting anywhere or takes more than half as long again as the route expects.
// Riding the submarine, he steers it to each point as a player would: he
// turns its engines toward the way he wants to go and thrusts, and lets the
// water slow it down near the point.
// Escorting the puppy he waits where the route says until it is on its way
// past a place; carried back by its monster, he takes the route again from
// the first point ahead of where he was dropped.
#include "Route.h"

#include <SDL2/SDL_keycode.h>

#include <functional>
#include <set>
#include <string>

class CSubmarine;
class CWorm;
class GSLevel;

namespace route
{
class RouteGame;

struct RouteResult
{
	// The hero stood in the level end's box, alive, within the limit.
	bool reachedEnd = false;
	// The level itself ended, won.
	bool levelWon = false;
	// Frames of play (from the first frame the level plays) until the end or the failure.
	int frames = 0;
	int expectedFrames = 0;
	int limitFrames = 0;
	int hp = 0;
	int lives = 0;
	// The last route point the hero reached.
	int pointReached = 0;
	// Why the play-through failed; empty when it reached the end.
	std::string failure;
	// The play was stopped where the caller asked, short of the end.
	bool stopped = false;

	std::string Summary() const;
};

class RouteDriver
{
public:
	// Frames of play started: the level loads and shows its tutorial first.
	static constexpr int kStartFrames = 900;
	// Frames without coming nearer the next point that count as stuck.
	static constexpr int kStallFrames = 150;
	// The hero has fallen when he is this far below the points around him.
	static constexpr float kFallDepth = 400.f;
	// Frames the hero may stand in the level end before the level ends.
	static constexpr int kEndFrames = 30;
	// A `wait for target` that sees none this long fails.
	static constexpr int kWaitForFrames = 1500;
	// A `wait for puppy` that it never ends this long fails.
	static constexpr int kWaitForPuppyFrames = 3000;
	// Shown again this far behind where he was hidden: he was carried back.
	static constexpr float kCarriedBack = 150.f;

	explicit RouteDriver(Route route) : m_route(std::move(route)) {}

	RouteResult Play(RouteGame& game);
	// Play stops before the first frame of play for which this answers true
	// (frames counted from the first frame the level plays).
	void StopWhen(std::function<bool(int frame)> stop) { m_stop = std::move(stop); }

private:
	// The side (1 right, -1 left) of the nearest point before this one at
	// another place; left when none.
	int BackSide(int point) const;
	// Starts the action of the point the hero has just reached.
	void Arrive(int point);
	// Carried back to x: the route goes on from the first point ahead of it.
	void TakeUpFrom(float x, float y);
	// The level's puppy walks (or is thrown or carried) at or past where he waits for it.
	bool PuppyOnItsWay(GSLevel& level) const;
	bool RideComeRound(GSLevel& level) const;
	// The side (1 right, -1 left) of a hatched swarm over the way a `wait for
	// clear` keeps, or 0 when none flies there; `inReach` whether his whip
	// reaches it where he stands.
	int SwarmOverTheWay(GSLevel& level, CWorm& hero, bool& inReach) const;
	// The hero at (x, y) has reached or passed the point.
	bool Reached(int point, float x, float y) const;
	// How far he is from the point along the ways he steers.
	float Distance(int point, float x, float y) const;
	// The keys to hold this frame, moving toward the current target.
	std::set<SDL_Keycode> Keys(float heroX, float heroY, bool onGround);
	// The turn and thrust keys that take the submarine toward the target.
	void Steer(CSubmarine& sub, float heroX, float heroY, std::set<SDL_Keycode>& keys) const;

	Route m_route;
	std::function<bool(int frame)> m_stop;
	int m_target = 1;
	int m_approach = 0;
	// A free-fall level: he steers up and down as well, toward each point's y.
	bool m_flying = false;
	int m_approachY = 0;
	// The submarine he rides, if any: he steers it both ways.
	CSubmarine* m_pSub = nullptr;
	float m_lastEngineAngle = 0.f;
	// The action under way: frames left of it and the key it holds.
	int m_actionFrames = 0;
	SDL_Keycode m_actionKey = SDLK_UNKNOWN;
	// Held with the action key (Up for a shot upward).
	SDL_Keycode m_aimKey = SDLK_UNKNOWN;
	// Held with the aim: the way he faces, for a strike up and ahead.
	SDL_Keycode m_aimSideKey = SDLK_UNKNOWN;
	// A `wait for target` under way: where, and the frames it has waited;
	// the side he steps to from under something dropping on him meanwhile.
	bool m_waitingForTarget = false;
	float m_waitX = 0.f;
	int m_waitedFrames = 0;
	int m_dodge = 0;
	int m_stillFrames = 0;
	int m_goneFrames = 0;
	// A `wait for puppy` under way: the x the puppy must reach.
	bool m_waitingForPuppy = false;
	float m_puppyPastX = 0.f;
	// A `wait for ride` under way: where a circling platform must come round to.
	bool m_waitingForRide = false;
	float m_rideX = 0.f, m_rideY = 0.f;
	// A `wait for clear` under way: the stretch (level x) no swarm may fly over.
	bool m_waitingForClear = false;
	float m_clearFromX = 0.f, m_clearToX = 0.f;
	// Hidden (held by the monster) since this x; shown is when he is not.
	bool m_hidden = false;
	// The action under way is a `wait MS`.
	bool m_timedWait = false;
	float m_hiddenAtX = 0.f;
	int m_backSide = -1;
	// A `shoot for MS` burst under way, and whether it aims up this frame.
	bool m_burst = false;
	bool m_burstUp = false;
	// The action's key was down in the last frame's keys.
	bool m_actionKeyHeld = false;
	bool m_standStill = false;
	// Frames to stand still after the action's key: a strike is not turned
	// round by the run to the next point.
	int m_settleFrames = 0;
	// A jump waits for the ground under the hero and a released jump key.
	bool m_jumpArmed = false;
	int m_jumpHold = 0;
	bool m_jumpKeyWasDown = false;
};
} // namespace route
