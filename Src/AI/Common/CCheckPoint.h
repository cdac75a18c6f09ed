#pragma once
// The checkpoint sign (class 90): the first live hero touching it makes it
// every hero's rebirth point, with a cheer when it was nobody's yet; it shows
// its reached look while the checkpoint store holds it. In an escort it
// counts only with the puppy brought near it: a hero who runs ahead alone
// must not be reborn past the puppy's troubles, with the puppy.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CWorm;

class CCheckPoint final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CCheckPoint;
	static constexpr int kAnimWaiting = 0;
	static constexpr int kAnimReached = 6;
	// In an escort, the puppy must be no further than this behind the sign.
	static constexpr float kEscortReach = 640.f;

	CCheckPoint();

	using CLevelActor::Update;
	void Activate() override;
	void Update(float ms) override;
	// The id the store records: a negative one is no checkpoint.
	int GetCheckPointId() const { return m_nID; }
	// Whether this frame's touch cheered.
	bool HasCheered() const { return m_bCheered; }

private:
	bool m_bCheered = false;
};
