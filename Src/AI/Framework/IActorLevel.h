#pragma once
// What actors read of the running level: its camera's view size, its heroes
// and its effects. The level state implements it and registers itself while
// it runs.
#include "core/vector2d.h"

class CActor;

class IActorLevel
{
public:
	virtual ~IActorLevel() = default;
	// The camera centre and the view size in world units.
	virtual zov::core::vector2df GetCameraCenter() const = 0;
	virtual int GetCameraWidth() const = 0;
	virtual int GetCameraHeight() const = 0;
	virtual int GetMainPlayerCount() const = 0;
	// Null for an index outside 0 .. count - 1.
	virtual CActor* GetMainPlayerActor(int index) const = 0;
	// Plays the level's effect of the type at the point.
	virtual void PlayEffect(int type, float x, float y) = 0;

	static IActorLevel* GetCurrent() { return s_pCurrent; }
	static void SetCurrent(IActorLevel* level) { s_pCurrent = level; }

private:
	inline static IActorLevel* s_pCurrent = nullptr;
};
