#pragma once
// What the HUD reads of the running level: its heroes (through the level's
// actor world), the camera's view and the boss hint's state. The level state
// implements it.
#include "core/rect.h"

class LevelActorWorld;

class IHudLevel
{
public:
	virtual ~IHudLevel() = default;
	virtual const LevelActorWorld& GetWorld() const = 0;
	// The camera's view rectangle in world units (left, top, right, bottom).
	virtual zov::core::rect<float> GetCameraRect() const = 0;
	virtual bool IsHintDialogOpen() const = 0;
	// A boss hint was set up and its boss is still in play.
	virtual bool IsHintDialogReady() const = 0;
};
