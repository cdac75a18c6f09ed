/*
 * Drives the raven by small check functions that return the next state, or null to stay. The usual
 * path is init, normal flight, a short wind-up, the swoop, the peck and the flight away; a hit
 * leads to hurt and back to normal, or to death. The state objects are singletons, so whatever
 * belongs to one raven, such as the state timer and the feathers, is kept in CRaven.
 */
#include "AI/Junkyard/CRavenStates.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CRaven.h"
#include "Common/Math.h"
#include "generated/LvScraptonBirdAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
CWorm* Hero0(IActorLevel* level)
{
	return CLevelActor::Hero(level, 0);
}

// The hero stands on ground and is not held by a peck already.
bool CanBePecked(const CWorm* hero)
{
	return hero->IsOnGround() && hero->GetHurtPending() <= 0;
}

CState* ToPeck(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	CWorm* hero = Hero0(CActor::LevelOf(m));
	if (!r->CanPeck() || !hero)
		return nullptr;
	const float dx = hero->GetX() - r->GetX();
	const float dy = r->AimY() - r->GetY();
	// The distance runs to the aim point above the hero, not to the hero's own position: 30 across
	// and 40 down make 50, which needs a peckRange above 50.
	if (std::sqrt(dx * dx + dy * dy) >= r->Tuning().peckRange || !CanBePecked(hero))
		return nullptr;
	return CRavenStatePeck::GetSingletonPtr();
}

CState* ToPrepareSwoop(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	CWorm* hero = Hero0(CActor::LevelOf(m));
	if (!hero)
		return nullptr;
	const float ahead = r->IsFace2Right() ? hero->GetX() - r->GetX() : r->GetX() - hero->GetX();
	const float depth = r->AimY() - r->GetY();
	if (ahead < 0.f || depth < r->Tuning().startSwoopDownMinYDistance)
		return nullptr;
	// A hero close ahead is swooped at however deep he is. With limits of 300 across, 200 down and
	// 50 forced, one 40 ahead and 500 below starts the swoop, and one 100 ahead and 500 below
	// doesn't.
	if ((ahead <= r->Tuning().startSwoopDownMaxXDistance &&
	     depth <= r->Tuning().startSwoopDownMaxYDistance) ||
	    ahead <= r->Tuning().forceStartSwoopDownXDistance)
		return CRavenStatePrepareSwoopDown::GetSingletonPtr();
	return nullptr;
}

// Only weighs the hit without taking it, so the next state's Enter must call TakeHit. With 10 hit
// points left, damage of 9 means hurt and 10 means death.
CState* ToHurtOrDead(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	if (!r->HasAttacker())
		return nullptr;
	// The hit lands as the raven enters either state.
	if (r->GetHP() - r->GetAttackerInfo(0).nDamage > 0)
		return CRavenStateHurt::GetSingletonPtr();
	return CRavenStateDead::GetSingletonPtr();
}

CState* ToNormal(CStateMachine*)
{
	return CRavenStateNormal::GetSingletonPtr();
}

CState* PreparedToSwoop(CStateMachine* m)
{
	return ActorCast<CRaven>(m)->HasEnded() ? CRavenStateSwoopDown::GetSingletonPtr() : nullptr;
}

// With the aim point at 500 and a stop distance of 40, the dive ends once the raven's Y passes
// 460.
CState* SwoopToNormal(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	return Hero0(CActor::LevelOf(m)) && r->AimY() < r->GetY() + r->Tuning().stopSwoopDownYDistance
	           ? CRavenStateNormal::GetSingletonPtr()
	           : nullptr;
}

CState* PeckToFlyAway(CStateMachine* m)
{
	const CRaven* r = ActorCast<CRaven>(m);
	return r->GetStateTime() >= r->Tuning().peckTime ? CRavenStateFlyAway::GetSingletonPtr() : nullptr;
}

CState* HurtToNormal(CStateMachine* m)
{
	const CRaven* r = ActorCast<CRaven>(m);
	return r->GetStateTime() >= r->Tuning().hurtTime ? CRavenStateNormal::GetSingletonPtr() : nullptr;
}

float FacingSign(const CRaven* r)
{
	return r->IsFace2Right() ? 1.f : -1.f;
}

void SitOnHero(CRaven* r, const CWorm* hero)
{
	r->SetPosition(hero->GetX() + r->Tuning().peckOffsetX, r->AimY() - r->Tuning().peckOffsetY, 0.f);
}
} // namespace

CRavenStateInit::CRavenStateInit()
{
	m_Checks = {ToNormal};
}

void CRavenStateInit::Enter(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->SetV(0.f, 0.f);
	r->SetFace2(false);
	r->CleanAttackerInfo();
	r->m_nAutoAimingMask = 0xFFFFFFFFu;
}

CRavenStateNormal::CRavenStateNormal()
{
	m_Checks = {ToPeck, ToPrepareSwoop, ToHurtOrDead};
}

void CRavenStateNormal::Enter(CStateMachine* m)
{
	ActorCast<CRaven>(m)->SetAnimation(LvScraptonBirdAnim::fly, -1, true);
}

void CRavenStateNormal::Update(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	if (CWorm* hero = Hero0(CActor::LevelOf(m)))
	{
		const float hx = hero->GetX();
		// Between the two limits the old facing stays, so the raven flies past the hero before
		// turning. At X 100 with a turnDistance of 50 it turns left for a hero at 50 or less,
		// right at 150 or more.
		if (hx <= r->GetX() - r->Tuning().turnDistance)
			r->SetFace2(false);
		else if (hx >= r->GetX() + r->Tuning().turnDistance)
			r->SetFace2(true);
		r->m_V.X = FacingSign(r) * r->Tuning().flySpeedX;
		// It climbs or holds its height here and doesn't sink: with the aim point at 300 and a
		// flyUpYDistance of 20 it climbs while its Y is 280 or more.
		r->m_V.Y = r->GetY() + r->Tuning().flyUpYDistance >= r->AimY() ? -r->Tuning().flySpeedY : 0.f;
	}
	r->TryToAttack();
	CActorState::Update(m);
}

CRavenStatePrepareSwoopDown::CRavenStatePrepareSwoopDown()
{
	m_Checks = {PreparedToSwoop, ToHurtOrDead};
}

void CRavenStatePrepareSwoopDown::Enter(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->SetAnimation(LvScraptonBirdAnim::prepare, 1, true);
	const float s = FacingSign(r);
	// Speed points back and up while acceleration points forward and down, so the raven rears
	// before it dives.
	r->SetV(-s * r->Tuning().prepareSwoopDownSpeedX, -r->Tuning().prepareSwoopDownSpeedY);
	r->SetA(s * r->Tuning().prepareSwoopDownAccelerateX, r->Tuning().prepareSwoopDownAccelerateY);
}

void CRavenStatePrepareSwoopDown::Update(CStateMachine* m)
{
	ActorCast<CRaven>(m)->TryToAttack();
	CActorState::Update(m);
}

// The dead state sets a speed but no acceleration, so one left over from here would bend the fall.
void CRavenStatePrepareSwoopDown::Exit(CStateMachine* m)
{
	ActorCast<CRaven>(m)->SetA(0.f, 0.f);
}

CRavenStateSwoopDown::CRavenStateSwoopDown()
{
	m_Checks = {ToPeck, ToHurtOrDead, SwoopToNormal};
}

void CRavenStateSwoopDown::Enter(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->SetAnimation(LvScraptonBirdAnim::swoop, -1, true);
	r->m_fStateTime = 0.f;
	const float s = FacingSign(r);
	r->SetV(s * r->Tuning().swoopDownSpeedX, r->Tuning().swoopDownSpeedY);
	r->SetA(s * r->Tuning().swoopDownAccelerateX, r->Tuning().swoopDownAccelerateY);
}

void CRavenStateSwoopDown::Update(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->m_fStateTime += r->FrameMs();
	r->TryToAttack();
	CActorState::Update(m);
}

void CRavenStateSwoopDown::Exit(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->SetV(0.f, 0.f);
	r->SetA(0.f, 0.f);
}

CRavenStatePeck::CRavenStatePeck()
{
	m_Checks = {PeckToFlyAway, ToHurtOrDead};
}

void CRavenStatePeck::Enter(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->SetAnimation(LvScraptonBirdAnim::peck, -1, true);
	r->m_fStateTime = 0.f;
	r->SetV(0.f, 0.f);
	if (CWorm* hero = Hero0(CActor::LevelOf(m)))
	{
		SitOnHero(r, hero);
		r->SetFace2(hero->IsFace2Right());
		// The whole peck is charged here, once; Update only keeps the raven on the hero until
		// peckTime has run.
		const int damage =
		    r->PeckDamage(CWeaponInfo::GetDamage(CActor::LevelOf(m), CRaven::ATTACK_PECK, hero));
		hero->AddAttacker(r, damage, CRaven::ATTACK_PECK);
	}
}

void CRavenStatePeck::Update(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->m_fStateTime += r->FrameMs();
	if (CWorm* hero = Hero0(CActor::LevelOf(m)))
		SitOnHero(r, hero);
	CActorState::Update(m);
}

void CRavenStateFlyAway::Enter(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->SetAnimation(LvScraptonBirdAnim::fly, -1, true);
	r->SetV(FacingSign(r) * r->Tuning().flyAwaySpeedX, -r->Tuning().flyAwaySpeedY);
	r->SetA(0.f, 0.f);
	r->m_nAutoAimingMask = 0;
}

void CRavenStateFlyAway::Exit(CStateMachine* m)
{
	ActorCast<CRaven>(m)->m_nAutoAimingMask = 0xFFFFFFFFu;
}

CRavenStateHurt::CRavenStateHurt()
{
	m_Checks = {HurtToNormal};
}

void CRavenStateHurt::Enter(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	// Comes before the hero test so that the damage counts even when there is no hero.
	r->TakeHit();
	CWorm* hero = Hero0(CActor::LevelOf(m));
	if (!hero)
		return;
	r->m_nFeatherCount = r->Tuning().featherHurtNum;
	r->BurstFeathers(0, r->Tuning().featherHurtNum);
	r->SetV(0.f, 0.f);
	r->SetA(0.f, 0.f);
	r->SetAnimation(LvScraptonBirdAnim::hurt, 1, true);
	r->m_fStateTime = 0.f;
	// Points from the hero to the raven. Raven at (100, 100) and hero at (130, 140) give (-0.6,
	// -0.8), so a hurtSpeed of 200 throws it at (-120, -160); negative X means the hero is to its
	// right, and it turns to face him.
	const zov::core::vector2df d = CRaven::Unit(r->GetX() - hero->GetX(), r->GetY() - hero->GetY());
	r->SetV(d * r->Tuning().hurtSpeed);
	r->SetFace2(d.X < 0.f);
}

void CRavenStateHurt::Update(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->m_fStateTime += r->FrameMs();
	CActorState::Update(m);
}

void CRavenStateHurt::Exit(CStateMachine* m)
{
	// Without this the same hit would be found again in normal flight. Hits recorded during the
	// hurt state go with it, as that state doesn't check for them.
	ActorCast<CRaven>(m)->CleanAttackerInfo();
}

void CRavenStateDead::Enter(CStateMachine* m)
{
	CRaven* r = ActorCast<CRaven>(m);
	r->TakeHit();
	r->m_nFeatherCount = r->Tuning().featherNum;
	r->BurstFeathers(r->Tuning().featherHurtNum, r->Tuning().featherNum);
	r->SetAnimation(LvScraptonBirdAnim::dead, -1, true);
	r->SetV(static_cast<float>(Math::Rand() % 100 - 50), 800.f);
	// Lets CheckCollision give the falling body its one bounce.
	r->m_bDead = true;
}

void CRavenStateDead::Update(CStateMachine* m)
{
	ActorCast<CRaven>(m)->m_bFinished = true;
	CActorState::Update(m);
}

void CRavenStateDead::Exit(CStateMachine* m)
{
	ActorCast<CRaven>(m)->CleanAttackerInfo();
}
