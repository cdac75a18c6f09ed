#pragma once
// The electric bee (class 122): it hovers, bobbing, until a hero comes in
// range, chases him to a point beside and above him, waits there, rises,
// dives on him and stings, then flies up and comes again. Every hit knocks
// it back and sheds a burst of pieces; with no hit points left it bursts
// and is gone once its pieces have fallen away.
#include "AI/Electronics/CElectBeeDebris.h"
#include "AI/Electronics/CElectBeeTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CElectBee final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CElectBee;
	// The hero's damage table row of a sting ("electbee").
	static constexpr int ATTACK_ELECTBEE = 42;
	// Its bobbing: half a period (ms) and the speed (px/s).
	static constexpr unsigned FLAP_TIME = 300;
	static constexpr float FLAP_SPEED = 180.f;
	// A dying bee is gone after this long even while pieces still fall (ms).
	static constexpr unsigned DEAD_TIME = 1500;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ELECT_BEE};

	CElectBee();
	~CElectBee() override;
	CElectBee(const CElectBee&) = delete;
	CElectBee& operator=(const CElectBee&) = delete;

	bool LoadRes() override;
	void Draw() override;
	using CLevelActor::Update;
	void Update(float ms) override;
	void Activate() override;
	void InActivate() override;
	void RefreshLua() override;
	bool Release() override;

	// A recorded hit takes its damage: true.
	bool CheckAttack();
	// Stings the target hero it touches: true.
	bool CheckAttackTarget();
	// No hero within range (the nearest becomes the target otherwise).
	bool CheckIdle();
	// Near enough above the aim point over the target.
	bool CheckReady();
	// At the fly-up distance from the target.
	bool ArriveTop();
	// At least t ms since the time stamp: the stamp moves to now.
	bool CheckTimeOut(unsigned t);
	void ResetTime();
	void DropObjects();
	bool IsObjectsVisible();
	// The target below the bee's aim: the dive is over.
	bool IsBelowTarget() const;

	// The states' view.
	const CElectBeeTuning& Tuning() const { return m_tuning; }
	CActor* Target() const { return m_pLinkActor; }
	void TargetNearest();
	bool IsApproaching() const { return m_approach; }
	void SetApproaching(bool on) { m_approach = on; }
	const CElectBeeDebris& Debris() const { return m_debris; }

private:
	CElectBeeTuning m_tuning;
	CElectBeeDebris m_debris;
	unsigned m_timeStamp = 0;
	bool m_approach = false;
};
