#pragma once
// The running level's effects and pickups as actors use them: the managers
// they push effects and pickups to, the level's effect of a type at a point,
// a pickup handed to a hero, and the damage model the level read. One of the
// roles of IActorLevel.
class BonusManager;
class CDamageTable;
class CEffectManager;
class CWorm;

class ILevelEffects
{
public:
	virtual ~ILevelEffects() = default;

	virtual BonusManager* GetBonusManager() const = 0;
	virtual CEffectManager* GetEffectManager() const = 0;
	// Plays the level's effect of the type at the point.
	virtual void PlayEffect(int type, float x, float y) = 0;
	// Gives the hero the pickup of `kind` found at (x, y), as a dynamic pickup.
	virtual void BonusAction(int kind, int x, int y, CWorm* hero) = 0;
	// The damage model the level read as it started.
	virtual const CDamageTable* GetDamageTable() const = 0;
};
