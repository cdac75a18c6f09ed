#pragma once
// A walking machine of the puppy escort: it patrols between two turning
// points, hurts every hero it touches, and the heroes' weapons break it for
// good.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CMachine final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CMachine;
	static constexpr float MOVE_SPEED = 200.f;
	// How far it walks to either side when its record gives no end.
	static constexpr float DEFAULT_RANGE = 500.f;
	// The level's attack row of its touch.
	static constexpr int ATTACK_MACHINE = 28;
	static constexpr float kGravity = 2000.f;

	CMachine();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_MACHINE};

	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void RefreshLua() override;

	bool IsCollisionWithHero(CActor* hero);
	float GetLeftRange() const { return m_fLeftRange; }
	float GetRightRange() const { return m_fRightRange; }
	float GetStartX() const { return m_fStartX; }

private:
	friend class CMachineInit;
	friend class CMachineDead;

	void UpdateMoveRange();
	// Turns back at either end of its walk.
	void NeedReturn();

	float m_fStartX = 0.f;
	float m_fLeftRange = DEFAULT_RANGE;
	float m_fRightRange = DEFAULT_RANGE;
};
