#pragma once
// The thorn world's boss: an insect queen asleep in her arena until the
// maggot dies. Awake, she hatches bee swarms at the heroes from her pool;
// dying, she bleeds out, throws eight blood blobs and, once they are done,
// ends the level.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CExudantTuning.h"
#include "AI/Thorn/CQueenTuning.h"
#include "AI/Thorn/ThrownBlobs.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <vector>

class CExudant;
class CSwarm;

class CQueen final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CQueen;
	static constexpr int BLOBS = 8;
	// The blobs wake this long after her throw, in list order (ms).
	static constexpr std::array<int, BLOBS> kLaunchDelays{60, 120, 180, 240, 280, 320, 360, 400};
	// The bank frame that marks where swarms hatch.
	static constexpr int HATCH_FRAME = 18;
	static constexpr int MAX_HATCH = 6;
	// The death animation's frame whose showing throws the blobs.
	static constexpr int THROW_AFRAME = 9;
	// A blob that neither lands nor leaves holds the level open no longer (ms).
	static constexpr unsigned BLOOD_TIMEOUT_MS = 5000;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_QUEEN};

	CQueen();
	~CQueen() override;

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override;

	// The maggot's death: a queen never woken gets her full health once.
	void Wake();
	bool WasWoken() const { return m_woken; }
	bool CheckAttack();
	bool CanHatch() const;
	// Up to six free swarms at the hatching point, on hero 0's side.
	int Hatch();
	void KillSwarm();
	void SetPrepareTime();
	// The blobs thrown from her place; they wake one by one.
	void ShowLastBlood();
	// Every thrown blob has landed or left (or the throw has timed out).
	bool IsBloodDone() const { return m_bloodDone; }
	// Faces hero 0; false without him.
	bool FaceHero();
	// The frozen heroes (she draws them where they stand), the hidden
	// platforms and the camera on her.
	void StartDying();

	float GetStateTimer() const { return m_stateTimer; }
	void SetStateTimer(float ms) { m_stateTimer = ms; }
	float GetPrepareTime() const { return m_prepareTime; }
	unsigned GetClock() const { return m_clock; }
	unsigned GetThrowTime() const { return m_throwTime; }
	const CQueenTuning& Tuning() const { return m_tuning; }
	const std::vector<CSwarm*>& Swarms() const { return m_swarms; }
	CExudant* Blob(int i) const { return m_blood[i]; }
	// The death animation's once-played sound.
	bool m_dyingSoundPlayed = false;
	// The level's end, asked once her death scene is over; she stays drawn,
	// dead in her blood, until the level has gone.
	bool m_levelEndAsked = false;

private:
	CQueenTuning m_tuning;
	CExudantTuning m_blobTuning;
	std::vector<CSwarm*> m_swarms;
	ThrownBlobs m_blood;
	float m_stateTimer = 0.f;
	float m_prepareTime = 0.f;
	unsigned m_clock = 0;
	unsigned m_throwTime = 0;
	bool m_bloodLaunched = false;
	bool m_bloodShown = false;
	bool m_bloodDone = false;
	bool m_woken = false;
};
