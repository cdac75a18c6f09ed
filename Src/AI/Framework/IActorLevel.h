#pragma once
// The running level as actors, triggers, effects and foregrounds see it: its
// camera, area and heroes, its actors, the managers they push effects and
// pickups to, and the commands they give the level (end it, shake it, open the
// boss hint). The level state implements it and registers itself while it
// runs. A level without some part answers null, zero or false for it.
#include "core/rect.h"
#include "core/vector2d.h"

#include <string>
#include <vector>

class CActor;
class CWorm;
class CWormBase;
class Camera;
class IPhonePad;
class BonusManager;
class CEffectManager;
class CDamageTable;
class CTrigger;
class IOxygenTimer;
class Lightning;
struct LevelRules;

class IActorLevel
{
public:
	// The axis GetNearestMainPlayer measures along (both for the true distance).
	enum NEAR_ORIENTATION
	{
		NEAR_X = 1,
		NEAR_Y = 2,
	};

	virtual ~IActorLevel() = default;

	// ---- Camera and area -----------------------------------------------------
	// The camera centre and the view size in world units.
	virtual zov::core::vector2df GetCameraCenter() const { return {}; }
	virtual int GetCameraWidth() const { return 0; }
	virtual int GetCameraHeight() const { return 0; }
	// False while the level has no camera; the camera calls then mean nothing.
	virtual bool HasCamera() const { return false; }
	// The camera's view rectangle in world units (left, top, right, bottom).
	virtual zov::core::rect<float> GetCameraRect() const { return {}; }
	// The camera's centre, whole units.
	virtual int GetCameraPosX() const { return 0; }
	virtual int GetCameraPosY() const { return 0; }
	virtual Camera* GetLevelCamera() { return nullptr; }
	// The level's extent in world units (y grows downwards).
	virtual zov::core::rect<float> GetLevelArea() const { return {}; }
	// Shakes the view while on.
	virtual void ShakeScreen(bool /*on*/) {}

	// ---- Main players --------------------------------------------------------
	virtual int GetMainPlayerCount() const { return 0; }
	// Null for an index outside 0 .. count - 1 (the same for the calls below).
	virtual CActor* GetMainPlayerActor(int /*index*/) const { return nullptr; }
	virtual CWormBase* GetMainHero(int /*index*/) const { return nullptr; }
	// The steered hero of slot i; null for a standing one.
	virtual CWorm* GetMainWorm(int /*index*/) const { return nullptr; }
	virtual bool IsMainPlayerAlive(int /*index*/) const { return false; }
	// The n-th hero still alive.
	virtual CWormBase* GetMainPlayerAlive(int /*n*/) const { return nullptr; }
	virtual int GetMainPlayerAliveCount() const { return 0; }
	virtual bool IsMainPlayerGameOver(int /*index*/) const { return false; }
	virtual int GetMainPlayerGameOverCount() const { return 0; }
	virtual CWormBase* GetNearestMainPlayer(const CActor* /*actor*/, int /*orientation*/) const
	{
		return nullptr;
	}
	// The hero's collision box in the world.
	virtual zov::core::rect<int> GetActorColBoxInWorld(const CWorm* /*hero*/) const { return {}; }
	// Gives the hero the pickup of `kind` found at (x, y), as a dynamic pickup.
	virtual void BonusAction(int /*kind*/, int /*x*/, int /*y*/, CWorm* /*hero*/) {}
	// The level's damage percent for a hurt box.
	virtual int GetHurtBoxDamagePercent() const { return 100; }
	// Added to the hero's steering speed in the air (the level table's value).
	virtual float GetWormJumpSpeedModifier() const { return 0.f; }
	// Which of the hero's images the level loads: a name stands for the images
	// whose file name holds it, "*" for all; an empty list loads all.
	virtual std::vector<std::string> GetBaxTexturesNames() const { return {}; }

	// ---- Actors --------------------------------------------------------------
	virtual const std::vector<CActor*>& GetAllActors() const { return NoActors(); }
	virtual const std::vector<CActor*>& GetActiveActorList() { return NoActors(); }
	virtual void ActivateActor(CActor* /*actor*/, bool /*force*/) {}
	// The level's triggers, in file order.
	virtual const std::vector<CTrigger*>& GetTriggers() const
	{
		static const std::vector<CTrigger*> none;
		return none;
	}
	// The sky's lightning; null for a level without one.
	virtual Lightning* GetLightning() const { return nullptr; }
	// The race's object manager and rival racer; null outside a race.
	virtual CActor* GetSpaceObjectManager() const { return nullptr; }
	virtual CActor* GetRivalRacer() const { return nullptr; }
	// The escorted puppy (the last one built); null in a level without one.
	virtual CActor* GetEscortedPuppy() const { return nullptr; }

	// ---- Level-wide services -------------------------------------------------
	virtual IPhonePad* GetPad() const { return nullptr; }
	virtual BonusManager* GetBonusManager() const { return nullptr; }
	virtual CEffectManager* GetEffectManager() const { return nullptr; }
	// The damage model the level read as it started.
	virtual const CDamageTable* GetDamageTable() const { return nullptr; }
	// The gun sound restarts at most every third hero update of the level (the
	// updates of all its heroes count): true when it may start now, which
	// starts the count.
	virtual bool TakeGunSoundTurn() { return true; }
	// One hero update has passed.
	virtual void CountHeroUpdate() {}
	// Plays the level's effect of the type at the point.
	virtual void PlayEffect(int /*type*/, float /*x*/, float /*y*/) {}
	// The big title animation across the view.
	virtual void SetTextEffect(int /*animation*/) {}
	virtual bool HasTextEffectEnded() const { return true; }
	// The cow flies once across the background.
	virtual void StartFlyingCow() {}
	// The final level's end credits have scrolled to their end.
	virtual bool HaveEndCreditsFinished() const { return false; }
	// The final level's end credits start scrolling.
	virtual void ShowEndCredits() {}
	// While the editor holds the level, nothing plays.
	virtual bool IsUpdateSuspended() const { return false; }

	// ---- Level course --------------------------------------------------------
	// Ends the level: at once with flyAwayParam -1, otherwise once the heroes
	// have flown away.
	virtual void EndLevel(int /*nextLevelId*/, int /*flyAwayParam*/, bool /*won*/) {}
	virtual bool IsEnded() const { return false; }
	// The bungee duel's round, 0 to 2; the round ends, or is played again.
	virtual int GetRoundNumber() const { return 0; }
	virtual void EndRound() {}
	virtual void RequestRoundReset() {}
	// The boss trigger's call: the hint of the boss class, for the level's
	// actor of that class and id.
	virtual void StartHintDialog(int /*classId*/, int /*id*/) {}
	// The heroes are lost: the level starts again (from the last check point
	// with keepProgress).
	virtual void ResetLevel(bool /*keepProgress*/) {}
	// The first HUD shows the timer's oxygen time, or stops showing it.
	virtual void ShowOxygenTime(const IOxygenTimer* /*timer*/, bool /*shown*/) {}
	// The rules the level table gives the level (see LevelRules).
	virtual const LevelRules& GetLevelRules() const = 0;

	static IActorLevel* GetCurrent() { return s_pCurrent; }
	// The running level's camera; null outside a level.
	static Camera* CurrentCamera() { return s_pCurrent ? s_pCurrent->GetLevelCamera() : nullptr; }
	// The level state sets itself on entering and null on leaving.
	static void SetCurrent(IActorLevel* level) { s_pCurrent = level; }

protected:
	static const std::vector<CActor*>& NoActors()
	{
		static const std::vector<CActor*> none;
		return none;
	}

private:
	inline static IActorLevel* s_pCurrent = nullptr;
};
