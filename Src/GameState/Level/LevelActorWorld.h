#pragma once
// The running level's actors and their frame: every actor in update and draw
// order, the ones in play, the main players (heroes) and their rebirth timers,
// the triggers, activation near the camera, the actors' and triggers' update,
// the depth order of a race and taking actors out of play and out of the
// level; and the level table's values the level keeps for its actors. The
// save data reaches the heroes through it.
#include "Common/Input/KeySnapshot.h"
#include "Game/Camera/ICameraLevel.h"
#include "Game/Save/ILevelPlayers.h"
#include "GameState/Level/ActorDepthOrder.h"
#include "GameState/Level/LevelCourseValues.h"
#include "GameState/Level/LevelSetPieces.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CActor;
class CWorm;
class CWormBase;
class CTrigger;
class CLinePhysics;
class IActorLevel;
struct ActorRecord;
struct TriggerRecord;
class BonusManager;

class LevelActorWorld : public ILevelPlayers
{
public:
	// How many heroes play, how many are in play and how many are in play or
	// still have a life.
	struct HeroTally
	{
		int count = 0;
		int alive = 0;
		int inGame = 0;
	};

	LevelActorWorld() = default;
	LevelActorWorld(const LevelActorWorld&) = delete;
	LevelActorWorld& operator=(const LevelActorWorld&) = delete;

	// Called whenever the actor list changes, before the change shows.
	void SetListChangeHook(std::function<void()> hook) { m_onListChange = std::move(hook); }
	// The level its actors and triggers live in; each is handed it as it is
	// built or filed.
	void SetLevel(IActorLevel* level) { m_pLevel = level; }
	// The line ground actors stand on; actors leave it as they leave the level.
	void SetLinePhysics(CLinePhysics* lines) { m_linePhysics = lines; }
	// The level table's values for the level, copied as it loads.
	LevelCourseValues& Course() { return m_course; }
	const LevelCourseValues& Course() const { return m_course; }
	// The level's set pieces and which are passed; each frame passes the
	// regions the heroes in play stand in.
	LevelSetPieces& SetPieces() { return m_setPieces; }
	const LevelSetPieces& SetPieces() const { return m_setPieces; }

	// ---- Frame -------------------------------------------------------------
	// One frame of play: actors near the camera come into play, those in
	// play update, far ones leave play, the heroes' rebirth points are kept
	// and the triggers that may run update.
	void UpdateActors(float cameraX, float cameraY);

	// ---- Actors ------------------------------------------------------------
	// A new actor file starts loading; a race keeps the file order.
	void ResetDepthOrder(bool race);
	// Builds one actor from a record; false when the actor cannot initialise
	// or load its pictures.
	bool LoadActor(const ActorRecord& record);
	const std::vector<CActor*>& GetAllActors() const { return m_actors; }
	const std::vector<CActor*>& GetActiveActorList();
	void ActivateActor(CActor* actor, bool force);
	void InActivateActor(CActor* actor);
	void InactivateAll();
	// Every actor leaves play and is deleted; each leaves the line ground too.
	void ReleaseAllActors();
	// Takes the actor out of play and out of every list; false when the level
	// does not hold it. The caller deletes it.
	bool RemoveActor(CActor* actor);
	bool CheckFlagCanActivateActor(uint16_t flags, bool force) const;
	bool CheckCanUpdateTrigger(const CTrigger* trigger) const;
	// Sorts the actors in play by depth when the depth sort is on.
	void SortByDepth();
	void SetDepthSortOn(bool on) { m_depthSortOn = on; }
	// The actors in play in the order they are drawn.
	const std::vector<CActor*>& GetDrawOrder() const
	{
		return m_depthSortOn ? m_depthSorted : m_activeActors;
	}
	void ForgetSpaceObjectManager() { m_spaceObjectManagerIndex = -1; }
	CActor* GetSpaceObjectManager() const;
	CActor* GetRivalRacer() const { return m_rivalRacer; }
	CActor* GetEscortedPuppy() const { return m_puppy; }
	void debug_SetClassKillScore(int classId, int score);

	// The level starts again: every actor leaves play and is reset, and so
	// is every trigger that can be.
	void ResetActors();

	// ---- Main players ------------------------------------------------------
	// Hands each hero the keys published at the frame's start, before any
	// actor updates: whatever he rides reads them from him in the same frame.
	void HandKeys(const std::optional<KeySnapshot>& keys);
	int GetMainPlayerCount() const override { return static_cast<int>(m_mainPlayers.size()); }
	const std::vector<CWormBase*>& GetMainPlayers() const { return m_mainPlayers; }
	// The steered hero of slot i; null for a standing one or outside the slots.
	CWorm* GetMainWorm(int i) const;
	CWormBase* GetMainHero(int i) const;
	bool IsMainPlayer(const CActor* actor) const;
	bool IsMainPlayerAlive(int i) const;
	CWormBase* GetMainPlayerAlive(int n) const;
	int GetMainPlayerAliveCount() const;
	bool IsMainPlayerGameOver(int i) const;
	int GetMainPlayerGameOverCount() const;
	CWormBase* GetNearestMainPlayer(const CActor* actor, int orientation) const;
	HeroTally CountHeroes() const;
	void PlayerRebirth(int i);
	// After the level's reset each hero comes back into play: from the
	// start with full lives, or, keeping progress, with one life less at his
	// last check point (a hero without lives stays out).
	void RestartHeroes(bool keepProgress);
	// Null for an index outside the slots.
	IMainPlayer* GetMainPlayer(int index) override;
	// Marks the hero dead and takes it out of play.
	void KillMainPlayer(int index) override;
	CLinePhysics* GetLinePhysics() override { return m_linePhysics; }
	// The gun sound restarts at most every third hero update of the level:
	// true when it may start now, which starts the count.
	bool TakeGunSoundTurn();
	// One hero update has passed.
	void CountHeroUpdate()
	{
		if (m_gunSoundCoolDown > 0)
			--m_gunSoundCoolDown;
	}
	BungeeHeroInfo GetBungeeHeroInfo(int index) const;
	// A hero in play keeps his timer full; one out of play comes back when
	// his timer runs out.
	void UpdateRebirthTimers(float dt);
	// Off the bungee duel: the rebirth timers run while a hero is in play;
	// once none is, the level is asked for its reset.
	void TendHeroes(const HeroTally& heroes, float dt);
	// The duel's round again: everyone back to the start, a hero who fell
	// losing a life.
	void ReplayRound();

	// ---- Triggers ----------------------------------------------------------
	const std::vector<CTrigger*>& GetTriggers() const { return m_triggers; }
	int GetLargestTriggerId() const { return m_largestTriggerId; }
	void SetLargestTriggerId(int id) { m_largestTriggerId = id; }
	// Builds a trigger from its record: the pickups it drops go to bonuses,
	// the actors it spawns into this world.
	CTrigger* CreateTrigger(const TriggerRecord& record, BonusManager* bonuses);
	// A trigger read from the level file.
	void TakeTrigger(CTrigger* trigger);
	// The trigger takes the next id of the level's counter.
	void AddTrigger(CTrigger* trigger);
	// Out of the list (not deleted); the actors bound to it forget it.
	void RemoveTrigger(CTrigger* trigger);
	void DeleteTriggers();
	// Deletes the old triggers (their actors forget them), takes these and
	// binds them to the actors that name them.
	void ReplaceTriggers(std::vector<CTrigger*> triggers, int largestId);
	// Binds every actor's trigger ids to the triggers that carry them.
	void ActorTriggerBanded();

private:
	// Actors near the camera come into play, far ones leave it.
	void CheckAndActivateActors(float cameraX, float cameraY);
	void CheckAndInActivateActors(float cameraX, float cameraY);
	// With two heroes or more, each safe stand is the partner's rebirth point.
	void StoreRebirthPoints();
	void FileActor(CActor* actor);
	void ForgetEditorPick();

	std::vector<CActor*> m_actors;
	std::vector<CActor*> m_activeActors;
	std::vector<CActor*> m_depthSorted;
	std::vector<CTrigger*> m_triggers;
	std::vector<CWormBase*> m_mainPlayers;
	std::vector<float> m_rebirthTimers;
	bool m_depthSortOn = false;
	ActorDepthOrder m_depthOrder{false};
	CActor* m_rivalRacer = nullptr;
	int m_spaceObjectManagerIndex = -1;
	CActor* m_puppy = nullptr;
	int m_largestTriggerId = 0;
	std::function<void()> m_onListChange;
	IActorLevel* m_pLevel = nullptr;
	CLinePhysics* m_linePhysics = nullptr;
	LevelCourseValues m_course;
	LevelSetPieces m_setPieces;
	// Hero updates before the gun sound may start again.
	int m_gunSoundCoolDown = 0;
};
