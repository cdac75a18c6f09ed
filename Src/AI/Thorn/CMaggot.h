#pragma once
// The thorn world's big maggot: it sits where it dropped and answers shots
// from afar with a volley of eight blobs. Dying, it throws a last volley all
// round and opens the way: the maggot chain dies, the wounds and the queen's
// platforms wake, the translucent walls go, the slide platforms show, the
// queen wakes, its triggers switch and the lightning turns red.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CExudantTuning.h"
#include "AI/Thorn/CMaggotTuning.h"
#include "AI/Thorn/ThrownBlobs.h"
#include "Game/LevelData/ActorClassIds.h"

class CMaggot final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CMaggot;
	static constexpr int BLOBS = 8;
	// The classes its death reaches.
	static constexpr int LUCENCY_WALL_CLASS_ID = actor_class::CLucencyWall;
	static constexpr int SLIDE_PLATFORM_CLASS_ID = actor_class::CSlidePlatform;
	static constexpr float BOUNCE_PULL = 2000.f;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_MAGGOT};

	CMaggot();
	~CMaggot() override;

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

	// A hit takes its damage, with the hit effect and cry.
	bool CheckAttack();
	// Eight blobs from its place: towards its facing, or (allRound) venoms
	// every way; they wake one by one.
	void Attack(bool allRound);
	// Its death reaches the level's other thorn pieces (again at every
	// activation pass while it lies dead).
	void Destroy();
	bool IsDeathVolleyDone() const { return m_deathDone; }
	float GetHurtTime() const { return m_hurtTime; }
	void SetHurtTime(float ms) { m_hurtTime = ms; }
	unsigned GetClock() const { return m_clock; }
	const CMaggotTuning& Tuning() const { return m_tuning; }
	CExudant* Blob(int i) const { return m_blobs[i]; }

private:
	CMaggotTuning m_tuning;
	CExudantTuning m_blobTuning;
	ThrownBlobs m_blobs;
	float m_hurtTime = 0.f;
	unsigned m_clock = 0;
	unsigned m_launchTime = 0;
	bool m_falling = true;
	bool m_launchPending = false;
	bool m_deathOut = false;
	bool m_deathDone = false;
};
