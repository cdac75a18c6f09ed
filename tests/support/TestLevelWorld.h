#pragma once
// A running level for the actors' tests without the level state: the actor
// world with its physics world, line ground, camera, pad, pickups, effects
// and damage table, loaded from the current level's files (CCurrentLevel)
// and stepped one play frame at a time. No loading screen, tutorial, HUD,
// backgrounds, scenery, death sequence or pause menu: a test that needs those
// runs the level state itself.
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/LevelRules.h"
#include "Game/Camera/Camera.h"
#include "GameState/Level/LevelActorWorld.h"
#include "GameState/Level/LevelEnding.h"
#include "TestActorLevel.h"

#include <memory>
#include <vector>

class AnimObject2D;
struct TriggerRecord;

namespace qm_test
{
class TestLevelWorld : public TestActorLevel, public ILevelSetPieces
{
public:
	// Makes the next level current (CCurrentLevel) and registers its heroes.
	TestLevelWorld();
	~TestLevelWorld() override;
	TestLevelWorld(const TestLevelWorld&) = delete;
	TestLevelWorld& operator=(const TestLevelWorld&) = delete;

	// Loads the level as the level state's loading steps do (rules, physics
	// map, pickups, triggers, actors and their bindings, camera, effect
	// pools, save data); false on the first part that fails.
	bool Load();
	// One frame of play on the application's clock and the keys published
	// at its start; nothing once the level has ended.
	void Update();
	// Draws what the level state draws among its scenery: the actors in play,
	// the effects and the pickups, under the camera.
	void Draw() const;

	LevelActorWorld& GetWorld() { return m_world; }
	Camera& GetCamera() { return m_camera; }
	bool IsWon() const { return m_ending.IsWon(); }
	// A hero's loss has asked for the level's reset since it was loaded. The
	// reset runs in the frame's step where the level state runs it once its
	// death sequence is over; there is no death sequence here.
	bool IsResetRequested() const { return m_resetRequested; }
	CTrigger* CreateTrigger(const TriggerRecord& record);

	// ---- View ------------------------------------------------------------------
	zov::core::vector2df GetCameraCenter() const override { return {m_camera.GetX(), m_camera.GetY()}; }
	int GetCameraWidth() const override { return m_camera.GetCameraWidth(); }
	int GetCameraHeight() const override { return m_camera.GetCameraHeight(); }
	bool HasCamera() const override { return true; }
	zov::core::rect<float> GetCameraRect() const override { return m_camera.GetCameraRect(); }
	int GetCameraPosX() const override { return m_camera.GetCameraPosX(); }
	int GetCameraPosY() const override { return m_camera.GetCameraPosY(); }
	Camera* GetLevelCamera() override { return &m_camera; }
	zov::core::rect<float> GetLevelArea() const override;
	std::optional<CameraHero> GetCameraHero(int index) const override;
	BungeeHeroInfo GetBungeeHeroInfo(int index) const override { return m_world.GetBungeeHeroInfo(index); }
	void SetTextEffect(int animation) override;
	bool HasTextEffectEnded() const override;
	// The world has no foregrounds: it keeps the calls, each one's restart flag.
	void PlayForeground(bool restart) override { foregroundPlays.push_back(restart); }
	std::vector<bool> foregroundPlays;

	// ---- Heroes ----------------------------------------------------------------
	int GetMainPlayerCount() const override { return m_world.GetMainPlayerCount(); }
	IMainPlayer* GetMainPlayer(int index) override { return m_world.GetMainPlayer(index); }
	void KillMainPlayer(int index) override { m_world.KillMainPlayer(index); }
	CLinePhysics* GetLinePhysics() override { return m_linePhysics.get(); }
	CActor* GetMainPlayerActor(int index) const override;
	CWormBase* GetMainHero(int i) const override { return m_world.GetMainHero(i); }
	CWorm* GetMainWorm(int i) const override { return m_world.GetMainWorm(i); }
	bool IsMainPlayerAlive(int i) const override { return m_world.IsMainPlayerAlive(i); }
	CWormBase* GetMainPlayerAlive(int n) const override { return m_world.GetMainPlayerAlive(n); }
	int GetMainPlayerAliveCount() const override { return m_world.GetMainPlayerAliveCount(); }
	bool IsMainPlayerGameOver(int i) const override { return m_world.IsMainPlayerGameOver(i); }
	int GetMainPlayerGameOverCount() const override { return m_world.GetMainPlayerGameOverCount(); }
	CWormBase* GetNearestMainPlayer(const CActor* actor, int orientation) const override
	{
		return m_world.GetNearestMainPlayer(actor, orientation);
	}
	zov::core::rect<int> GetActorColBoxInWorld(const CWorm* hero) const override;
	int GetHurtBoxDamagePercent() const override;
	float GetWormJumpSpeedModifier() const override;
	std::vector<std::string> GetBaxTexturesNames() const override;
	bool TakeGunSoundTurn() override { return m_world.TakeGunSoundTurn(); }
	void CountHeroUpdate() override { m_world.CountHeroUpdate(); }
	IPhonePad* GetPad() const override { return m_pad.get(); }

	// ---- Effects and pickups ---------------------------------------------------
	BonusManager* GetBonusManager() const override { return m_bonusManager.get(); }
	CEffectManager* GetEffectManager() const override { return m_effectManager.get(); }
	void PlayEffect(int type, float x, float y) override;
	void BonusAction(int kind, int x, int y, CWorm* hero) override;
	const CDamageTable* GetDamageTable() const override { return &m_damageTable; }

	// ---- Course ----------------------------------------------------------------
	const std::vector<CActor*>& GetAllActors() const override { return m_world.GetAllActors(); }
	const std::vector<CActor*>& GetActiveActorList() override { return m_world.GetActiveActorList(); }
	void ActivateActor(CActor* actor, bool force) override { m_world.ActivateActor(actor, force); }
	const std::vector<CTrigger*>& GetTriggers() const override { return m_world.GetTriggers(); }
	CActor* GetSpaceObjectManager() const override { return m_world.GetSpaceObjectManager(); }
	CActor* GetRivalRacer() const override { return m_world.GetRivalRacer(); }
	CActor* GetEscortedPuppy() const override { return m_world.GetEscortedPuppy(); }
	// As the level state: at once with flyAwayParam -1, otherwise once the
	// heroes have flown away.
	void EndLevel(int nextLevelId, int flyAwayParam, bool won) override
	{
		m_ending.End(nextLevelId, flyAwayParam, won);
	}
	bool IsEnded() const override { return m_ending.IsEnded(); }
	void ResetLevel(bool keepProgress) override;
	const LevelRules& GetLevelRules() const override { return m_rules; }
	void PassSetPiece(SetPieceEvent event) override { m_world.SetPieces().Pass(event); }
	bool AreSetPiecesPassed() const override { return m_world.SetPieces().AllPassed(); }
	void KeepSetPiecesAtCheckPoint() override { m_world.SetPieces().KeepAtCheckPoint(); }
	// The level table's values are its world's, copied as it loads; the start
	// position and the level before a lost race are the game's, as in the
	// level state.
	LevelCourseValues& Course() override { return m_world.Course(); }
	const LevelCourseValues& Course() const override { return m_world.Course(); }
	void SetStartPosition(const zov::core::vector2df& pos) override { CCurrentLevel::SetStartPosition(pos); }
	bool TakeStartPosition(zov::core::vector2df& out) override;
	int GetPreLevelId() const override { return CCurrentLevel::m_preLevelId; }
	void SetPreLevelId(int id) override { CCurrentLevel::m_preLevelId = id; }

private:
	LevelActorWorld m_world;
	Camera m_camera;
	std::unique_ptr<CLinePhysics> m_linePhysics;
	std::unique_ptr<IPhonePad> m_pad;
	std::unique_ptr<BonusManager> m_bonusManager;
	std::unique_ptr<CEffectManager> m_effectManager;
	std::unique_ptr<AnimObject2D> m_textEffect;
	CDamageTable m_damageTable;
	LevelRules m_rules;
	LevelEnding m_ending;
	bool m_resetRequested = false;
	bool m_resetPending = false;
	bool m_resetKeepsProgress = false;
};
} // namespace qm_test
