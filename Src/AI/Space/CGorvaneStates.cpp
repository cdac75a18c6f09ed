/*
 * Runs the crow's fight as a cycle of states: it starts on top of its target, aims by flying to a
 * waypoint, throws a hook and aims again. A gun shot while aiming or throwing stuns it, and a whip
 * hit during the stun sends it fleeing, after which it aims again or, with no hit points left,
 * swoops off and ends the fight. The states are singletons, so timers, target and waypoints are
 * kept in the CGorvane that Crow finds from the state machine.
 */
#include "AI/Space/CGorvaneStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Space/CGorvane.h"
#include "Common/Math.h"
#include "generated/Lv02GorvaneAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
// Attack kinds of the hero's weapons.
constexpr int kCrowWhipAttack = 0;
constexpr int kGunShot = 1;
constexpr unsigned kStunCoolDownMs = 1000;
constexpr unsigned kFleeMs = 1901;
constexpr unsigned kSwoopMs = 2000;
constexpr unsigned kDriftPeriodMs = 491;
constexpr float kShrinkPerFrame = 0.06f;

CGorvane* Crow(CStateMachine* m)
{
	return ActorCast<CGorvane>(m);
}

bool AttackedBy(CGorvane* crow, int kind)
{
	return crow->HasAttacker() && crow->GetAttackerInfo(0).nAttackType == kind;
}

CState* ToAim(CStateMachine*)
{
	return CGorvaneAiming::GetSingletonPtr();
}

CState* ThrownToAim(CStateMachine* m)
{
	return Crow(m)->HasEnded() ? CGorvaneAiming::GetSingletonPtr() : nullptr;
}

CState* ToFlee(CStateMachine* m)
{
	return AttackedBy(Crow(m), kCrowWhipAttack) ? CGorvaneFlee::GetSingletonPtr() : nullptr;
}

// A velocity drawn in [-half, half) on both axes, x first.
void RandomDrift(CGorvane* crow, int span)
{
	// Two statements fix the order of the draws, which the arguments of a single call would leave
	// open.
	const float x = static_cast<float>(Math::Rand() % span - span / 2);
	const float y = static_cast<float>(Math::Rand() % span - span / 2);
	crow->SetV(x, y);
}
} // namespace

// The transition checks and the swoop, with the crow's fields at hand.
struct GorvaneChecks
{
	static CState* ToShoot(CStateMachine* m)
	{
		return Crow(m)->m_bAimDone ? CGorvaneShoot::GetSingletonPtr() : nullptr;
	}
	// Only aiming adds to m_nAimTime, and only the return from a stun clears it. The count
	// therefore carries over from throw to throw, and after each stun the crow must aim for more
	// than a second before a shot can stun it again.
	static CState* ToStun(CStateMachine* m)
	{
		CGorvane* crow = Crow(m);
		return crow->m_nAimTime > kStunCoolDownMs && AttackedBy(crow, kGunShot)
		           ? CGorvaneStun::GetSingletonPtr()
		           : nullptr;
	}
	static CState* StunOverToAim(CStateMachine* m)
	{
		CGorvane* crow = Crow(m);
		// Ends 99 ms early: a stun of 4000 ms is over from 3901. Enter sets 4000 or 8000, so the
		// unsigned subtraction can't wrap.
		return crow->m_nStunTime < crow->m_nStunDuration - 99 ? nullptr : CGorvaneAiming::GetSingletonPtr();
	}
	static CState* FleeOverToAim(CStateMachine* m)
	{
		CGorvane* crow = Crow(m);
		// A dead crow gets no way back to aiming here, which leaves it in the flee state until its
		// swoop ends the fight.
		return !crow->IsDead() && !crow->m_bFleeTimerOn ? CGorvaneAiming::GetSingletonPtr() : nullptr;
	}
	static void StartSwoop(CGorvane* crow)
	{
		// Waypoints 300 units left of the target, straight above it and 300 units right of it.
		static constexpr int kGoals[] = {4, 6, 8};
		const zov::core::vector2df goal = crow->m_vWayPoint[kGoals[Math::Rand() % 3]];
		const float sx = crow->GetX() < goal.X ? 1.f : -1.f;
		const float sy = goal.Y > crow->GetY() ? 1.f : -1.f;
		crow->SetAnimation(Lv02GorvaneAnim::swoop, 1, false);
		// The count starts again, now timing the swoop instead of the flight.
		crow->m_nFleeTime = 0;
		crow->SetV(2000.f * sx, 0.f);
		// The sideways acceleration opposes the starting speed, so the path bends back. Only the
		// side on which the goal lies matters, not its distance.
		crow->SetA(-8000.f * sx, 5000.f * sy);
	}
};

CGorvaneInit::CGorvaneInit()
{
	m_Checks = {ToAim};
}

void CGorvaneInit::Enter(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	// The crow is about to be placed right on its target, where its body would hurt him at once,
	// so the heroes are made invincible first.
	for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
		if (CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i))
			hero->SetInvincible(hero->Tuning().invincibleTime);
	crow->PickTarget();
	if (!crow->m_pTarget)
		return;
	crow->SetPosition(crow->m_pTarget->GetX(), crow->m_pTarget->GetY(), 0.f);
	// Fixed once for the whole fight: a target at height 500 makes every hook turn at 530 unless
	// it is knocked earlier.
	crow->m_fHookFloorY = crow->m_pTarget->GetY() + 30.f;
}

void CGorvaneInit::Exit(CStateMachine* m)
{
	if (IActorLevel* level = CActor::LevelOf(m))
		level->SetTextEffect(CGorvane::kTextFightStart);
}

CGorvaneAiming::CGorvaneAiming()
{
	m_Checks = {GorvaneChecks::ToShoot, GorvaneChecks::ToStun};
}

void CGorvaneAiming::Enter(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	// A stun's end starts the aim's count (and the next stun's cool-down) anew.
	if (m->m_pPreviousState == CGorvaneStun::GetSingletonPtr())
		crow->m_nAimTime = 0;
	if (!crow->m_pTarget)
		return;
	crow->m_nWayPoint = Math::Rand() % CGorvane::kWayPoints;
	crow->m_bAimDone = false;
	// Remembered so that Update plays the turn only when the target changes sides.
	crow->m_bTargetRight = crow->GetX() < crow->m_pTarget->GetX();
	crow->SetAnimation(Lv02GorvaneAnim::aim_slope, 1, false);
	crow->SetFace2(!crow->m_bTargetRight);
}

void CGorvaneAiming::Update(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	const CActor* target = crow->m_pTarget;
	if (!target)
		return;
	const float dx = std::fabs(target->GetX() - crow->GetX());
	// A target above the crow counts as level with it.
	const float dy = std::max(0.f, target->GetY() - crow->GetY());
	crow->m_nAimTime += crow->GetFrameTime();
	// A new pose waits for the current animation to end, so a turn plays out. The pose follows the
	// slope: 300 down over 200 across is 1.5 and gives aim_slope, 500 over 200 is 2.5 and keeps
	// aim_down.
	if (crow->HasEnded())
	{
		// Straight above (dx 0) counts as steep without dividing.
		int anim = Lv02GorvaneAnim::aim_down;
		if (dx > 0.f)
		{
			const float slope = dy / dx;
			if (slope >= 0.1f && slope <= 2.f)
				anim = Lv02GorvaneAnim::aim_slope;
			else if (slope < 0.1f)
				anim = Lv02GorvaneAnim::aim_level;
		}
		crow->SetAnimation(anim, 1, false);
	}
	// Recomputed each frame, so the waypoints move with the target.
	crow->ComputeWayPoints();
	const zov::core::vector2df to =
	    crow->m_vWayPoint[crow->m_nWayPoint] - zov::core::vector2df(crow->GetX(), crow->GetY());
	const float d = std::sqrt(to.X * to.X + to.Y * to.Y);
	// Near enough to throw: ToShoot looks at m_bAimDone. The other branch has d of at least 50, so
	// its division is sound.
	if (d < 50.f)
	{
		crow->m_bAimDone = true;
		crow->m_nWayPoint = Math::Rand() % CGorvane::kWayPoints;
	}
	else
	{
		// The crow slows in steps as it nears the point: 1000 beyond 500 units, 800 beyond 300,
		// then 600.
		const float speed = d > 500.f ? 1000.f : d > 300.f ? 800.f : 600.f;
		crow->SetV(to.X / d * speed, to.Y / d * speed);
	}
	const bool side = target->GetX() > crow->GetX();
	if (side != crow->m_bTargetRight)
	{
		crow->m_bTargetRight = side;
		crow->SetFace2(!side);
		crow->SetAnimation(Lv02GorvaneAnim::turn, 1, false);
	}
	CActorState::Update(m);
}

CGorvaneShoot::CGorvaneShoot()
{
	m_Checks = {ThrownToAim, GorvaneChecks::ToStun};
}

void CGorvaneShoot::Enter(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	crow->m_bAimDone = false;
	Sfx::Play(SoundId::SCOOTER2);
	// The throw animation that ThrowHook starts is what ThrownToAim waits for.
	if (crow->m_pTarget)
		crow->ThrowHook();
}

void CGorvaneShoot::Update(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	if (!crow->m_pTarget)
		return;
	crow->SetFace2(crow->GetX() >= crow->m_pTarget->GetX());
	CActorState::Update(m);
}

void CGorvaneShoot::Exit(CStateMachine* m)
{
	// Runs on the way to a stun too, so with two heroes each throw is followed by a new draw of
	// the target.
	Crow(m)->PickTarget();
}

CGorvaneStun::CGorvaneStun()
{
	m_Checks = {GorvaneChecks::StunOverToAim, ToFlee};
}

void CGorvaneStun::Enter(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	crow->m_nDriftTime = 0;
	crow->m_nStunTime = 0;
	crow->SetAnimation(Lv02GorvaneAnim::stun, -1, false);
	crow->m_nStunDuration = Math::Rand() % 2 == 1 ? 4000u : 8000u;
	RandomDrift(crow, 200);
}

void CGorvaneStun::Update(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	const unsigned dt = crow->GetFrameTime();
	crow->m_nStunTime += dt;
	crow->m_nDriftTime += dt;
	if (crow->m_nDriftTime >= kDriftPeriodMs)
	{
		crow->m_nDriftTime = 0;
		// The later drifts are wider than the first: -250 to 249 on each axis instead of -100 to
		// 99.
		RandomDrift(crow, 500);
	}
	CActorState::Update(m);
}

CGorvaneFlee::CGorvaneFlee()
{
	m_Checks = {GorvaneChecks::FleeOverToAim};
}

void CGorvaneFlee::Enter(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	// The whip that sent it fleeing costs it a hit point.
	crow->SetHP(crow->GetHP() - 1);
	Sfx::Play(SoundId::BUZZARD2);
	crow->SetAnimation(Lv02GorvaneAnim::flee, -1, false);
	crow->m_fScale = 1.f;
	crow->m_nFleeTime = 0;
	crow->m_bFleeTimerOn = true;
}

void CGorvaneFlee::Update(CStateMachine* m)
{
	CGorvane* crow = Crow(m);
	crow->m_nFleeTime += crow->GetFrameTime();
	// Two phases share m_nFleeTime. The first lasts kFleeMs for any crow; when it ends, a living
	// one may aim again while a dead one starts the swoop, which the branch below shrinks and
	// times.
	if (crow->m_bFleeTimerOn)
	{
		if (crow->m_nFleeTime >= kFleeMs)
		{
			crow->m_bFleeTimerOn = false;
			if (crow->IsDead())
				GorvaneChecks::StartSwoop(crow);
		}
	}
	else if (crow->IsDead() && !crow->m_bFinished)
	{
		// Shrinks by frame, not by elapsed time: after 5 frames the scale is 0.7.
		crow->m_fScale -= kShrinkPerFrame;
		crow->GetRenderFX().SetScale(crow->m_fScale, crow->m_fScale);
		if (crow->m_nFleeTime > kSwoopMs)
			crow->EndFight();
	}
	CActorState::Update(m);
}
