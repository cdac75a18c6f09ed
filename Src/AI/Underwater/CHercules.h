#pragma once
// The muscle cat: it walks its beat around its start, grabs a hero who
// touches it, holds him out and punches him away. Most blows only make it
// raise its guard for a while; the plasma gun fells it and it vanishes.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Hero/CWormGrabber.h"
#include "AI/Underwater/CHerculesTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CHercules final : public CLevelActor, public CWormGrabber
{
public:
	static constexpr int CLASS_ID = actor_class::CHercules;
	// The enemy attack its punch deals.
	static constexpr int ATTACK_HERCULES = 18;

	CHercules();

	// The bungee world's water monster shares the tag.
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BITER, true};

	void Activate() override;
	bool IsAutoAimingTarget(int mode) override { return mode == 2; }
	bool HasCollision() override { return true; }
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	// A hero's answer to its grab makes him the held one.
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	void RefreshLua() override;

	zov::core::vector2df GetHoldPoint() const override;
	CActor* GetHeldHero() const { return m_pLinkActor; }
	float GetPatrolSpeed() const;
	float GetGuardMs() const { return m_fGuardMs; }
	const CHerculesTuning& Tuning() const { return m_Tuning; }

private:
	friend class CHerculesPatrol;
	friend class CHerculesPunch;
	friend class CHerculesDefend;

	// While it holds nobody, every hero touching it is offered the grab.
	void CheckAndTryToAttack();
	void SendHeld(int kind, int damage);

	float m_fGuardMs = 0.f;
	bool m_bStartFaceRight = true;
	CHerculesTuning m_Tuning;
};
