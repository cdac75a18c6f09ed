#pragma once
// The crow boss fought after a lost race: it flies from waypoint to waypoint
// above its target hero and throws a hook from each. A gun shot stuns it; a
// whip hit while stunned costs a hit point and makes it flee; with none left
// it swoops away, shrinks and ends the level toward the race after the lost
// one. Its hooks are plain sprites it flies and trims itself.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>
#include <vector>

class CWorm;

class CGorvane final : public CLevelActor
{
	friend class CGorvaneInit;
	friend class CGorvaneAiming;
	friend class CGorvaneShoot;
	friend class CGorvaneStun;
	friend class CGorvaneFlee;
	friend struct GorvaneChecks;
	friend class CGorvaneTestPeer;

public:
	static constexpr int CLASS_ID = actor_class::CGorvane;
	static constexpr int kWayPoints = 13;
	static constexpr std::size_t kHooksKept = 5;
	static constexpr unsigned kTrimMs = 5000;
	// Hero contact closer than this to a hook counts as a hook hit.
	static constexpr float kHookReach = 50.f;
	// Enemy attack table rows of a hook and of the crow's body.
	static constexpr int kAttackHook = 9;
	static constexpr int kAttackBody = 10;
	static constexpr int kTextFightStart = 18;

	struct Hook
	{
		std::unique_ptr<AnimObject2D> sprite;
		zov::core::vector2df dir;
		unsigned time = 0;
		float turnY = 0.f;
		zov::core::vector2df start;
		// 0 outgoing, 1 turned (falling back in an arc).
		int state = 0;
	};

	CGorvane();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_GORVANE};
	// Hit points after losing race number `race`: the number plus one; 1
	// after no race (0).
	static int StartHPAfter(int race);

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	bool HasCollision() override { return true; }
	bool Release() override;
	virtual void ResetActorState();

	bool IsCollideWithHero(CActor* hero);
	void ReleaseHooksFarAway(unsigned dt);
	// The waypoints around the target (above it), recomputed while aiming.
	void ComputeWayPoints();
	// Appends a hook thrown at the target.
	void ThrowHook();
	// A main player drawn for the next attack (one of two at random).
	void PickTarget();
	// The level end after the death swoop, toward the race after the lost one.
	void EndFight();

private:
	unsigned m_nStunTime = 0;
	unsigned m_nAimTime = 0;
	unsigned m_nStunDuration = 0;
	unsigned m_nDriftTime = 0;
	bool m_bAimDone = false;
	std::array<zov::core::vector2df, kWayPoints> m_vWayPoint{};
	std::vector<Hook> m_Hooks;
	int m_nWayPoint = 0;
	unsigned m_nFleeTime = 0;
	float m_fScale = 1.f;
	bool m_bFleeTimerOn = false;
	bool m_bTargetRight = false;
	float m_fHookFloorY = 0.f;
	int m_nStartHP = 1;
	bool m_bHookHit = false;
	CActor* m_pTarget = nullptr;
	AnimObject2D m_HitEffect;
	unsigned m_nTrimTimer = 0;

	void KnockHooks(Hook& hook);
	void KnockByShot(Hook& hook, const CWorm& hero);
	void FlyHook(Hook& hook, unsigned dt);
	void HurtHeroes();
	void StayInView();
};
