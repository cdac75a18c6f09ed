/*
 * Decides when the camera is dark, warming or sweeping. Init prepares it and passes straight to
 * Idle, which waits for a hero in the band. Attack warms up once, then alternates pauses and sweep
 * steps, while collisions reach the camera's BeamContact through it. Leaving Attack puts angle,
 * timers and beam back for the next round.
 */
#include "AI/Electronics/CLaserCameraStates.h"

#include "AI/Electronics/CLaserCamera.h"
#include "generated/LvElectElectCamAnim.h"
#include "generated/SoundIds.h"

namespace
{
CState* InitToWait(CStateMachine*)
{
	return CLaserCameraIdle::GetSingletonPtr();
}

CState* IsAttack(CStateMachine* m)
{
	return ActorCast<CLaserCamera>(m)->IsAnyHeroInBorder() ? CLaserCameraAttack::GetSingletonPtr() : nullptr;
}

CState* IsIdle(CStateMachine* m)
{
	return ActorCast<CLaserCamera>(m)->IsAnyHeroOutOfBorder() ? CLaserCameraIdle::GetSingletonPtr() : nullptr;
}

// One frame of the sweep; true when a pause starts.
bool Sweep(CLaserCamera* camera)
{
	const bool rising = camera->IsRising();
	if (!(rising ? camera->IncreaseAngle() : camera->DecreaseAngle()))
		return false;
	// Names the pattern that does not rest at the end just reached. Rising skips the pause at the
	// top, snaps down and rests there; falling rests at the top only; other patterns rest at both
	// ends.
	const int noPause = rising ? CLaserCamera::ORIENT_RISING : CLaserCamera::ORIENT_FALLING;
	if (camera->GetOrientation() == noPause)
		return false;
	camera->ResetLaserCamera();
	return true;
}
} // namespace

CLaserCameraInit::CLaserCameraInit()
{
	m_Checks = {InitToWait};
}

void CLaserCameraInit::Enter(CStateMachine* m)
{
	CLaserCamera* camera = ActorCast<CLaserCamera>(m);
	camera->ResetLaserCamera();
	camera->ResetCurAngle();
	// For the falling pattern, the first sweep step then snaps to the top and starts a pause
	// there.
	camera->SetRising(true);
	camera->SetLaserEnable(false);
	camera->SetAnimation(LvElectElectCamAnim::idle, 1, true);
}

CLaserCameraIdle::CLaserCameraIdle()
{
	m_Checks = {IsAttack};
}

void CLaserCameraIdle::Enter(CStateMachine* m)
{
	ActorCast<CLaserCamera>(m)->SetAnimation(LvElectElectCamAnim::idle, -1, true);
}

CLaserCameraAttack::CLaserCameraAttack()
{
	m_Checks = {IsIdle};
}

void CLaserCameraAttack::Enter(CStateMachine* m)
{
	CLaserCamera* camera = ActorCast<CLaserCamera>(m);
	camera->SetAnimation(LvElectElectCamAnim::warming, 1, true);
	camera->playSound(SoundId::ELECTRICBUZZ, true, false, false, -1);
}

void CLaserCameraAttack::Update(CStateMachine* m)
{
	CLaserCamera* camera = ActorCast<CLaserCamera>(m);
	CActorState::Update(m);
	if (camera->m_nAnim == LvElectElectCamAnim::warming)
	{
		if (!camera->HasEnded())
			return;
		camera->SetAnimation(LvElectElectCamAnim::firing, -1, true);
		camera->SetLaserEnable(true);
		camera->StartFireEffect();
	}
	// The pause set by the last reset runs out before the sweep moves, so the first sweep after
	// warming up also waits. An intermittent beam comes back on when the pause ends.
	if (camera->GetCurIdleTime() > 0.f)
	{
		camera->SetIdleTime(camera->GetCurIdleTime() - camera->FrameMs());
		if (camera->GetCurIdleTime() <= 0.f && camera->IsIntermittent())
			camera->SetLaserEnable(true);
	}
	else if (Sweep(camera) && camera->IsIntermittent())
		camera->SetLaserEnable(false);
	// Done after the turn, so the full length matches the new angle. Flames stay hidden until a
	// contact cuts the beam again.
	camera->ClearBeamEnd();
	camera->AdjustLaser();
	camera->HideFireEffect();
}

void CLaserCameraAttack::Exit(CStateMachine* m)
{
	CLaserCamera* camera = ActorCast<CLaserCamera>(m);
	// The angle goes back first because ClearBeamEnd computes the end from it.
	camera->ResetCurAngle();
	camera->ResetLaserCamera();
	camera->ClearBeamEnd();
	camera->SetLaserEnable(false);
	camera->StopFireEffect();
	camera->stopSound(SoundId::ELECTRICBUZZ);
}

bool CLaserCameraAttack::CheckCollision(CStateMachine* m, b2Fixture* other, const b2ContactPoint*)
{
	ActorCast<CLaserCamera>(m)->BeamContact(other);
	return true;
}
