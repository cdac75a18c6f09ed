/*
 * Drives a balloon from its circle to its end. Floating sets the position straight from an angle
 * and hits heroes on touch; a recorded attacker then leads to the dead state, whose Enter picks
 * between falling and bursting at once. The states are shared objects, so what belongs to one
 * balloon lives in the balloon passed in as the machine.
 */
#include "AI/Common/CBalloonStates.h"

#include "AI/Common/CBalloon.h"
#include "AI/Framework/GrabKind.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "Game/Root.h"
#include "core/zovMath.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
CBalloon* Balloon(CStateMachine* machine)
{
	return static_cast<CBalloon*>(CActor::CastPointer(machine));
}

constexpr int kEnemyGeneralAttack = 2;

void Hit(CBalloon* b, CActor* target)
{
	target->AddAttacker(b, CWeaponInfo::GetDamage(b->Level(), kEnemyGeneralAttack, target),
	                    kEnemyGeneralAttack);
}
} // namespace

CBalloonFloating::CBalloonFloating()
{
	m_Checks.push_back(&CBalloonFloating::ChangeState2Dead);
}

float CBalloonFloating::NextAngle(float angle, float seconds, float degreesPerSecond)
{
	angle += seconds * degreesPerSecond;
	// The excess is dropped: 359 degrees plus 1.44 gives 0, not 0.44.
	return angle >= 360.f ? 0.f : angle;
}

void CBalloonFloating::Enter(CStateMachine* machine)
{
	CBalloon* b = Balloon(machine);
	b->m_bFalling = false;
	b->GetSprite().SetAnimation(CBalloon::kAnimFloating, -1, true);
	// Angle 0 puts the balloon at the right end of its circle on the first update.
	b->m_fRotateAngle = 0.f;
	b->SetV(0.f, 0.f);
	b->SetA(0.f, 0.f);
}

void CBalloonFloating::Update(CStateMachine* machine)
{
	CBalloon* b = Balloon(machine);
	b->m_fRotateAngle = NextAngle(b->m_fRotateAngle, b->m_fFrameMs / 1000.f, b->Tuning().rotateSpeed);
	const float a = b->m_fRotateAngle * zov::core::DEGTORAD;
	// Round a home of (100, 200) with radius 45, 0 degrees gives (145, 200) and 90 degrees gives
	// (100, 245), below the centre.
	const double x = double(b->m_vStartPos.X) + double(b->Tuning().radius) * std::cos(double(a));
	const double y = double(b->m_vStartPos.Y) + double(b->Tuning().radius) * std::sin(double(a));
	b->SetPosition(float(x), float(y), 0.f);
	// A hit is added on each update while the boxes overlap; nothing here spaces them out.
	if (IActorLevel* level = CActor::LevelOf(machine))
		for (int i = 0; i < level->GetMainPlayerCount(); ++i)
			if (CWorm* hero = level->GetMainWorm(i); hero && b->IsCollisionWithHero(hero))
				Hit(b, hero);
	if (const RQ_MESSAGE_PACK* rat = b->m_messages.GetMsg(0, RQ_MESSAGE_TAG_BIG_MOUSE, BigMouseKind::Bump))
		if (CActor* rider = static_cast<CActor*>(rat->pSender)->m_pLinkActor)
			Hit(b, rider);
}

CState* CBalloonFloating::ChangeState2Dead(CStateMachine* machine)
{
	return Balloon(machine)->HasAttacker() ? CBalloonDead::GetSingletonPtr() : nullptr;
}

void CBalloonDead::Enter(CStateMachine* machine)
{
	CBalloon* b = Balloon(machine);
	// The first recorded attacker alone decides how the balloon ends.
	const unsigned kind = unsigned(b->GetAttackerInfo(0).nAttackType);
	if (kind == WP_WHIP || kind == WP_SHOOT)
	{
		b->GetSprite().SetAnimation(CBalloon::kAnimFalling, -1, true);
		b->SetV(0.f, b->Tuning().fallingSpeed);
		b->SetA(0.f, b->Tuning().acceleration);
		b->m_bFalling = true;
		Sfx::Play(SoundId::SPLOCH);
		return;
	}
	b->Burst();
}

void CBalloonDead::Update(CStateMachine* machine)
{
	CBalloon* b = Balloon(machine);
	// m_bLanded stays set after the burst, so the animation check keeps Burst from running twice.
	if (b->m_bLanded && b->GetSprite().m_nAnim != CBalloon::kAnimBurst)
	{
		b->GetSprite().SetAnimation(CBalloon::kAnimBurst, 1, true);
		b->Burst();
	}
	if (!b->m_bFalling)
		return;
	// Its body's contact with the ground lands it (CBalloon::CheckCollision).
	const float s = b->m_fFrameMs / 1000.f;
	// The old speed is kept to move by the average of old and new: from 500 with acceleration 1000
	// over 0.1 s, the speed becomes 600 and the move is 55.
	const float vy = b->GetV().Y;
	b->GetV().Y += b->GetA().Y * s;
	b->SetPosition(b->GetX(), b->GetY() + (vy + b->GetV().Y) * s / 2.f, b->m_fPosZ);
}
