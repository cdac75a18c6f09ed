#pragma once
// The game state that loads and runs one level: the loading steps one per
// frame behind the loading screen, the start of play, the frame (deaths and
// resets, the actor world's frame, physics, camera, backgrounds, HUD), the
// level's end and the move to the next state, and the services actors, the
// camera, effects, the HUD and the editor call on the running level (those
// about actors and heroes answered by its LevelActorWorld).
#include "3D/ILevelLayerHost.h"
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/LevelRules.h"
#include "Game/CCurrentLevel.h"
#include "Game/Camera/Camera.h"
#include "Game/LevelData/BonusFile.h"
#include "GameState/Editor/IEditorLevel.h"
#include "GameState/GameState.h"
#include "GameState/Hud/IHudLevel.h"
#include "GameState/Level/LevelActorWorld.h"
#include "GameState/Level/LevelBossHint.h"
#include "GameState/Level/LevelDeathSequence.h"
#include "GameState/Level/LevelDuelRounds.h"
#include "GameState/Level/LevelEditorHooks.h"
#include "GameState/Level/LevelEnding.h"
#include "GameState/Level/LevelTutorial.h"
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
class ThornBackground;
class VKLevelSceneNode;
class HudShared;
class UInterface;
class SpaceBackground;
struct ActorRecord;

class GSLevel : public GameState,
                public IActorLevel,
                public ILevelSetPieces,
                public IHudLevel,
                public IEditorLevel,
                public ILevelLayerHost
{
public:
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
	bool IsTutorialPictureShown() const { return m_tutorial.IsPictureShown(); }
	const std::string& GetTutorialPicture() const { return m_tutorial.GetPicture(); }
	const LevelTutorial& GetTutorial() const { return m_tutorial; }

	// ---- Level course ------------------------------------------------------
	int GetLevelId() const override { return CCurrentLevel::m_curLevelId; }
	int GetLevelType() const override { return m_world.Course().type; }
	int GetMaxPlayers() const override { return m_world.Course().maxPlayers; }
	float GetCurLevelDifficulty() const override { return m_world.Course().DifficultyFactor(); }
	// The start position and the level before a lost race's duel outlive the
	// level: they are the game's.
	void SetStartPosition(const zov::core::vector2df& pos) override { CCurrentLevel::SetStartPosition(pos); }
	bool TakeStartPosition(zov::core::vector2df& out) override;
	int GetPreLevelId() const override { return CCurrentLevel::m_preLevelId; }
	void SetPreLevelId(int id) override { CCurrentLevel::m_preLevelId = id; }
	// Stops the sounds and ends the level: at once with flyAwayParam -1,
	// otherwise once the heroes have flown away.
	void EndLevel(int nextLevelId, int flyAwayParam, bool won) override;
	bool IsEnded() const override { return m_ending.IsEnded(); }
	bool IsWon() const { return m_ending.IsWon(); }
	// The race's starfield, null outside a race.
	const SpaceBackground* GetSpaceBackground() const { return m_spaceBackground.get(); }
	// The far background picture; null for a level without one.
	const AnimObject2D* GetFarBackground() const { return m_background.get(); }
	bool IsMainLevelEnd() const;
	// Requests a reset after a hero's death (once while one is pending).
	void ResetLevel(bool keepProgress) override;
	void ShowOxygenTime(const IOxygenTimer* timer, bool shown) override;
	const LevelRules& GetLevelRules() const override { return m_rules; }
	// ---- ILevelSetPieces: the world keeps them ---------------------------------
	void PassSetPiece(SetPieceEvent event) override { m_world.SetPieces().Pass(event); }
	bool AreSetPiecesPassed() const override { return m_world.SetPieces().AllPassed(); }
	void KeepSetPiecesAtCheckPoint() override { m_world.SetPieces().KeepAtCheckPoint(); }
	bool IsResetPending() const { return m_resetPending; }
	bool IsDeathSequenceRunning() const { return m_resetPending; }
	void EndRound() override { m_rounds.EndRound(); }
	// The bungee duel's round, 0 to 2.
	int GetRoundNumber() const override { return m_rounds.GetRoundNumber(); }
	// The round is played again from its start (lives are counted then).
	void RequestRoundReset() override { m_rounds.RequestRoundReset(); }
	// The bungee duel's round-end title while it is shown: the menu title of
	// the level of the round now starting; null otherwise.
	const wchar_t* GetRoundTitle() const
	{
		return m_rounds.GetRoundTitle(
		    m_rules.duelRound < 0 ? -1 : CCurrentLevel::m_curLevelId - m_rules.duelRound);
	}
	bool IsHintDialogOpen() const override { return m_bossHint.IsOpen(); }
	// Ready: a boss hint was set up and its boss is still in play.
	bool IsHintDialogReady() const override { return m_bossHint.IsReady(); }
	void EndHintDialog() { m_bossHint.End(); }
	// The boss trigger's call: the hint of the boss class, for the level's
	// actor of that class and id; an unknown class leaves no hint.
	void StartHintDialog(int classId, int id) override;
	void ShakeScreen(bool on) override { m_screenShake = on; }

	// ---- Actors ------------------------------------------------------------
	// The level's actors, heroes and triggers and their frame.
	LevelActorWorld& GetWorld() override { return m_world; }
	const LevelActorWorld& GetWorld() const override { return m_world; }
	// Every actor leaves the level; the camera follows none.
	void ReleaseAllActors() override;
	// Takes the actor out of every list and pointer of the level and deletes it.
	void ReleaseActor(CActor* actor);

	// ---- IActorLevel: what the world answers ---------------------------------
	const std::vector<CActor*>& GetAllActors() const override { return m_world.GetAllActors(); }
	const std::vector<CActor*>& GetActiveActorList() override { return m_world.GetActiveActorList(); }
	const std::vector<CTrigger*>& GetTriggers() const override { return m_world.GetTriggers(); }
	void ActivateActor(CActor* actor, bool force) override { m_world.ActivateActor(actor, force); }
	CActor* GetSpaceObjectManager() const override { return m_world.GetSpaceObjectManager(); }
	CActor* GetRivalRacer() const override { return m_world.GetRivalRacer(); }
	CActor* GetEscortedPuppy() const override { return m_world.GetEscortedPuppy(); }
	int GetMainPlayerCount() const override { return m_world.GetMainPlayerCount(); }
	CActor* GetMainPlayerActor(int index) const override;
	// The steered hero of slot i; null for a standing one or outside the slots.
	CWorm* GetMainWorm(int i) const override { return m_world.GetMainWorm(i); }
	CWormBase* GetMainHero(int i) const override { return m_world.GetMainHero(i); }
	bool IsMainPlayerAlive(int i) const override { return m_world.IsMainPlayerAlive(i); }
	CWormBase* GetMainPlayerAlive(int n) const override { return m_world.GetMainPlayerAlive(n); }
	int GetMainPlayerAliveCount() const override { return m_world.GetMainPlayerAliveCount(); }
	bool IsMainPlayerGameOver(int i) const override { return m_world.IsMainPlayerGameOver(i); }
	int GetMainPlayerGameOverCount() const override { return m_world.GetMainPlayerGameOverCount(); }
	CWormBase* GetNearestMainPlayer(const CActor* actor, int orientation) const override
	{
		return m_world.GetNearestMainPlayer(actor, orientation);
	}
	IMainPlayer* GetMainPlayer(int index) override { return m_world.GetMainPlayer(index); }
	void KillMainPlayer(int index) override { m_world.KillMainPlayer(index); }
	bool TakeGunSoundTurn() override { return m_world.TakeGunSoundTurn(); }
	void CountHeroUpdate() override { m_world.CountHeroUpdate(); }

	// ---- Level-wide values -------------------------------------------------
	Camera& GetCamera() { return m_camera; }
	Camera* GetLevelCamera() override { return &m_camera; }
	const Camera& GetCamera() const override { return m_camera; }
	IPhonePad* GetPad() const override { return m_pad; }
	VKLevelSceneNode* GetLayerNode() const { return m_layerNode; }
	CLinePhysics* GetLinePhysics() override { return m_linePhysics.get(); }
	BonusManager* GetBonusManager() const override { return m_bonusManager.get(); }
	CEffectManager* GetEffectManager() const override { return m_effectManager.get(); }
	const CDamageTable* GetDamageTable() const override { return &m_damageTable; }
	// The sky lightning of a lightning background; null otherwise.
	Lightning* GetLightning() const override { return m_lightning.get(); }
	ThornBackground* GetThornBackground() const { return m_thornBackground.get(); }
	UInterface* GetHud(int slot) const;
	int GetHudCount() const { return static_cast<int>(m_huds.size()); }
	int GetForgroundLayerNum() const override;
	bool GetForgroundLayerViewStatus(int group) const override;
	void SetForgroundLayerViewStatus(int group, bool shown) override;
	float GetWormJumpSpeedModifier() const override;
	std::vector<std::string> GetBaxTexturesNames() const override
	{
		return CCurrentLevel::m_curLevelBaxTexturesNames;
	}
	int GetHurtBoxDamagePercent() const override;
	void SetTextEffect(int animation) override;
	bool HasTextEffectEnded() const override;
	void StartFlyingCow() override { m_flyingCowShown = true; }
	bool IsFlyingCowShown() const { return m_flyingCowShown; }
	void PlayForeground(bool restart) override;
	const CForegroundAnimManager* GetForegrounds() const { return m_foregrounds.get(); }
	bool HaveEndCreditsFinished() const override;
	void ShowEndCredits() override;
	// The big text's animation while it shows, else -1.
	int GetTextEffectAnimation() const
	{
		return m_textEffect && m_textEffect->m_bVisible ? m_textEffect->m_nAnim : -1;
	}
	// Whether the big text is drawn: not while a boss hint opens or stands over it.
	bool IsTextEffectShown() const
	{
		return GetTextEffectAnimation() >= 0 && !m_bossHint.IsOpen() && !m_bossHint.IsAboutToOpen();
	}

	// ---- ICameraLevel ------------------------------------------------------
	std::optional<CameraHero> GetCameraHero(int index) const override;
	zov::core::rect<float> GetLevelArea() const override;
	BungeeHeroInfo GetBungeeHeroInfo(int index) const override { return m_world.GetBungeeHeroInfo(index); }
	std::optional<float> GetHeadRoom() const override { return m_rules.headRoom; }
	std::optional<float> GetFootRoom() const override { return m_rules.footRoom; }

	// ---- IActorLevel (main players and the calls above) -----------------------
	bool HasCamera() const override { return true; }
	zov::core::rect<float> GetCameraRect() const override { return m_camera.GetCameraRect(); }
	int GetCameraPosX() const override { return m_camera.GetCameraPosX(); }
	int GetCameraPosY() const override { return m_camera.GetCameraPosY(); }
	zov::core::rect<int> GetActorColBoxInWorld(const CWorm* hero) const override;
	void BonusAction(int kind, int x, int y, CWorm* hero) override;

	zov::core::vector2df GetCameraCenter() const override { return {m_camera.GetX(), m_camera.GetY()}; }
	int GetCameraWidth() const override { return m_camera.GetCameraWidth(); }
	int GetCameraHeight() const override { return m_camera.GetCameraHeight(); }
	void PlayEffect(int type, float x, float y) override;

	// ---- ILevelLayerHost ---------------------------------------------------
	zov::core::vector2df GetLayerCameraCenter() const override { return {m_camera.GetX(), m_camera.GetY()}; }
	void RenderLayer(int group, bool last) override;

	// ---- Level editor -------------------------------------------------------
	bool IsUpdateSuspended() const override { return m_updatesSuspended; }
	void SetUpdateSuspended(bool on) override { m_updatesSuspended = on; }
	// 0 pick and 1 drag actors, 2 pick and 3 drag home points.
	int GetActorDragState() const override { return m_editorHooks.GetActorDragState(); }
	void SetActorDragState(int state) override { m_editorHooks.SetActorDragState(state); }
	const LevelEditorPick& GetEditorPick() const { return m_editorHooks.GetEditorPick(); }
	// A trigger of the record's kind (a placeholder for kinds not built yet).
	CTrigger* CreateTrigger(const TriggerRecord& record) override;
	void AddItemToBonusManager(const BonusFile::Pickup& pickup) override;
	// The editor's layer file as the level's scenery, in a node of its own;
	// a file that does not load leaves the scenery as it was (false).
	bool LoadLevelBackground_editor(const char* file) override;

private:
	friend class GSLevelTestPeer;

	bool RunLoadingStep(int step);
	bool LoadBonusManager();
	bool LoadActors();
	bool LoadBackground();
	void RePositionCamera();
	void StartPlay();
	void UpdateRunning();
	bool UpdateTutorial();
	void GoToNextState();
	void ResetLevelNow();
	void UpdateBackGround(float dt);
	void DrawBackGround() const;
	void DrawLevel() const;
	void ClearKeys();
	void DrawFlyingCow() const;
	bool LevelNameIs(const wchar_t* name) const;

	LevelTutorial m_tutorial;
	LevelDeathSequence m_deathSequence;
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
	std::unique_ptr<ThornBackground> m_thornBackground;
	int m_foregroundAnim = 0;
	float m_swayTime = 0.f;
	VKLevelSceneNode* m_layerNode = nullptr;
	// The race's streaming starfield, one layer per view.
	std::unique_ptr<SpaceBackground> m_spaceBackground;
	LevelActorWorld m_world;
	std::unique_ptr<CLinePhysics> m_linePhysics;
	std::unique_ptr<BonusManager> m_bonusManager;
	std::unique_ptr<CForegroundAnimManager> m_foregrounds;
	LevelEnding m_ending;
	bool m_mainLevelEnded = false;
	int m_loadingStep = 0;
	bool m_deathMusicStopped = false;
	// The music player's state as a shown death hid it; the reset brings it back.
	int m_musicStateBeforeDeath = -1;
	IPhonePad* m_pad = nullptr;
	// Outlives the HUDs, which hold it.
	std::unique_ptr<HudShared> m_hudShared;
	std::vector<std::unique_ptr<UInterface>> m_huds;
	std::unique_ptr<CEffectManager> m_effectManager;
	// Read as the level is entered, before its heroes start.
	CDamageTable m_damageTable;
	LevelRules m_rules;
	bool m_resetPending = false;
	bool m_resetKeepsProgress = false;
	LevelBossHint m_bossHint;
	int m_splitScreenPlayer = 0;
	bool m_screenShake = false;
	LevelDuelRounds m_rounds;
	bool m_updatesSuspended = false;
	bool m_renderLayerOnce = false;
	bool m_entered = false;
	// Started again from the continue screen: no start picture this time.
	bool m_continued = false;
	LevelEditorHooks m_editorHooks;
};
