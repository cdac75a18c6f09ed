#pragma once
// The monster in the water under the bungee shaft (class id 52): it swims
// under its hero and, from the second round on, bites at intervals, cutting
// a hero it catches in half. It takes no hits.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class UniqueTimer;

class CWeirdMouth final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CWeirdMouth;

	CWeirdMouth();

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BITER};

	bool Init() override;
	void Activate() override;
	// It swims the whole duel, wherever the camera is.
	bool CheckActivate(float, float) override { return m_bCanActivate; }
	bool CheckInActivate(float, float) override { return false; }
	bool HasCollision() override { return false; }
	bool Release() override { return true; }

	// The first active main player once its target is not active.
	void CheckHero();
	bool IsTwoActorsTouched(CActor* a, CActor* b);
	unsigned FrameMs() { return GetFrameTime(); }
	// 0 swimming, 1 biting; the game time of the next bite.
	int GetBitePhase() const { return m_nBitePhase; }
	int GetBiteTime() const { return m_nBiteTime; }

private:
	friend class CWeirdMouthRoundState;
	friend class CWeirdMouthStateRound1;
	friend class CWeirdMouthStateRound2;
	friend class CWeirdMouthStateRound3;

	int m_nBitePhase = 0;
	int m_nBiteTime = 0;
	bool m_bBiteSounded = false;
	CActor* m_pTarget = nullptr;
	UniqueTimer* m_pClock = nullptr;
};
