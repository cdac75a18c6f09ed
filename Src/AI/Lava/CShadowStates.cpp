/*
 * Steers the shadow between hovering and swooping. Hovering stores the hero it picks in the
 * shadow, and the swoop keeps to that target until it touches him after the aim timer has run out.
 * Both states share that timer: entering either one restarts it, and so does each new aim.
 */
#include "AI/Lava/CShadowStates.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lava/CShadow.h"
#include "generated/Lv03ShadowAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
namespace ShadowAnim = Lv03ShadowAnim;

CShadow* Shadow(CStateMachine* m)
{
	return ActorCast<CShadow>(m);
}

void FaceNearest(CShadow* s)
{
	if (const CActor* hero = s->NearestHero())
		s->SetFace2(hero->GetX() - s->GetX() > 0.f);
}
} // namespace

CState* CShadowInit::ChangeToBite(CStateMachine* m)
{
	CShadow* s = Shadow(m);
	CActor* hero = s->NearestHero();
	// Dropping the fraction lets 299.9 px pass as 299, while 300 is too far. The timer also makes
	// it rest over 600 ms before each swoop.
	if (!hero || std::fabs(std::trunc(s->GetX() - hero->GetX())) > CShadow::REACH ||
	    std::fabs(std::trunc(s->GetY() - hero->GetY())) > CShadow::REACH || !s->IsTimeOut())
		return nullptr;
	s->m_target = hero;
	return CShadowBite::GetSingletonPtr();
}

CState* CShadowBite::ChangeToInit(CStateMachine* m)
{
	CShadow* s = Shadow(m);
	return s->IsTimeOut() && s->IsCollisionWithHero(s->m_target) ? CShadowInit::GetSingletonPtr() : nullptr;
}

namespace
{
// Where it swoops from here: the point above its hero; no vertical pull
// while it hangs between that point and half of it.
zov::core::vector2df ToPoint(CShadow* s, const CActor* hero)
{
	const float dx = hero->GetX() - s->GetX();
	float dy = hero->GetY() - CShadow::ABOVE - s->GetY();
	// With the hero at y 1000 the band runs from 850 to 925: at 900 the pull of -50 becomes 0, at
	// 950 it stays -100.
	if (dy < 0.f && hero->GetY() - CShadow::ABOVE_HOLD - s->GetY() > 0.f)
		dy = 0.f;
	return {dx, dy};
}
} // namespace

CShadowInit::CShadowInit()
{
	m_Checks = {ChangeToBite};
}

void CShadowInit::Enter(CStateMachine* m)
{
	CShadow* s = Shadow(m);
	s->SetAnimation(ShadowAnim::idle, -1, true);
	FaceNearest(s);
	s->SetV(0.f, 0.f);
	s->SetA(0.f, 0.f);
	s->ResetTime();
}

void CShadowInit::Update(CStateMachine* m)
{
	FaceNearest(Shadow(m));
	CActorState::Update(m);
}

CShadowBite::CShadowBite()
{
	m_Checks = {ChangeToInit};
}

void CShadowBite::Enter(CStateMachine* m)
{
	CShadow* s = Shadow(m);
	const CActor* hero = s->m_target;
	s->SetAnimation(ShadowAnim::swoop, -1, true);
	if (hero)
		s->m_aim.set(hero->GetX() - s->GetX(), hero->GetY() - CShadow::ABOVE - s->GetY());
	s->SetFace2(s->m_aim.X > 0.f);
	s->SetA(s->m_aim * CShadow::AIM_PULL);
	s->ResetTime();
}

void CShadowBite::Update(CStateMachine* m)
{
	CShadow* s = Shadow(m);
	CActor* hero = s->m_target;
	if (hero)
	{
		const zov::core::vector2df d = ToPoint(s, hero);
		// A negative dot product means it is flying away from its point, so it stops dead and aims
		// anew, though not before the timer allows.
		if (d.dotProduct(s->GetV()) < 0.f && s->IsTimeOut())
		{
			s->m_aim = d;
			s->SetFace2(d.X > 0.f);
			s->SetV(0.f, 0.f);
			s->SetA(d * CShadow::AIM_PULL);
			s->ResetTime();
		}
		else
		{
			// Between two aims the stored direction is only flipped, so that it does not pull away
			// from the hero.
			if (d.dotProduct(s->m_aim) <= 0.f)
				s->m_aim = -s->m_aim;
			if (!s->IsCollisionWithHero(hero))
			{
				// Normalizing a copy leaves m_aim its length, which the contact branch needs.
				s->SetA(zov::core::vector2df(s->m_aim).normalize() * CShadow::CHASE_PULL);
			}
			else
			{
				hero->AddAttacker(s, CWeaponInfo::GetDamage(CActor::LevelOf(m), CShadow::ATTACK_KIND, hero),
				                  CShadow::ATTACK_TYPE);
				// On contact the pull grows with the aim's length: an aim of (100, -150) gives
				// (800, -1200).
				s->SetA(s->m_aim * CShadow::AIM_PULL);
			}
			if (s->GetV().getLength() > CShadow::MAX_SPEED)
			{
				// Over the limit the speed is cut back and the pull dropped for this update.
				s->SetV(zov::core::vector2df(s->GetV()).normalize() * CShadow::MAX_SPEED);
				s->SetA(0.f, 0.f);
			}
		}
	}
	// Comparing with the frame of the last update plays each sound once as its frame is reached,
	// not on every update that shows it.
	if (s->m_nAFrame == ROAR_FRAME && s->m_lastFrame == ROAR_FRAME - 1)
		s->playSound(SoundId::BIGMON2, true, false, false, 0);
	else if (s->m_nAFrame == SNAP_FRAME && s->m_lastFrame == SNAP_FRAME - 1)
		s->playSound(SoundId::BONEBITE, true, false, false, 0);
	s->m_lastFrame = s->m_nAFrame;
	CActorState::Update(m);
}

void CShadowBite::Exit(CStateMachine* m)
{
	// The shadow outlives the state, so the remembered frame is cleared for the next swoop.
	Shadow(m)->m_lastFrame = 0;
}
