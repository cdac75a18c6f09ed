/*
 * Works out how far the scenery slides in a frame and shifts a point by it. Without a hero Step
 * gives 0, and Move then leaves the point in place.
 */
#include "AI/Space/SpaceDrift.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/SpaceRace.h"

#include <cmath>
#include <numbers>

namespace SpaceDrift
{
float Step(const IActorLevel* level, int player, float seconds)
{
	const CFlyWorm* hero = SpaceRace::Hero(level, player);
	const float speed = hero ? hero->Speed() : 0.f;
	// A speed of -3000 over 0.02 s gives 2 x 60 x 1720 / 700000, about 0.295.
	return 2.f * (-speed * seconds) * 1720.f / 700000.f;
}

void Move(zov::core::vector3df& at, float step)
{
	const double angle = static_cast<double>(std::numbers::pi_v<float> / 6.f);
	at.X = static_cast<float>(at.X + step * std::cos(angle));
	at.Y = static_cast<float>(at.Y + step * std::sin(angle));
}
} // namespace SpaceDrift
