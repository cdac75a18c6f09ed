#pragma once
// A level's play-through as its source's `route` layer writes it: the points
// from the hero's start to the level end, what the player does at each and
// the frame by which the hero should be there, and the level end's box.
#include <stdexcept>
#include <string>
#include <vector>

namespace route
{
enum class Action
{
	RunTo,
	Jump,
	LongJump,
	Whip,
	// Strikes with the whip holding Up and ahead: at what flies over him.
	WhipUp,
	Shoot,
	// Fires the gun holding Up: at what hovers over him.
	ShootUp,
	// Fires the gun holding Up and ahead (the way he came): up at an angle.
	ShootAheadUp,
	Wait,
	Hang,
	Climb,
	Press,
	// Waits until something his whip can strike stands still, and steps up to it.
	WaitForTarget,
	// Waits until the escorted puppy is on its way again this far right of the point.
	WaitForPuppy,
	// Waits until a circling platform comes round to a place beside the point.
	WaitForRide,
	// Waits until no bee swarm flies over the way ahead, swatting those that come at him.
	WaitForClear
};

struct RoutePoint
{
	float x = 0.f, y = 0.f;
	Action action = Action::RunTo;
	// Wait: milliseconds; Shoot: how long the key is held (0: a tap); Press: the game key's name ("Down",
	// "Up", ...).
	int waitMs = 0;
	std::string key;
	// WaitForPuppy: how far right of the point (pixels, may be negative) the puppy must be.
	int puppyAhead = 0;
	// WaitForRide: where, from the point, the platform must come round to.
	int rideDx = 0, rideDy = 0;
	// WaitForClear: how far ahead of the point (pixels, negative to the left) no swarm may fly.
	int clearAhead = 0;
	// The frame by which the hero should have reached the point.
	int frame = 0;
	// The action as the route writes it.
	std::string text;
};

struct Box
{
	float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
	bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct Route
{
	std::vector<RoutePoint> points;
	// The frames the whole route should take.
	int frames = 0;
	Box levelEnd;
	// The level ends where a transfer trigger takes the heroes on (a pad's
	// teleporter): arriving there is not the end, the transfer is.
	bool endsAtTransfer = false;
};

// A route that cannot be read: its file and what is wrong.
class RouteError : public std::runtime_error
{
	using std::runtime_error::runtime_error;
};

// One action as the route writes it ("run to", "wait 500", "wait for target",
// "wait for puppy 120", "press Down").
// Throws RouteError for an action nobody can play.
void ParseAction(const std::string& text, RoutePoint& point);

// The route of a level source (.tmx): its one `route` polyline and its one
// `LevelEnd` trigger. Throws RouteError.
Route ReadRoute(const std::string& mapPath);
} // namespace route
