#pragma once
// The running level's main players (heroes) as actors see them: who plays,
// who is alive or out of the game, who is nearest, and the level's rules for
// heroes (hurt boxes, air steering, images, the gun sound's turn, the touch
// pad). One of the roles of IActorLevel.
#include "core/rect.h"

#include <string>
#include <vector>

class CActor;
class CWorm;
class CWormBase;
class IPhonePad;

class ILevelHeroes
{
public:
	// The axis GetNearestMainPlayer measures along (both for the true distance).
	enum NEAR_ORIENTATION
	{
		NEAR_X = 1,
		NEAR_Y = 2,
	};

	virtual ~ILevelHeroes() = default;

	// The heroes' count (GetMainPlayerCount) comes with the view role, which
	// carries the camera's reads of the level.

	// Null for an index outside 0 .. count - 1 (the same for the calls below).
	virtual CActor* GetMainPlayerActor(int index) const = 0;
	virtual CWormBase* GetMainHero(int index) const = 0;
	// The steered hero of slot i; null for a standing one.
	virtual CWorm* GetMainWorm(int index) const = 0;
	virtual bool IsMainPlayerAlive(int index) const = 0;
	// The n-th hero still alive.
	virtual CWormBase* GetMainPlayerAlive(int n) const = 0;
	virtual int GetMainPlayerAliveCount() const = 0;
	virtual bool IsMainPlayerGameOver(int index) const = 0;
	virtual int GetMainPlayerGameOverCount() const = 0;
	virtual CWormBase* GetNearestMainPlayer(const CActor* actor, int orientation) const = 0;
	// The hero's collision box in the world.
	virtual zov::core::rect<int> GetActorColBoxInWorld(const CWorm* hero) const = 0;
	// The level's damage percent for a hurt box.
	virtual int GetHurtBoxDamagePercent() const = 0;
	// Added to the hero's steering speed in the air (the level table's value).
	virtual float GetWormJumpSpeedModifier() const = 0;
	// Which of the hero's images the level loads: a name stands for the images
	// whose file name holds it, "*" for all; an empty list loads all.
	virtual std::vector<std::string> GetBaxTexturesNames() const = 0;
	// The gun sound restarts at most every third hero update of the level (the
	// updates of all its heroes count): true when it may start now, which
	// starts the count.
	virtual bool TakeGunSoundTurn() = 0;
	// One hero update has passed.
	virtual void CountHeroUpdate() = 0;
	virtual IPhonePad* GetPad() const = 0;
};
