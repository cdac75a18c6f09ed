#pragma once
// A small flying saucer of the puppy escort that hunts one hero: it flies at
// a point above him ever faster and, on contact, offers to catch him. Holding
// him it beams him three times with a sonar, lets him go hurt, rises and
// hunts again. One hit of any weapon shoots it down; a hero on a pressed
// springboard cannot be caught.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormGrabber.h"
#include "AI/Puppy/CUfoTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CWorm;

class CUfo final : public CLevelActor, public CWormGrabber
{
public:
	static constexpr int CLASS_ID = actor_class::CUfo;
	// The level's attack row of its release.
	static constexpr int ATTACK_UFO = 36;
	// A shot UFO is gone once it has fallen to this level y.
	static constexpr float FALLEN_Y = 900.f;
	// The beam plays this many times.
	static constexpr int BEAM_LOOPS = 3;
	// The sonar sounds again after this long of beaming (ms).
	static constexpr int SONAR_REPEAT_MS = 1000;
	// How far beyond the sleeping box it may fly before it sleeps (px).
	static constexpr float SLEEP_MARGIN = 100.f;

	CUfo();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_UFO};

	void Update(float ms) override;
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;

	// A hero's grab check: it takes nobody while it holds one.
	bool IsGrabBlocked() const override { return m_bHolding; }
	zov::core::vector2df GetHoldPoint() const override { return {m_fPosX, m_fPosY}; }

	bool IsHolding() const { return m_bHolding; }
	int GetTargetIndex() const { return m_nTargetIndex; }
	float GetPursueSpeed() const { return m_fPursueSpeed; }
	const CUfoTuning& Tuning() const { return m_Tuning; }

private:
	friend class CUfoInit;
	friend class CUfoAttack;
	friend class CUfoDead;
	friend struct UfoChecks;

	CWorm* Target() const;
	bool IsCollisionWithActor(CActor* other);
	// Touching its hero: the speed falls back and, unless he stands on a
	// pressed springboard, he is offered the catch.
	void IsAttackHero();
	// Whether a pressed springboard holds the hero of that player.
	bool IsOnPressedSpringboard(int player) const;
	void ReleaseHero();
	// The first other hero by index becomes the target.
	void SetAnotherHero();
	// Flight animation 2 or 3, at random, once.
	void PlayFlight();
	// Chases the aim point above its hero, a little faster each update.
	void Pursue();

	CMessagePool m_pool;
	int m_nTargetIndex = 0;
	float m_fPursueSpeed = 0.f;
	int m_nStateTime = 0;
	bool m_bHolding = false;
	bool m_bShotDown = false;
	CUfoTuning m_Tuning;
};
