#pragma once

// What the hero's shell casings need of a pooled attach actor: its sprite,
// its resources and mode, its motion, its update (which moves it) and draw.
#include "core/vector2d.h"

class AnimObject2D;

class IAttachActor
{
public:
	// Bounces once, at its first accepted contact, then falls through everything.
	static constexpr int MODE_BOUNCE_ONCE = 3;

	virtual ~IAttachActor() = default;
	// Its position, flags, animation and draw settings.
	virtual AnimObject2D& GetSprite() = 0;
	virtual bool LoadRes(const char* path) = 0;
	// Activates it in the attach mode, never an auto-aim target, with its
	// collision box and its state machine's first state set.
	virtual void Prepare(int mode) = 0;
	// Launches it: a new flight, which answers the ground again.
	virtual void SetMotion(const zov::core::vector2df& velocity,
	                       const zov::core::vector2df& acceleration) = 0;
	virtual void Update(float ms) = 0;
	// Its flight is over: no contact is answered until the next launch (a
	// hidden casing left in the ground must not bounce there).
	virtual void EndFlight() = 0;
	virtual void Draw() = 0;
};
