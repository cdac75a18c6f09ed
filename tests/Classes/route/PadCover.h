#pragma once
// Where a button of the on-screen pad would cover the hero: every play-through
// asks it of the hero's start, the route play-throughs of the level end too.
#include "core/rect.h"
#include "core/vector2d.h"

#include <optional>

class GSLevel;

namespace route
{
class RouteGame;

// The first point of a world box (on the 480 x 320 touch screen) under a pad
// button, if any: its corners, edge middles and centre.
std::optional<zov::core::vector2df> UnderPad(const GSLevel& level, const zov::core::rect<int>& box);
// The same for the hero's box.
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
