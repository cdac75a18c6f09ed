#pragma once
// The loading steps every running level takes, in the order the caller runs
// them: each reads one of the current level's files (CCurrentLevel) into the
// actor world and its parts. The level state runs them among its loading
// screen's steps and names the failures; a test world runs them at once.
#include <vector>

class AnimObject2D;
class BonusManager;
class Camera;
class CEffectManager;
class LevelActorWorld;

class LevelLoadSteps
{
public:
	explicit LevelLoadSteps(LevelActorWorld& world) : m_world(world) {}

	enum class Pickups
	{
		Loaded,
		FileFailed,
		// The file read, but the pickups' sprites did not: no pickups.
		NoBank,
	};
	Pickups LoadPickups(BonusManager& bonuses) const;
	// The trigger file's triggers, built with the pickups they may drop.
	bool LoadTriggers(BonusManager* bonuses) const;

	struct Actors
	{
		bool fileLoaded = false;
		// Why a race's actors cannot run one; null when they can or the level is no race.
		const char* raceFault = nullptr;
		bool Ok() const { return fileLoaded && !raceFault; }
	};
	Actors LoadActors() const;
	// Where the camera starts and how it moves for the level's type.
	void PlaceCamera(Camera& camera) const;

	struct Effects
	{
		// The pool that cannot be loaded; -1 when all are.
		int failedPool = -1;
		bool textLoaded = true;
		bool Ok() const { return failedPool < 0 && textLoaded; }
	};
	// Every level's effect pools, then the level's own, and the hidden text effect.
	static Effects LoadEffects(CEffectManager& effects, const std::vector<int>& levelPools,
	                           AnimObject2D& textEffect);
	// Each hero learns its slot; all play on this machine.
	void NumberHeroes() const;

private:
	LevelActorWorld& m_world;
};
