/*
 * Carries nine points of a world box through the camera into touch coordinates to find one under a
 * pad button, and keeps the hero's latest answers across frames.
 */
#include "PadCover.h"

#include "AI/Hero/CWorm.h"
#include "Common/IPhonePad.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

namespace route
{
std::optional<zov::core::vector2df> UnderPad(const GSLevel& level, const zov::core::rect<int>& box)
{
	const float xs[] = {float(box.UpperLeftCorner.X), float(box.getCenter().X),
	                    float(box.LowerRightCorner.X)};
	const float ys[] = {float(box.UpperLeftCorner.Y), float(box.getCenter().Y),
	                    float(box.LowerRightCorner.Y)};
	for (float x : xs)
		for (float y : ys)
		{
			// The camera's 1080 x 720 view fills the touch screen at 1 / 2.25.
			const zov::core::vector2df view = level.GetCamera().GetScreenPosition({x, y});
			// A view point of (540, 360) becomes touch (240, 160).
			const zov::core::vector2df touch{view.X / 2.25f, view.Y / 2.25f};
			if (IPhonePad::Covers(touch.X, touch.Y))
				return touch;
		}
	return std::nullopt;
}

std::optional<zov::core::vector2df> UnderPad(const RouteGame& game)
{
	CWorm* hero = game.Hero();
	GSLevel* level = game.Level();
	if (!hero || !level)
		return std::nullopt;
	return UnderPad(*level, hero->GetActorColBoxInWorld());
}

void PadCover::Observe(const RouteGame& game)
{
	// Returning here keeps the earlier answers once the hero or level is gone.
	if (!game.Hero() || !game.Level())
		return;
	if (!m_startX)
		m_startX = game.Hero()->GetX();
	last = UnderPad(game);
	// Exact comparison: a jump straight up still counts as the start, and an uncovered frame there
	// empties atStart again.
	if (game.Hero()->GetX() == *m_startX)
		atStart = last;
}
} // namespace route
