#pragma once
// A bleeding wound in the thorn flesh, dormant until the maggot dies. Awake
// near the camera it spits a venom or an egg at each interval; a landed egg
// hatches a swarm from its pool. One hit closes it for good.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CExudantTuning.h"
#include "AI/Thorn/CVulnusTuning.h"
#include "AI/Thorn/ThrownBlobs.h"
#include "Game/LevelData/ActorClassIds.h"

#include <vector>

class CSwarm;

class CVulnus final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CVulnus;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_VULNUS};

	CVulnus();
	~CVulnus() override;

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override;

	// The maggot's death lets it wake near the camera.
	void Wake() { m_dormant = false; }
	bool IsDormant() const { return m_dormant; }
	bool IsAttackable() const { return m_attackable; }
	void Close();
	// A hit takes its damage; any hit closes it.
	bool CheckAttack();
	// Spits its venom or its egg (at random) from its place; the kind spat.
	int Attack();
	// Spits the blob of the kind: thrown again when still in flight.
	void Spit(int kind);
	// A free swarm of the pool out at the egg's place; false when none is free.
	bool Hatch();
	float GetStateTimer() const { return m_stateTimer; }
	void SetStateTimer(float ms) { m_stateTimer = ms; }
	const CVulnusTuning& Tuning() const { return m_tuning; }
	const std::vector<CSwarm*>& Swarms() const { return m_swarms; }
	CExudant* Blob(int kind) const { return m_blobs[kind]; }

private:
	CVulnusTuning m_tuning;
	CExudantTuning m_blobTuning;
	ThrownBlobs m_blobs;
	std::vector<CSwarm*> m_swarms;
	float m_stateTimer = 0.f;
	bool m_dormant = true;
	bool m_attackable = true;
	// The egg in flight has not hatched yet.
	bool m_eggPending = false;
};
