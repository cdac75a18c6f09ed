/*
 * Drives the bee from idle through chase, wait, wind-up and dive to the sting, then up again into
 * a new approach. Each state sets speed, acceleration and animation on entry and lists checks that
 * return the next state, or null when their condition is not met. The states are shared
 * singletons, so whatever belongs to one bee, such as its time stamp, target and approach flag, is
 * kept in the bee.
 */
#include "AI/Electronics/CElectBeeStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Electronics/CElectBee.h"
#include "AI/Framework/IActorLevel.h"
#include "generated/LvElectElectBeeAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
// These states are for a CElectBee only: the callers use the result without testing it.
CElectBee* Bee(CStateMachine* m)
{
	return ActorCast<CElectBee>(m);
}

// (3, 4) becomes (0.6, 0.8); a zero vector stays zero, which avoids dividing by zero.
zov::core::vector2df BeeUnit(float x, float y)
{
	const float len = std::sqrt(x * x + y * y);
	return len > 0.f ? zov::core::vector2df(x / len, y / len) : zov::core::vector2df(0.f, 0.f);
}

// A hit: dead without hit points, hurt otherwise.
CState* BeeHit(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	// This call takes off the damage as well as testing for a hit, so it should run once per
	// recorded hit.
	if (!bee->CheckAttack())
		return nullptr;
	if (bee->GetHP() < 1)
		return CElectBeeStateDead::GetSingletonPtr();
	return CElectBeeStateHurt::GetSingletonPtr();
}

CState* BeeIdleCheck(CStateMachine* m)
{
	return Bee(m)->CheckIdle() ? CElectBeeStateIdle::GetSingletonPtr() : nullptr;
}

CState* BeeHeroInRange(CStateMachine* m)
{
	return Bee(m)->CheckIdle() ? nullptr : CElectBeeStateChase::GetSingletonPtr();
}

CState* BeeReady(CStateMachine* m)
{
	return Bee(m)->CheckReady() ? CElectBeeStateWait::GetSingletonPtr() : nullptr;
}

CState* BeeWaited(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	return bee->CheckTimeOut(unsigned(bee->Tuning().waitTime)) ? CElectBeeStatePrepare::GetSingletonPtr()
	                                                           : nullptr;
}

CState* BeeWoundUp(CStateMachine* m)
{
	return Bee(m)->HasEnded() ? CElectBeeStateFlyDown::GetSingletonPtr() : nullptr;
}

CState* BeeStung(CStateMachine* m)
{
	return Bee(m)->CheckAttackTarget() ? CElectBeeStateAttack::GetSingletonPtr() : nullptr;
}

CState* BeePastTarget(CStateMachine* m)
{
	return Bee(m)->IsBelowTarget() ? CElectBeeStateChase::GetSingletonPtr() : nullptr;
}

CState* BeeStingDone(CStateMachine* m)
{
	return Bee(m)->HasEnded() ? CElectBeeStateFlyUp::GetSingletonPtr() : nullptr;
}

CState* BeeAtTop(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	if (!bee->ArriveTop())
		return nullptr;
	// The cast gives both branches one type, as pointers to two different state classes have no
	// common one by themselves.
	return bee->CheckReady() ? static_cast<CState*>(CElectBeeStateWait::GetSingletonPtr())
	                         : CElectBeeStateChase::GetSingletonPtr();
}

// Picks up where the hit broke in. A bee that was climbing climbs again, while one on its approach
// winds up at once if it is in position, without a second wait. Activate clears the approach flag,
// so a bee struck before its first chase flies up too.
CState* BeeHurtOver(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	if (!bee->CheckTimeOut(unsigned(bee->Tuning().hurtTime)))
		return nullptr;
	if (bee->CheckIdle())
		return CElectBeeStateIdle::GetSingletonPtr();
	if (!bee->IsApproaching())
		return CElectBeeStateFlyUp::GetSingletonPtr();
	if (bee->CheckReady())
		return CElectBeeStatePrepare::GetSingletonPtr();
	return CElectBeeStateChase::GetSingletonPtr();
}
} // namespace

CElectBeeStateIdle::CElectBeeStateIdle()
{
	m_Checks = {BeeHit, BeeHeroInRange};
}

void CElectBeeStateIdle::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetAnimation(LvElectElectBeeAnim::fly, -1, true);
	if (const CActor* target = bee->Target())
		bee->SetFace2(bee->GetX() < target->GetX());
	bee->SetA(0.f, 0.f);
	bee->SetV(0.f, CElectBee::FLAP_SPEED);
	bee->ResetTime();
}

void CElectBeeStateIdle::Update(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	// Each timeout reverses the vertical speed and restarts the period: 180 px/s for 300 ms gives
	// a sweep of about 54 px.
	if (bee->CheckTimeOut(CElectBee::FLAP_TIME))
		bee->GetV().Y = -bee->GetV().Y;
	CActorState::Update(m);
}

void CElectBeeStateIdle::Exit(CStateMachine* m)
{
	Bee(m)->SetV(0.f, 0.f);
}

CElectBeeStateChase::CElectBeeStateChase()
{
	m_Checks = {BeeHit, BeeReady, BeeIdleCheck};
}

void CElectBeeStateChase::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetApproaching(true);
	bee->ResetTime();
	bee->SetAnimation(LvElectElectBeeAnim::fly, -1, true);
	bee->TargetNearest();
	const CActor* target = bee->Target();
	const float speed = bee->Tuning().chaseSpeed;
	// The chase needs this starting speed, because Update keeps the current speed and only turns
	// its direction. Without a target the bee heads left.
	bee->SetV(target && bee->GetX() < target->GetX() ? speed : -speed, 0.f);
}

void CElectBeeStateChase::Update(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	if (const CActor* target = bee->Target())
	{
		const CElectBeeTuning& t = bee->Tuning();
		const zov::core::vector2df v = bee->GetV();
		const float s = std::sqrt(v.X * v.X + v.Y * v.Y);
		// The aim point is on the bee's own side of the target: for a target at 500 and an offset
		// of 100, a bee at 200 heads for 400 and one at 800 for 600.
		const float px = target->GetX() > bee->GetX() ? target->GetX() - t.targetOffsetX
		                                              : target->GetX() + t.targetOffsetX;
		const float dx = px - bee->GetX(), dy = target->GetY() + t.targetOffsetY - bee->GetY();
		// With the aim point level or higher the bee steers straight at it. With the point below,
		// it moves only sideways and keeps its height, leaving the descent to the dive.
		if (dy <= 0.f)
		{
			const zov::core::vector2df u = BeeUnit(dx, dy);
			bee->SetV(s * u.X, s * u.Y);
			bee->SetA(t.chaseAcc * u.X, t.chaseAcc * u.Y);
		}
		else
		{
			const float side = dx > 0.f ? 1.f : -1.f;
			bee->SetV(side * s, 0.f);
			bee->SetA(side * t.chaseAcc, 0.f);
		}
		bee->SetFace2(bee->GetV().X > 0.f);
		// The result is dropped on purpose of control flow: a touch during the chase hurts the
		// hero, but the bee goes on chasing instead of entering the sting.
		bee->CheckAttackTarget();
	}
	CActorState::Update(m);
}

// There is no range check here, so a wait that has begun runs its time even if the hero leaves.
CElectBeeStateWait::CElectBeeStateWait()
{
	m_Checks = {BeeHit, BeeWaited};
}

void CElectBeeStateWait::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetApproaching(true);
	bee->ResetTime();
	bee->SetV(0.f, 0.f);
	bee->SetA(0.f, 0.f);
	bee->SetAnimation(LvElectElectBeeAnim::fly, -1, true);
}

CElectBeeStatePrepare::CElectBeeStatePrepare()
{
	m_Checks = {BeeHit, BeeWoundUp};
}

void CElectBeeStatePrepare::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetAnimation(LvElectElectBeeAnim::prepare, 1, true);
	// A short rise that slows and turns into the dive: a rise that kept
	// speeding up carried it out of the hero's range and off the view.
	bee->SetV(0.f, -bee->Tuning().readySpeed);
	// Downward acceleration works against the rise: with a readySpeed of 200 and a readyAcc of 400
	// the bee stops after half a second, about 50 px up.
	bee->SetA(0.f, bee->Tuning().readyAcc);
}

CElectBeeStateFlyDown::CElectBeeStateFlyDown()
{
	m_Checks = {BeeStung, BeeHit, BeePastTarget, BeeIdleCheck};
}

// The direction is fixed once, on entry, so the dive follows a straight line and a moving hero can
// dodge it. Speed and acceleration share that direction; without a target it points straight down.
void CElectBeeStateFlyDown::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetAnimation(LvElectElectBeeAnim::fly, -1, true);
	zov::core::vector2df u(0.f, 1.f);
	if (const CActor* target = bee->Target())
		u = BeeUnit(target->GetX() - bee->GetX(), target->GetY() - bee->GetY());
	const CElectBeeTuning& t = bee->Tuning();
	bee->SetV(t.attackSpeed * u.X, t.attackSpeed * u.Y);
	bee->SetA(t.attackAcc * u.X, t.attackAcc * u.Y);
	// A vertical dive has no side, so the bee keeps the facing it had.
	if (u.X != 0.f)
		bee->SetFace2(u.X > 0.f);
}

// BeeHit is not in the list, so a hit cannot break off the sting.
CElectBeeStateAttack::CElectBeeStateAttack()
{
	m_Checks = {BeeStingDone};
}

void CElectBeeStateAttack::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetAnimation(LvElectElectBeeAnim::sting, 1, true);
	bee->SetV(0.f, 0.f);
	bee->SetA(0.f, 0.f);
}

CElectBeeStateFlyUp::CElectBeeStateFlyUp()
{
	m_Checks = {BeeHit, BeeIdleCheck, BeeAtTop};
}

void CElectBeeStateFlyUp::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	// The hurt state reads this flag to resume the climb after a hit.
	bee->SetApproaching(false);
	bee->SetAnimation(LvElectElectBeeAnim::fly, -1, true);
	const CElectBeeTuning& t = bee->Tuning();
	// The climb follows the facing left by the dive, which carries the bee onward past the hero.
	bee->SetV(bee->IsFace2Right() ? t.flyUpSpeedX : -t.flyUpSpeedX, -t.flyUpSpeedY);
	bee->SetA(0.f, 0.f);
}

// Without BeeHit here, a further hit cannot restart the knockback.
CElectBeeStateHurt::CElectBeeStateHurt()
{
	m_Checks = {BeeHurtOver};
}

void CElectBeeStateHurt::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetA(0.f, 0.f);
	bee->SetV(0.f, 0.f);
	// The push is 50 px/s on each axis, away from the attacker; on equal coordinates it goes right
	// or down. It has to be worked out before the records are cleared below.
	if (const CActor* by = bee->GetAttackerInfo(0).pAttacker)
		bee->SetV(bee->GetX() < by->GetX() ? -50.f : 50.f, bee->GetY() < by->GetY() ? -50.f : 50.f);
	// Clearing the records keeps BeeHit from taking the same damage again in the next state.
	bee->CleanAttackerInfo();
	bee->ResetTime();
	bee->SetAnimation(LvElectElectBeeAnim::hurt, 1, true);
	bee->DropObjects();
}

void CElectBeeStateDead::Enter(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	bee->SetAnimation(LvElectElectBeeAnim::die, 1, true);
	bee->SetV(0.f, 0.f);
	bee->SetA(0.f, 0.f);
	bee->ResetTime();
	// The pieces must be out before the first Update, which removes the bee as soon as none is
	// visible.
	bee->DropObjects();
	if (IActorLevel* level = CActor::LevelOf(m))
		level->PlayEffect(CEffect::EFFECT_DIE, bee->GetX(), bee->GetY());
	bee->playSound(SoundId::SPLOCH, true, false, false, 0);
}

void CElectBeeStateDead::Update(CStateMachine* m)
{
	CElectBee* bee = Bee(m);
	// Only the body is hidden when the animation ends; the bee itself stays so that its pieces can
	// go on falling.
	if (bee->HasEnded())
		bee->m_bVisible = false;
	if (!bee->IsObjectsVisible() || bee->CheckTimeOut(CElectBee::DEAD_TIME))
		bee->Remove();
	CActorState::Update(m);
}

void CElectBeeStateDead::Exit(CStateMachine* m)
{
	// Entering this state leaves the fatal hit on record, so it is cleared on the way out.
	Bee(m)->CleanAttackerInfo();
}
