/*
 * Flies an eye in hops, reading its speeds and times from the window that hosts it. Entry puts the
 * eye on the window and aims it; each update then runs one clock through flight and wait by turns,
 * takes damage, and either bursts the eye or lets it attack. Without an eye window as host, an
 * update does nothing.
 */
#include "AI/Lab/CEyeWindowStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WormBase.h"
#include "AI/Lab/CEyeWindow.h"
#include "generated/Lv05EyeballAnim.h"

namespace
{
CAttachActor& Eye(CStateMachine* machine)
{
	return *static_cast<CAttachActor*>(CActor::CastPointer(machine));
}

// The eye keeps its flight clock (ms) in the sprite's free user value.
int& Clock(CAttachActor& eye)
{
	return eye.m_nUserValue;
}
} // namespace

void CFlyEyeState::Aim(CAttachActor& eye, const CEyeWindow& window)
{
	const IActorLevel* level = eye.Level();
	const CActor* target =
	    level ? level->GetNearestMainPlayer(&eye, IActorLevel::NEAR_X | IActorLevel::NEAR_Y) : nullptr;
	// With no hero the old velocity stays, so a stopped eye tries again after another wait.
	if (!target)
		return;
	const CEyeWindowTuning& t = window.Tuning();
	eye.m_V.set(eye.GetX() < target->GetX() ? t.eyeSpeedX : -t.eyeSpeedX,
	            eye.GetY() < target->GetY() ? t.eyeSpeedY : -t.eyeSpeedY);
}

void CFlyEyeState::Enter(CStateMachine* machine)
{
	CAttachActor& eye = Eye(machine);
	eye.SetAnimation(Lv05EyeballAnim::fly, -1, true);
	const auto* window = dynamic_cast<const CEyeWindow*>(eye.GetHost());
	if (window)
	{
		eye.SetPosition(window->GetX(), window->GetY(), 0.f);
		Aim(eye, *window);
	}
	Clock(eye) = 0;
	eye.m_bVisible = true;
	eye.m_nAutoAimingMask = 0xFFFFFFFFu;
}

void CFlyEyeState::Update(CStateMachine* machine)
{
	CAttachActor& eye = Eye(machine);
	const auto* window = dynamic_cast<const CEyeWindow*>(eye.GetHost());
	if (!window)
		return;
	const CEyeWindowTuning& t = window->Tuning();
	Clock(eye) += static_cast<int>(eye.GetFrameTime());
	if (static_cast<float>(Clock(eye)) > t.flyTime)
	{
		eye.m_V.set(0.f, 0.f);
		Clock(eye) = 0;
	}
	// The clock above also runs during the stop, so waitTime must stay below flyTime: at 500 and
	// 1000 the eye hops once past 500, but a wait of 1000 would always meet the reset first.
	if (eye.m_V.getLength() < 0.001f && static_cast<float>(Clock(eye)) > t.waitTime)
	{
		Aim(eye, *window);
		Clock(eye) = 0;
	}
	// Every weapon counts.
	if (eye.HasAttacker())
		eye.DecreaseHP(eye.GetAttackerInfo(0).nDamage);
	if (eye.IsDead())
	{
		eye.InActivate();
		// Without its host the eye no longer counts as held by the window.
		eye.SetHost(nullptr);
		eye.m_nAutoAimingMask = 0;
		if (IActorLevel* level = CActor::LevelOf(machine))
			level->PlayEffect(CEffect::EFFECT_DIE, eye.GetX(), eye.GetY());
		return;
	}
	if (eye.m_bVisible)
		eye.TryToAttack();
	CActorState::Update(machine);
}
