#pragma once
// The big rat: woken by its trigger it runs from home to a stop on its left
// and waits there for a hero to drop onto its back; carrying him it runs on
// and bites at his command. A balloon or the red monster in its way, or the
// end of its run, throws the rider off, and it flees. It carries one rider
// until the level resets.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormVehicle.h"
#include "AI/Underwater/CBigMouseTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CBigMouse final : public CLevelActor, public CWormVehicle
{
public:
	static constexpr int CLASS_ID = actor_class::CBigMouse;
	enum Mode
	{
		AT_HOME = 0,
		FIRST_RUN = 1,
		WAITING = 2,
		CARRYING = 3,
		THROWN_OFF = 4,
		LEAVING = 5,
	};
	// The run's end and the stop, left of home, when the record gives none.
	static constexpr short DEFAULT_END_RANGE = 4500;
	static constexpr short DEFAULT_STOP_RANGE = 500;
	// A bite is not started again before this frame of it.
	static constexpr int BITE_LOCK_FRAMES = 5;

	CBigMouse();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BIG_MOUSE};

	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void ActivateByTrigger() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;

	bool IsAvailable() const override;
	// A hero falling onto its back from more than 30 px above.
	bool IsHeroCanRide(CWorm* hero);
	bool IsCollisionWithActor(CActor* actor);
	// Past the stop, and past the end of the run.
	bool MoveToRightRange() const { return m_fPosX < m_fHomeX - StopRange(); }
	bool MoveToLeftRange() const { return m_fPosX < m_fHomeX - EndRange(); }
	int GetMode() const { return m_nMode; }
	CActor* GetRider() const { return m_pLinkActor; }
	bool IsBusy() const { return m_bBusy; }
	float GetHomeX() const { return m_fHomeX; }
	const CBigMouseTuning& Tuning() const { return m_Tuning; }

private:
	friend class CBigMouseInit;
	friend class CBigMouseWait;
	friend class CBigMouseMove;
	friend CState* BigMouseWaitToMove(CStateMachine* machine);
	friend CState* BigMouseMoveToWait(CStateMachine* machine);

	// A hero stands just right of and below home: it wakes for him.
	bool CheckActivateMouse();
	float StopRange() const { return m_nStopRange > 0 ? m_nStopRange : DEFAULT_STOP_RANGE; }
	float EndRange() const { return m_nEndRange > 0 ? m_nEndRange : DEFAULT_END_RANGE; }
	void ReadRanges();
	void ChangeToCollideState();
	void ChangeToLeavingState();
	// The rider is told to get off (he is still remembered).
	void DropRider();
	void SetPadMode(int mode);
	// A newly pressed jump, whip or shot of the rider starts a bite.
	void Bite();
	// Balloons and the red monster in its way.
	void Bump();

	CMessagePool m_pool;
	float m_fHomeX = 0.f;
	float m_fHomeY = 0.f;
	unsigned m_nTriggerTime = 0;
	int m_nMode = AT_HOME;
	short m_nEndRange = 0;
	short m_nStopRange = 0;
	bool m_bOnGround = false;
	bool m_bBusy = false;
	bool m_bTriggered = false;
	CBigMouseTuning m_Tuning;
};
