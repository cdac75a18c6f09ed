#pragma once
// Where a button of the on-screen pad would cover the hero: every play-through
// asks it of the hero's start, the route play-throughs of the level end too.
#include "core/vector2d.h"

#include <optional>

namespace route
{
class RouteGame;

// The first point of the hero's box (on the 480 x 320 touch screen) under a
// pad button, if any: its corners, edge middles and centre.
std::optional<zov::core::vector2df> UnderPad(const RouteGame& game);

// Looked at after each frame of a play: where the hero stood while still at
// his start, and where he stood when the level last ran.
class PadCover
{
public:
	void Observe(const RouteGame& game);

	std::optional<zov::core::vector2df> atStart, last;

private:
	std::optional<float> m_startX;
};
} // namespace route
