/*
 * Runs a hidden trap through a cycle of waiting, delay and discharge. Update moves it along with
 * two flags and a timer: m_bTriggered starts the timer, and m_bVisible marks the discharge, during
 * which TryToAttack runs each frame. When the animation ends all three are cleared, so a hero
 * still standing there sets it off again on the next update.
 */
#include "AI/Lab/CLevinBall.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormBase.h"
#include "generated/Lv05ElecBallAnim.h"
#include "generated/SoundIds.h"

CLevinBall::CLevinBall()
{
	m_Type = RQ_MESSAGE_TAG_VOLT;
	CLevinBall::Init();
}

bool CLevinBall::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	return true;
}

void CLevinBall::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CLevinBall::Reset()
{
	CLevelActor::Reset();
	m_nTimer = 0;
	m_bTriggered = false;
}

void CLevinBall::Activate()
{
	CLevelActor::Activate();
	// Hidden on its discharge's first frame, which gives it its boxes.
	SetAnimation(Lv05ElecBallAnim::discharge, 1, true);
	m_bVisible = false;
	m_bTriggered = false;
	m_nTimer = 0;
	ChangeState(CActorInitState::GetSingletonPtr());
}

bool CLevinBall::SteppedOn() const
{
	const IActorLevel* level = Level();
	if (!level)
		return false;
	zov::core::rect<int> upper = const_cast<CLevinBall*>(this)->GetActorColBoxInWorld();
	// Raises the bottom edge by half the height: a box 40 high keeps its top 20.
	upper.LowerRightCorner.Y -= upper.getHeight() / 2;
	for (int i = 0; i < level->GetMainPlayerAliveCount(); ++i)
	{
		CWormBase* hero = level->GetMainPlayerAlive(i);
		if (!hero)
			continue;
		zov::core::rect<int> feet = hero->GetActorColBoxInWorld();
		// Only the lowest quarter counts as feet: for a box 80 high the top edge moves down 60,
		// leaving 20.
		feet.UpperLeftCorner.Y += (3 * feet.getHeight()) / 4;
		// A NaN speed counts as rising.
		if (feet.isRectCollided(upper) && hero->m_V.Y >= 0.f)
			return true;
	}
	return false;
}

void CLevinBall::TryToAttack()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	const zov::core::rect<int> box = GetAttackBoxInWorld();
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CActor* hero = level->GetMainPlayerActor(i);
		    hero && box.isRectCollided(hero->GetActorColBoxInWorld()))
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
}

void CLevinBall::Update(float ms)
{
	if (m_bActive)
	{
		if (!m_bTriggered && SteppedOn())
			m_bTriggered = true;
		if (m_bTriggered)
			m_nTimer += GetFrameTime();
		// The comparison is strict. With a delay of 500 and 16 ms frames, 31 frames give 496 and
		// the 32nd gives 512, which starts the discharge. The visibility test keeps it from
		// restarting every frame.
		if (static_cast<float>(m_nTimer) > m_Tuning.triggerDelayTime && !m_bVisible)
		{
			SetAnimation(Lv05ElecBallAnim::discharge, 1, true);
			playSound(SoundId::ELECTRICBUZZ, true, false, false, 0);
			m_bVisible = true;
		}
		if (m_bVisible)
		{
			TryToAttack();
			// Checked after the attack, so the frame on which the animation ends still shocks.
			if (HasEnded())
			{
				m_bTriggered = false;
				m_bVisible = false;
				m_nTimer = 0;
			}
		}
	}
	CLevelActor::Update(ms);
}
