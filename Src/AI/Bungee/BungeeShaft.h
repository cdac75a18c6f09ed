#pragma once
// The bungee duel's shaft: its walls, the water, the rope modes that the hero
// and the opponent share, and the level services both reach.
#include "core/vector2d.h"

class AnimObject2D;
class CBungeeWorm;
class IActorLevel;

namespace BungeeShaft
{
inline constexpr float LEFT_WALL = 400.f;
inline constexpr float RIGHT_WALL = 1620.f;
inline constexpr float HERO_WATER = 9110.f;
inline constexpr float OPPONENT_WATER = 9120.f;

// Phases of a rope's bounce cycle.
enum RopeMode
{
	ROPE_ENDED = -1,
	ROPE_DROP = 0,
	ROPE_STRETCH = 1,
	ROPE_BRAKE = 2,
	ROPE_CLIMB_START = 3,
	ROPE_CLIMB = 4,
	ROPE_CLIMB_BRAKE = 5,
	ROPE_TOP = 6,
	ROPE_BOTTOM = 7,
	ROPE_SNAPPED = 8,
};

inline bool IsRopeOver(int mode)
{
	return mode == ROPE_SNAPPED || mode == ROPE_ENDED;
}

// The push away from a wall: +1 at the left wall, -1 at the right, 0 between.
inline int WallPush(float x)
{
	return x <= LEFT_WALL ? 1 : x >= RIGHT_WALL ? -1 : 0;
}

// -1 below zero, else 1.
inline float Sign(float v)
{
	return v < 0.f ? -1.f : 1.f;
}

int HeroCount(const IActorLevel* level);
// Main player i of the level as a bungee hero; null when there is none.
CBungeeWorm* Hero(const IActorLevel* level, int i);
// The unit vector along (x, y); zero for a zero vector.
zov::core::vector2df Unit(float x, float y);
void PlaceSprite(AnimObject2D& sprite, float x, float y);
// A duellist's rope from its end at (x, endY) straight up to its anchor at
// the shaft's top, in world units inside the level's drawing pass.
void DrawRope(float x, float endY);
// Math::Rand() % n, never negative.
int RandBelow(int n);
// One of the four cries a hurt hero gives.
void PlayCry();
} // namespace BungeeShaft
