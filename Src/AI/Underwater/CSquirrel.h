#pragma once
// The red monster: it sits looking left and right, seizes a hero who touches
// it (or the rider the big rat bumps into it), slams him from side to side
// five times and throws him away. The whip and the gun only hurt it for a
// moment; the plasma, a dash or the rat's bite kill it.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormGrabber.h"
#include "AI/Underwater/CSquirrelTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CSquirrel final : public CLevelActor, public CWormGrabber
{
public:
	static constexpr int CLASS_ID = actor_class::CSquirrel;
	// The enemy attack its slams deal.
	static constexpr int ATTACK_SQUIRREL = 19;
	static constexpr int SLAMS = 4;

	CSquirrel();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_RED_MONSTER};

	void Reset() override;
	void Update(float ms) override;
	void Activate() override;
	bool IsAutoAimingTarget(int mode) override { return mode == 2; }
	bool HasCollision() override { return true; }
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;

	// Busy from the start of an attack until the hero is let go.
	bool IsGrabBlocked() const override { return m_bBusy; }
	zov::core::vector2df GetHoldPoint() const override { return {m_fPosX, m_fPosY}; }
	bool IsBusy() const { return m_bBusy; }
	int GetSlamCount() const { return m_nSlams; }
	CActor* GetHeldHero() const { return m_pLinkActor; }
	bool IsCollisionWithHero(const CWorm* hero);

private:
	friend class CSquirrelWait;
	friend class CSquirrelAttack;
	friend class CSquirrelDead;
	friend CState* SquirrelAttackToWait(CStateMachine* machine);
	friend CState* SquirrelToDead(CStateMachine* machine);
	friend CState* SquirrelToAttack(CStateMachine* machine);

	// The first hero touching it (not hidden, hurt or held) is seized.
	void IsAttackHero();
	void Seize(CActor* hero);
	void SendHeroHurt(int pose);
	void ReleaseHero();

	CMessagePool m_pool;
	int m_nSlams = 0;
	bool m_bBusy = false;
	CSquirrelTuning m_Tuning;
};
