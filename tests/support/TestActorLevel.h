#pragma once
// The smallest level an actor test can hand its actors: every call of
// IActorLevel answers as a level without that part would (null, zero, false,
// nothing; full hurt-box damage, the gun sound always free, the title ended),
// but for the level id and the line ground, which are those the test made
// current (CCurrentLevel), and the level table's values, the start a transfer
// left and the level before a lost race, which the test sets on it (a plain
// level for one player by default). A test's fake derives from it and answers
// the parts its test is about.
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/LevelRules.h"
#include "Game/CCurrentLevel.h"
#include "GameState/Level/LevelCourseValues.h"

#include <optional>

#include <string>
#include <vector>

namespace qm_test
{
class TestActorLevel : public IActorLevel
{
public:
	// ---- View ------------------------------------------------------------------
	zov::core::vector2df GetCameraCenter() const override { return {}; }
	int GetCameraWidth() const override { return 0; }
	int GetCameraHeight() const override { return 0; }
	bool HasCamera() const override { return false; }
	zov::core::rect<float> GetCameraRect() const override { return {}; }
	int GetCameraPosX() const override { return 0; }
	int GetCameraPosY() const override { return 0; }
	Camera* GetLevelCamera() override { return nullptr; }
	zov::core::rect<float> GetLevelArea() const override { return {}; }
	std::optional<CameraHero> GetCameraHero(int) const override { return std::nullopt; }
	BungeeHeroInfo GetBungeeHeroInfo(int) const override { return {}; }
	void ShakeScreen(bool) override {}
	void SetTextEffect(int) override {}
	bool HasTextEffectEnded() const override { return true; }
	void StartFlyingCow() override {}
	void PlayForeground(bool) override {}
	bool HaveEndCreditsFinished() const override { return false; }
	void ShowEndCredits() override {}

	// ---- Heroes ----------------------------------------------------------------
	int GetMainPlayerCount() const override { return 0; }
	IMainPlayer* GetMainPlayer(int) override { return nullptr; }
	void KillMainPlayer(int) override {}
	CLinePhysics* GetLinePhysics() override { return CCurrentLevel::GetCurLinePhysics(); }
	CActor* GetMainPlayerActor(int) const override { return nullptr; }
	CWormBase* GetMainHero(int) const override { return nullptr; }
	CWorm* GetMainWorm(int) const override { return nullptr; }
	bool IsMainPlayerAlive(int) const override { return false; }
	CWormBase* GetMainPlayerAlive(int) const override { return nullptr; }
	int GetMainPlayerAliveCount() const override { return 0; }
	bool IsMainPlayerGameOver(int) const override { return false; }
	int GetMainPlayerGameOverCount() const override { return 0; }
	CWormBase* GetNearestMainPlayer(const CActor*, int) const override { return nullptr; }
	zov::core::rect<int> GetActorColBoxInWorld(const CWorm*) const override { return {}; }
	int GetHurtBoxDamagePercent() const override { return 100; }
	float GetWormJumpSpeedModifier() const override { return 0.f; }
	std::vector<std::string> GetBaxTexturesNames() const override { return {}; }
	bool TakeGunSoundTurn() override { return true; }
	void CountHeroUpdate() override {}
	IPhonePad* GetPad() const override { return nullptr; }

	// ---- Effects and pickups ---------------------------------------------------
	BonusManager* GetBonusManager() const override { return nullptr; }
	CEffectManager* GetEffectManager() const override { return nullptr; }
	void PlayEffect(int, float, float) override {}
	void BonusAction(int, int, int, CWorm*) override {}
	const CDamageTable* GetDamageTable() const override { return nullptr; }

	// ---- Course ----------------------------------------------------------------
	int GetLevelId() const override { return CCurrentLevel::m_curLevelId; }
	int GetLevelType() const override { return Course().type; }
	int GetMaxPlayers() const override { return Course().maxPlayers; }
	float GetCurLevelDifficulty() const override { return Course().DifficultyFactor(); }
	void SetStartPosition(const zov::core::vector2df& pos) override { m_startPosition = pos; }
	bool TakeStartPosition(zov::core::vector2df& out) override
	{
		if (!m_startPosition)
			return false;
		out = *m_startPosition;
		m_startPosition.reset();
		return true;
	}
	int GetPreLevelId() const override { return m_preLevelId; }
	void SetPreLevelId(int id) override { m_preLevelId = id; }
	const std::vector<CActor*>& GetAllActors() const override { return m_noActors; }
	const std::vector<CActor*>& GetActiveActorList() override { return m_noActors; }
	void ActivateActor(CActor*, bool) override {}
	const std::vector<CTrigger*>& GetTriggers() const override { return m_noTriggers; }
	Lightning* GetLightning() const override { return nullptr; }
	CActor* GetSpaceObjectManager() const override { return nullptr; }
	CActor* GetRivalRacer() const override { return nullptr; }
	CActor* GetEscortedPuppy() const override { return nullptr; }
	bool IsUpdateSuspended() const override { return false; }
	void EndLevel(int, int, bool) override {}
	bool IsEnded() const override { return false; }
	int GetRoundNumber() const override { return 0; }
	void EndRound() override {}
	void RequestRoundReset() override {}
	void StartHintDialog(int, int) override {}
	void ResetLevel(bool) override {}
	void ShowOxygenTime(const IOxygenTimer*, bool) override {}
	const LevelRules& GetLevelRules() const override { return m_noRules; }

	// The level table's values the level answers with; a test sets them.
	virtual LevelCourseValues& Course() { return m_course; }
	virtual const LevelCourseValues& Course() const { return m_course; }

private:
	LevelCourseValues m_course;
	std::optional<zov::core::vector2df> m_startPosition;
	int m_preLevelId = 1;
	LevelRules m_noRules;
	std::vector<CActor*> m_noActors;
	std::vector<CTrigger*> m_noTriggers;
};
} // namespace qm_test
