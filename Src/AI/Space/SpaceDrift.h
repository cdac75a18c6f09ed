#pragma once
// The sky's stream past the race: how far the scenery of main player i moves
// down the 30-degree line this frame at that hero's speed.
#include "core/vector3d.h"

class IActorLevel;

namespace SpaceDrift
{
// 2 x (-speed x t) x 1720 / 700000, positive while the hero flies forward.
float Step(const IActorLevel* level, int player, float seconds);
// Moves the point along the 30-degree line by the step.
void Move(zov::core::vector3df& at, float step);
} // namespace SpaceDrift
