#pragma once
// A hidden electric mine of the laboratory. A hero whose feet come down on
// its upper half (standing or falling, never rising) sets it off; after its
// delay it shows itself with a buzz and shocks every hero in its attack box
// until its discharge ends, then hides and re-arms.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CLevinBallTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CLevinBall final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CLevinBall;
	// The hero's row of the enemy attacks its shock deals ("electric").
	static constexpr int ATTACK_KIND = 27;

	CLevinBall();
	~CLevinBall() override = default;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_VOLT, true};

	using CLevelActor::Init;
	bool Init() override;
	void Reset() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void RefreshLua() override;
	bool Release() override { return true; }

	// The shock to every main player in its attack box.
	void TryToAttack();

	bool IsTriggered() const { return m_bTriggered; }
	unsigned GetTimer() const { return m_nTimer; }
	const CLevinBallTuning& Tuning() const { return m_Tuning; }

private:
	// A living hero's feet on its upper half while not rising.
	bool SteppedOn() const;

	unsigned m_nTimer = 0;
	bool m_bTriggered = false;
	CLevinBallTuning m_Tuning;
};
