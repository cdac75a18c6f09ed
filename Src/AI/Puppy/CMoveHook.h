#pragma once
// A hook that carries the escorted puppy over an obstacle: when the puppy
// walks into it and catches it, it travels a rectangle (up, right, down,
// back left to its start); the puppy lets go as it starts back left. Each
// hook travels its own record's RIGHT_END to the right (400 without one).
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Puppy/CMoveHookTuning.h"
#include "AI/Puppy/IDovoHolder.h"
#include "Game/LevelData/ActorClassIds.h"

class CMoveHook final : public CLevelActor, public IDovoHolder
{
public:
	static constexpr int CLASS_ID = actor_class::CMoveHook;
	enum Phase
	{
		WAITING = 0,
		UP = 1,
		RIGHT = 2,
		DOWN = 3,
		BACK = 4,
	};
	static constexpr float kDefaultRightRange = 400.f;

	CMoveHook();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_MOVE_HOOK};

	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	// Awake from the first update of a level with a puppy, never put to sleep.
	bool CheckActivate(float, float) override;
	bool CheckInActivate(float, float) override { return false; }
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;

	// The puppy drops as the hook starts back left.
	bool LetsDovoGo() const override { return m_nPhase == BACK; }
	bool IsCollisionWithDovo(CActor* puppy);
	int GetPhase() const { return m_nPhase; }
	float GetRightRange() const { return m_fRightRange; }
	const CMoveHookTuning& Tuning() const { return m_Tuning; }

private:
	friend class CMoveHookStateInit;

	// Each leg clamps the hook to its end and answers whether it got there.
	bool MoveToUp();
	bool MoveToRight();
	bool MoveToDown();
	bool MoveToLeft();

	CMessagePool m_pool;
	float m_fStartX = 0.f;
	float m_fStartY = 0.f;
	float m_fRightRange = kDefaultRightRange;
	int m_nPhase = WAITING;
	CMoveHookTuning m_Tuning;
};
