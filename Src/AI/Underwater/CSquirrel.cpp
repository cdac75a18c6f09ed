/*
 * Gives the red monster its body: standing on floors, finding a hero to seize, and the messages
 * that grab, slam and throw him. The states decide when these run; m_pLinkActor names the hero and
 * m_bBusy bars other grabs during an attack. Incoming messages wait in a pool that is emptied at
 * the end of each update.
 */
#include "AI/Underwater/CSquirrel.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Underwater/CSquirrelStates.h"
#include "Game/Physics/Box2DAdapter.h"

CSquirrel::CSquirrel()
{
	m_Type = RQ_MESSAGE_TAG_RED_MONSTER;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	RefreshLua();
}

void CSquirrel::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CSquirrel::Reset()
{
	m_nSlams = 0;
	m_bBusy = false;
	m_pool.CleanMsgPool();
	CLevelActor::Reset();
}

void CSquirrel::Update(float ms)
{
	CLevelActor::Update(ms);
	// Emptied only after the base update, so that messages which came in since the last frame can
	// still be read during it.
	m_pool.CleanMsgPool();
}

void CSquirrel::Activate()
{
	CLevelActor::Activate();
	ChangeState(CSquirrelWait::GetSingletonPtr());
}

bool CSquirrel::CheckInActivate(float cx, float cy)
{
	if (IsRemoved())
		return true;
	// While a hero is linked the monster stays active, or he would be left hanging in its grip.
	return !m_pLinkActor && CLevelActor::CheckInActivate(cx, cy);
}

void CSquirrel::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (!GroundPush::IsPressingLevelGround(other, point))
		return;
	// Only a floor holds it; walls do not move it.
	if (point->normal.y <= -0.5f)
	{
		ResetVY();
		// Lifts the monster out of the floor by the overlap: a normal of (0, -1) and a separation
		// of -3 move it up by 3.
		SetPosition(m_fPosX, m_fPosY - point->normal.y * point->separation, m_fPosZ);
	}
}

bool CSquirrel::IsCollisionWithHero(const CWorm* hero)
{
	return hero && hero->m_bVisible &&
	       Overlap(GetActorColBoxInWorld(), const_cast<CWorm*>(hero)->GetActorColBoxInWorld());
}

void CSquirrel::IsAttackHero()
{
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!IsCollisionWithHero(hero) || !hero->m_pCurrentState ||
		    hero->m_pCurrentState == CWormStateHurt::GetSingletonPtr() ||
		    hero->m_pCurrentState == CWormStateBindHurt::GetSingletonPtr())
			continue;
		// One hero a frame: a second one would be told of a grab that never holds him.
		Seize(hero);
		return;
	}
}

void CSquirrel::Seize(CActor* hero)
{
	// Linked before the message goes out, so the hero already counts as held while he handles it.
	m_pLinkActor = hero;
	RQ_MESSAGE_PACK grab{RQ_MESSAGE_TAG_RED_MONSTER, GrabKind::Grab, 0, 0, this};
	hero->ReceiveMsg(grab);
}

void CSquirrel::SendHeroHurt(int pose)
{
	if (!m_pLinkActor)
		return;
	const int damage = CWeaponInfo::GetDamage(Level(), ATTACK_SQUIRREL, m_pLinkActor);
	RQ_MESSAGE_PACK slam{RQ_MESSAGE_TAG_RED_MONSTER, GrabKind::Squeeze, damage, pose, this};
	m_pLinkActor->ReceiveMsg(slam);
}

void CSquirrel::ReleaseHero()
{
	if (m_pLinkActor)
	{
		RQ_MESSAGE_PACK thrown{RQ_MESSAGE_TAG_RED_MONSTER, GrabKind::Throw, 0, 0, this};
		m_pLinkActor->ReceiveMsg(thrown);
	}
	// The link is cleared after the throw is sent, since the message goes through it; the busy
	// flag drops even with nobody linked.
	m_pLinkActor = nullptr;
	m_bBusy = false;
}
