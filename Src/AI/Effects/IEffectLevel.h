#pragma once

// What the sprite effects, foregrounds and casings ask of the running level:
// its area, its camera, its main players and their boxes, and giving a
// player a pickup. The level state implements it and makes itself current
// while it runs; without a current level the effects that need one do nothing.
#include "core/rect.h"

class CWorm;

class IEffectLevel
{
public:
	virtual ~IEffectLevel() = default;

	// The level's extent in world units (y grows downwards).
	virtual zov::core::rect<float> GetLevelArea() const = 0;
	// False while the level has no camera; the camera calls below then mean nothing.
	virtual bool HasCamera() const = 0;
	// The camera's view rectangle in world units (left, top, right, bottom).
	virtual zov::core::rect<float> GetCameraRect() const = 0;
	// The camera's centre, whole units.
	virtual int GetCameraPosX() const = 0;
	virtual int GetCameraPosY() const = 0;

	virtual int GetMainPlayerCount() const = 0;
	// Null for an index outside 0 .. count - 1.
	virtual CWorm* GetMainPlayer(int index) const = 0;
	// The hero's collision box in the world.
	virtual zov::core::rect<int> GetActorColBoxInWorld(const CWorm* hero) const = 0;
	// Gives the hero the pickup of `kind` found at (x, y), as a dynamic pickup.
	virtual void BonusAction(int kind, int x, int y, CWorm* hero) = 0;

	static IEffectLevel* GetCurrent() { return s_current; }
	// The level state sets itself on entering and null on leaving.
	static void SetCurrent(IEffectLevel* level) { s_current = level; }

private:
	static inline IEffectLevel* s_current = nullptr;
};
