/*
 * Moves the centipede round a loop: it waits in the ground, lunges when a hero is near and goes
 * back, by way of the hurt state if struck during the lunge. The ways out of a state are the free
 * functions its constructor lists in m_Checks. What has to outlast a state, such as the hurt flag,
 * is kept in the centipede.
 */
#include "AI/Thorn/CCentipedeStates.h"

#include "AI/Thorn/CCentipede.h"
#include "Common/Math.h"
#include "generated/LvThronCentipedeAnim.h"

namespace
{
// A lurk plays its loop this many times before it may end.
constexpr int kLurkLoops = 4;

CCentipede* Centipede(CStateMachine* m)
{
	return ActorCast<CCentipede>(m);
}

CState* LurkToLunge(CStateMachine* m)
{
	CCentipede* c = Centipede(m);
	// A dead one lurks on unseen until its drops are gone: it never lunges.
	return !c->IsDead() && c->IsHeroInReach() && c->HasEnded() && !c->IsHurt()
	           ? CCentipedeAttack::GetSingletonPtr()
	           : nullptr;
}

// A struck centipede lurks for one loop, loses the flag here and goes through the back animation
// once more; the lurk after that has its full four loops.
CState* HurtLurkToBack(CStateMachine* m)
{
	CCentipede* c = Centipede(m);
	if (!c->IsHurt() || !c->HasEnded())
		return nullptr;
	c->SetHurt(false);
	return CCentipedeBack::GetSingletonPtr();
}

CState* HitToHurt(CStateMachine* m)
{
	CCentipede* c = Centipede(m);
	if (!c->HasAttacker())
		return nullptr;
	// Set here as well as in TakeHit, which returns early when the attacker is null.
	c->SetHurt(true);
	return CCentipedeHurt::GetSingletonPtr();
}

CState* ToBack(CStateMachine* m)
{
	CCentipede* c = Centipede(m);
	// A survivor leaves the hurt state at once, while a dead one first plays its death animation
	// to the end.
	const bool now = !c->IsDead() && c->IsHurt();
	return now || c->HasEnded() ? CCentipedeBack::GetSingletonPtr() : nullptr;
}

CState* BackToWait(CStateMachine* m)
{
	return Centipede(m)->HasEnded() ? CCentipedeWait::GetSingletonPtr() : nullptr;
}
} // namespace

CCentipedeWait::CCentipedeWait()
{
	m_Checks = {LurkToLunge, HurtLurkToBack};
}

void CCentipedeWait::Enter(CStateMachine* machine)
{
	CCentipede* c = Centipede(machine);
	c->SetV(0.f, 0.f);
	c->SetA(0.f, 0.f);
	c->m_nAutoAimingMask = 0;
	c->SetAnimation(LvThronCentipedeAnim::lurk, c->IsHurt() ? 1 : kLurkLoops, true);
}

void CCentipedeWait::Update(CStateMachine* machine)
{
	CCentipede* c = Centipede(machine);
	// Starts the loops over, so the lurk goes on while no hero is in reach.
	if (c->HasEnded())
		c->SetAnimation(LvThronCentipedeAnim::lurk, kLurkLoops, true);
}

CCentipedeAttack::CCentipedeAttack()
{
	m_Checks = {HitToHurt, ToBack};
}

void CCentipedeAttack::Enter(CStateMachine* machine)
{
	CCentipede* c = Centipede(machine);
	c->SetAnimation(
	    Math::Rand() % 2 == 0 ? LvThronCentipedeAnim::lunge_high : LvThronCentipedeAnim::lunge_low, 1, true);
	// Out of the ground every hero weapon may aim at it.
	c->m_nAutoAimingMask = 0xFFFFFFFFu;
}

void CCentipedeAttack::Update(CStateMachine* machine)
{
	// Runs on each update, so a hero who comes into the box late in the animation is still cut.
	Centipede(machine)->Lunge();
}

CCentipedeHurt::CCentipedeHurt()
{
	m_Checks = {ToBack};
}

void CCentipedeHurt::Enter(CStateMachine* machine)
{
	// Done on entry, so one visit to the state takes one blow.
	Centipede(machine)->TakeHit();
}

CCentipedeBack::CCentipedeBack()
{
	m_Checks = {BackToWait};
}

void CCentipedeBack::Enter(CStateMachine* machine)
{
	CCentipede* c = Centipede(machine);
	c->m_nAutoAimingMask = 0;
	c->SetAnimation(LvThronCentipedeAnim::back, 1, true);
}
