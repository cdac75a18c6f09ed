#pragma once
// The game state that loads and runs one level: the loading steps one per
// frame behind the loading screen, the start of play, the frame (heroes,
// deaths and resets, actors near the camera, triggers, physics, camera,
// backgrounds, HUD), the level's end and the move to the next state, and the
// services actors, the camera, effects and the HUD call on the running level.
#include "3D/ILevelLayerHost.h"
#include "AI/Effects/IEffectLevel.h"
#include "AI/Framework/IActorLevel.h"
#include "Game/Level/ActorDepthOrder.h"
#include "Game/Level/Camera.h"
#include "Game/Level/ICameraLevel.h"
#include "Game/Level/ILevelPlayers.h"
#include "Game/LevelFiles/BonusFile.h"
#include "GameState/GameState.h"
#include "GameState/LevelEditorMarks.h"
#include "GameState/LevelEditorPick.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "Utility/AnimObject2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IPhonePad;
class CActor;
class CWorm;
class CWormBase;
class CTrigger;
struct TriggerRecord;
class CLinePhysics;
class BonusManager;
class CEffectManager;
class CForegroundAnimManager;
class BackGroundEffectManager;
class Lightning;
class VKLevelSceneNode;
class UInterface;
class rqBossHintDialog;
class SpaceBackground;
struct ActorRecord;

class GSLevel : public GameState,
                public ILevelPlayers,
                public ICameraLevel,
                public IEffectLevel,
                public IActorLevel,
                public ILevelLayerHost
{
public:
	enum NEAR_ORIENTATION
	{
		NEAR_X = 1,
		NEAR_Y = 2,
	};
	// Step 11 waits for the loading screen; from step 13 on play starts.
	static constexpr int kWaitStep = 11;
	static constexpr int kLastStep = 13;

	GSLevel();
	~GSLevel() override;

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;
	void Resume() override;

	// ---- Loading -----------------------------------------------------------
	// Runs the current step and advances the step counter whatever the outcome.
	bool UpdateLoading();
	bool HasLoadingFinished() const { return m_loadingStep < 0; }
	int GetLoadingStep() const { return m_loadingStep; }
	// Play has started (the tutorial step is over).
	bool IsLoadingEnded() const { return m_loadingStep == -1; }
	bool IsTutorialPictureShown() const { return m_tutorialShown; }
	const std::string& GetTutorialPicture() const { return m_tutorialPath; }

	// ---- Level course ------------------------------------------------------
	// Stops the sounds and ends the level: at once with flyAwayParam -1,
	// otherwise once the heroes have flown away.
	void EndLevel(int nextLevelId, int flyAwayParam, bool won);
	bool IsEnded() const { return m_levelEnded; }
	bool IsWon() const { return m_levelWon; }
	// The race's starfield, null outside a race.
	const SpaceBackground* GetSpaceBackground() const { return m_spaceBackground.get(); }
	bool IsMainLevelEnd() const;
	// Requests a reset after a hero's death (once while one is pending).
	void ResetLevel(bool keepProgress);
	bool IsResetPending() const { return m_resetPending; }
	bool IsDeathSequenceRunning() const { return m_resetPending; }
	void EndRound();
	// The bungee duel's round, 0 to 2.
	int GetRoundNumber() const { return m_roundNumber; }
	// The round is played again from its start (lives are counted then).
	void RequestRoundReset() { m_roundResetRequest = true; }
	// The bungee duel's round-end title while it is shown: the menu title of
	// the level of the round now starting; null otherwise.
	const wchar_t* GetRoundTitle() const;
	bool IsHintDialogOpen() const { return m_hintDialogOpen; }
	// Ready: a boss hint was set up and its boss is still in play.
	bool IsHintDialogReady() const;
	void EndHintDialog();
	// The boss trigger's call: the hint of the boss class, for the level's
	// actor of that class and id; an unknown class leaves no hint.
	void StartHintDialog(int classId, int id);
	void ShakeScreen(bool on) { m_screenShake = on; }

	// ---- Actors ------------------------------------------------------------
	// Builds one actor from a record; false when the actor cannot initialise
	// or load its pictures.
	bool LoadActor(const ActorRecord& record);
	static int GetSpriteID(int classId);
	const std::vector<CActor*>& GetAllActors() const { return m_actors; }
	const std::vector<CActor*>& GetActiveActorList();
	const std::vector<CTrigger*>& GetTriggers() const { return m_triggers; }
	void ActivateActor(CActor* actor, bool force);
	void InActivateActor(CActor* actor);
	void InactivateAll();
	void ReleaseAllActors();
	// Takes the actor out of every list and pointer of the level and deletes it.
	void ReleaseActor(CActor* actor);
	bool CheckFlagCanActivateActor(uint16_t flags, bool force) const;
	bool CheckCanUpdateTrigger(const CTrigger* trigger) const;
	CActor* GetSpaceObjectManager() const;
	CActor* GetRivalRacer() const { return m_rivalRacer; }
	CActor* GetEscortedPuppy() const { return m_puppy; }
	int GetLargestTriggerId() const { return m_largestTriggerId; }

	// ---- Main players ------------------------------------------------------
	int GetMainPlayerCount() const override { return static_cast<int>(m_mainPlayers.size()); }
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
	void PlayerRebirth(int i);

	// ---- Level-wide values -------------------------------------------------
	Camera& GetCamera() { return m_camera; }
	const Camera& GetCamera() const { return m_camera; }
	IPhonePad* GetPad() const { return m_pad; }
	VKLevelSceneNode* GetLayerNode() const { return m_layerNode; }
	BonusManager* GetBonusManager() const { return m_bonusManager.get(); }
	CEffectManager* GetEffectManager() const { return m_effectManager.get(); }
	// The sky lightning of a lightning background; null otherwise.
	Lightning* GetLightning() const { return m_lightning.get(); }
	UInterface* GetHud(int slot) const;
	int GetHudCount() const { return static_cast<int>(m_huds.size()); }
	int GetForgroundLayerNum() const;
	bool GetForgroundLayerViewStatus(int group) const;
	void SetForgroundLayerViewStatus(int group, bool shown);
	float GetWormJumpSpeedModifier() const;
	int GetHurtBoxDamagePercent() const;
	void SetTextEffect(int animation);
	bool HasTextEffectEnded() const;
	int GetDrawCount() const { return m_drawCount; }

	// ---- ILevelPlayers -----------------------------------------------------
	IMainPlayer* GetMainPlayer(int index) override;
	void KillMainPlayer(int index) override;
	CLinePhysics* GetLinePhysics() override { return m_linePhysics.get(); }

	// ---- ICameraLevel ------------------------------------------------------
	CActor* GetMainPlayerActor(int index) const override;
	zov::core::rect<float> GetLevelArea() const override;
	BungeeHeroInfo GetBungeeHeroInfo(int index) const override;

	// ---- IEffectLevel ------------------------------------------------------
	bool HasCamera() const override { return true; }
	zov::core::rect<float> GetCameraRect() const override { return m_camera.GetCameraRect(); }
	int GetCameraPosX() const override { return m_camera.GetCameraPosX(); }
	int GetCameraPosY() const override { return m_camera.GetCameraPosY(); }
	CWorm* GetMainPlayer(int index) const override { return GetMainWorm(index); }
	zov::core::rect<int> GetActorColBoxInWorld(const CWorm* hero) const override;
	void BonusAction(int kind, int x, int y, CWorm* hero) override;

	// ---- IActorLevel (main players as above) ---------------------------------
	zov::core::vector2df GetCameraCenter() const override { return {m_camera.GetX(), m_camera.GetY()}; }
	int GetCameraWidth() const override { return m_camera.GetCameraWidth(); }
	int GetCameraHeight() const override { return m_camera.GetCameraHeight(); }
	void PlayEffect(int type, float x, float y) override;

	// ---- ILevelLayerHost ---------------------------------------------------
	zov::core::vector2df GetLayerCameraCenter() const override { return {m_camera.GetX(), m_camera.GetY()}; }
	void RenderLayer(int group, bool last) override;

	// ---- Level editor -------------------------------------------------------
	bool IsUpdateSuspended() const { return m_updatesSuspended; }
	void SetUpdateSuspended(bool on) { m_updatesSuspended = on; }
	// 0 pick and 1 drag actors, 2 pick and 3 drag home points.
	int GetActorDragState() const { return m_actorDragState; }
	void SetActorDragState(int state) { m_actorDragState = state; }
	const LevelEditorPick& GetEditorPick() const { return m_editorPick; }
	// The trigger takes the next id of the level's counter.
	// A trigger of the record's kind (a placeholder for kinds not built yet).
	CTrigger* CreateTrigger(const TriggerRecord& record);
	void AddTrigger(CTrigger* trigger);
	// Out of the list (not deleted); the actors bound to it forget it.
	void RemoveTrigger(CTrigger* trigger);
	void AddItemToBonusManager(const BonusFile::Pickup& pickup);
	void debug_SetClassKillScore(int classId, int score);
	// Deletes the old triggers (their actors forget them), takes these and
	// binds them to the actors that name them.
	void ReplaceTriggers(std::vector<CTrigger*> triggers, int largestId);
	// Binds every actor's trigger ids to the triggers that carry them.
	void ActorTriggerBanded();

private:
	bool RunLoadingStep(int step);
	bool LoadBonusManager();
	bool LoadTriggers();
	bool LoadActors();
	bool LoadBackground();
	void RePositionCamera();
	void StartPlay();
	void UpdateRunning();
	// While updates are suspended: the pointer picks and drags actors or home points.
	void UpdateEditorPick();
	void ForgetEditorPick();
	void DrawEditorMarks();
	bool UpdateTutorial();
	// Opens and closes the hint dialog; true while it holds the level.
	bool UpdateHintDialog();
	void GoToNextState();
	// With two heroes or more, each safe stand is the partner's rebirth point.
	void StoreRebirthPoints();
	// Tells every hero still in play to leave; the level ends once all flew.
	void SendExitNotice();
	void ResetLevelNow();
	void CheckAndActivateActors();
	void CheckAndInActivateActors();
	void UpdateBackGround(float dt);
	void DrawBackGround() const;
	void DrawLevel() const;
	// The race: the starfield and the actors of each hero's view.
	void DrawRaceViews() const;
	void ClearKeys();
	void FileActor(CActor* actor);
	bool LevelNameIs(const wchar_t* name) const;

	bool m_tutorialShown = false;
	bool m_tutorialDone = false;
	std::string m_tutorialPath;
	bool m_fadeOutStarted = false;
	int m_phase = 0;
	std::unique_ptr<AnimObject2D> m_textEffect;
	bool m_musicStarted = false;
	bool m_flyingCowShown = false;
	std::unique_ptr<AnimObject2D> m_flyingCow;
	std::unique_ptr<BackGroundEffectManager> m_backgroundEffects;
	Camera m_camera;
	std::unique_ptr<AnimObject2D> m_background;
	std::unique_ptr<AnimObject2D> m_foreground;
	std::unique_ptr<Lightning> m_lightning;
	int m_foregroundAnim = 0;
	float m_swayTime = 0.f;
	VKLevelSceneNode* m_layerNode = nullptr;
	// The race's streaming starfield, one layer per view.
	std::unique_ptr<SpaceBackground> m_spaceBackground;
	std::vector<CActor*> m_actors;
	std::vector<CActor*> m_activeActors;
	std::vector<CActor*> m_depthSorted;
	std::vector<CTrigger*> m_triggers;
	std::vector<CWormBase*> m_mainPlayers;
	std::vector<float> m_rebirthTimers;
	std::unique_ptr<CLinePhysics> m_linePhysics;
	bool m_depthSortOn = false;
	std::unique_ptr<BonusManager> m_bonusManager;
	std::unique_ptr<CForegroundAnimManager> m_foregrounds;
	bool m_levelEnded = false;
	bool m_mainLevelEnded = false;
	bool m_levelWon = false;
	int m_flyAwayParam = -1;
	int m_loadingStep = 0;
	bool m_deathMusicStopped = false;
	IPhonePad* m_pad = nullptr;
	std::vector<std::unique_ptr<UInterface>> m_huds;
	std::unique_ptr<CEffectManager> m_effectManager;
	ActorDepthOrder m_depthOrder{false};
	bool m_resetPending = false;
	bool m_resetKeepsProgress = false;
	std::unique_ptr<rqBossHintDialog> m_hintDialog;
	bool m_hintDialogOpen = false;
	bool m_hintAvailable = false;
	// The music player's state before the dialog opened.
	int m_hintMusicState = InGameMediaPlayer::STATE_ICON;
	CActor* m_rivalRacer = nullptr;
	int m_spaceObjectManagerIndex = -1;
	int m_splitScreenPlayer = 0;
	bool m_screenShake = false;
	CActor* m_puppy = nullptr;
	int m_roundNumber = 0;
	bool m_roundEnded = false;
	bool m_roundResetRequest = false;
	int m_roundEndTime = 0;
	bool m_updatesSuspended = false;
	int m_largestTriggerId = 0;
	bool m_renderLayerOnce = false;
	bool m_justQuitFromTutor = false;
	mutable int m_drawCount = 0;
	bool m_entered = false;
	int m_actorDragState = 0;
	LevelEditorPick m_editorPick;
	LevelEditorMarks m_editorMarks;
};
