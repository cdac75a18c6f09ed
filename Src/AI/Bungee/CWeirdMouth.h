#pragma once
// The monster in the water under the bungee shaft (class id 52): it swims
// under its hero and, from the second round on, bites at intervals, cutting
// a hero it catches in half. It takes no hits.
#include "AI/Framework/Actor.h"
#include "AI/Framework/ActorCast.h"

class UniqueTimer;

class CWeirdMouth final : public CActor
{
public:
	static constexpr int kClassId = 52;

	CWeirdMouth();

	using CActor::Init;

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

	int m_nBitePhase = 0;
	int m_nBiteTime = 0;
	bool m_bBiteSounded = false;
	CActor* m_pTarget = nullptr;
	UniqueTimer* m_pClock = nullptr;
};
