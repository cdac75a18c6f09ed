/*
 * Takes the pulley from its first frame through waiting on the line to dropping. Each waiting
 * frame first settles who holds it from the hero pack, then tells the heroes in reach, then moves
 * it as the line pack's kind asks. A kLineLeft pack makes IsDrop choose the drop state, and
 * leaving the wait state lets the rider go. The states are singletons shared by all pulleys, so
 * whatever belongs to one pulley is kept in CWheel.
 */
#include "AI/Common/CWheelStates.h"

#include "AI/Common/CWheel.h"
#include "AI/Framework/IActorLevel.h"
#include "Game/Physics/LinePhysics.h"
#include "generated/LvCommonPulleyAnim.h"

#include <algorithm>
#include <cmath>

namespace
{
// Along the line by distance at speed; off the line's reach it moves freely
// along the line's direction for the frame.
void MoveWheel(CWheel* wheel, float distance, float speed, float dt)
{
	wheel->m_bAnimating = true;
	CLinePhysics* lines = LinePhysicsOf(wheel->Level());
	zov::core::vector2df pos, dir;
	if (lines && lines->GetPosition(pos, dir, wheel, distance, true, nullptr))
	{
		wheel->SetPosition(pos.X, pos.Y, wheel->m_fPosZ);
		wheel->m_V = dir * speed;
		return;
	}
	const zov::core::vector2df lineDir =
	    lines ? lines->GetCurLineDirection(wheel) : zov::core::vector2df(1.f, 0.f);
	wheel->m_V = lineDir * speed;
	// dt is in seconds here, while UpdatePosition takes milliseconds.
	wheel->UpdatePosition(dt * 1000.f);
}

void Stop(CWheel* wheel)
{
	wheel->m_bAnimating = false;
	wheel->m_V = {};
}
} // namespace

CState* CWheelStaticFunc::InitToWait(CStateMachine*)
{
	return CWheelStateWait::GetSingletonPtr();
}

CWheelStateInit::CWheelStateInit()
{
	// InitToWait has no condition, so the first run of the checks leaves this state.
	m_Checks = {CWheelStaticFunc::InitToWait};
}

CWheelStateWait::CWheelStateWait()
{
	m_Checks = {IsDrop};
}

CState* CWheelStateWait::IsDrop(CStateMachine* machine)
{
	const RQ_MESSAGE_PACK* line = ActorCast<CWheel>(machine)->m_Pool.GetMsg(0, RQ_MESSAGE_TAG_LINE, -1);
	return line && line->nKind == CWheel::kLineLeft ? CWheelStateDrop::GetSingletonPtr() : nullptr;
}

void CWheelStateWait::Enter(CStateMachine* machine)
{
	CWheel* wheel = ActorCast<CWheel>(machine);
	wheel->m_bAnimating = false;
	wheel->m_A = wheel->m_V = {};
	wheel->SetAnimation(LvCommonPulleyAnim::running, -1, true);
}

void CWheelStateWait::Update(CStateMachine* machine)
{
	CWheel* wheel = ActorCast<CWheel>(machine);
	// One hero pack serves the whole frame: taking hold or letting go here, and the push in
	// MoveOnLine.
	const RQ_MESSAGE_PACK* hero = wheel->m_Pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, -1);
	if (hero && hero->nKind == CWheel::kHeroTakes)
	{
		wheel->m_pLinkActor = static_cast<CActor*>(hero->pSender);
		wheel->SetIsHanded(true, wheel->m_pLinkActor);
	}
	else if (hero && hero->nKind == CWheel::kHeroLetsGo && wheel->m_pLinkActor &&
	         hero->pSender == wheel->m_pLinkActor)
	{
		// Letting go counts only from the linked rider; the same pack from another hero changes
		// nothing.
		wheel->SetIsHanded(false, wheel->m_pLinkActor);
		wheel->m_pLinkActor = nullptr;
	}
	wheel->CheckAndSendHandNotify();
	if (const RQ_MESSAGE_PACK* line = wheel->m_Pool.GetMsg(0, RQ_MESSAGE_TAG_LINE, -1))
		MoveOnLine(wheel, *line, hero, static_cast<float>(wheel->GetFrameTime()) / 1000.f);
}

void CWheelStateWait::MoveOnLine(CWheel* wheel, const RQ_MESSAGE_PACK& line, const RQ_MESSAGE_PACK* hero,
                                 float dt)
{
	if (line.nKind != CWheel::kLineAuto && line.nKind != CWheel::kLineManual)
		return;
	// The line pack's nParam1 shifts the pulley vertically before any move along the line, even
	// when it then stands still.
	wheel->SetPosition(wheel->m_fPosX, wheel->m_fPosY + float(line.nParam1), wheel->m_fPosZ);
	const CWheelTuning& p = wheel->GetParams();
	if (line.nKind == CWheel::kLineAuto)
	{
		if (CLinePhysics* lines = LinePhysicsOf(wheel->Level()))
			wheel->SetFace2(lines->GetCurLineDirection(wheel).X >= 0.f);
		const float s = wheel->m_fSpeed;
		// autoDecelerate is added as it stands, so it slows a free pulley only when the script
		// gives it a negative value.
		float s0 = s, a = p.autoDecelerate;
		bool stop = double(s) <= 0.1;
		if (wheel->m_bIsHanded)
		{
			// A rider starts a resting pulley at autoSpeedMin at once; without this the stop test
			// below would hold it still.
			s0 = std::max(s, p.autoSpeedMin);
			a = p.autoAccelerate;
			stop = double(s0) <= 0.1;
		}
		if (stop)
		{
			Stop(wheel);
			wheel->m_fSpeed = s0;
			return;
		}
		// Moves by the mean of the old and new speed: from 100 at 200 a second for 0.5 s, within
		// bounds 50 and 400, s1 is 200 and the distance 75. The clamp also keeps a free pulley
		// rolling at autoSpeedMin, if that is above 0.1, rather than slowing to rest.
		const float s1 = std::clamp(s0 + a * dt, p.autoSpeedMin, p.autoSpeedMax);
		MoveWheel(wheel, (s0 + s1) / 2.f * dt, s1, dt);
		wheel->m_fSpeed = s1;
		return;
	}
	float s1 = 0.f, distance = 0.f;
	if (hero && (hero->nKind == CWheel::kHeroPushLeft || hero->nKind == CWheel::kHeroPushRight))
	{
		const bool right = hero->nKind == CWheel::kHeroPushRight;
		s1 = right ? p.speedX : -p.speedX;
		wheel->SetFace2(right);
		distance = s1 * dt;
	}
	else
	{
		float s = wheel->m_fSpeed, a = 0.f;
		if (double(s) < -0.1)
			a = p.accelerate;
		else if (double(s) > 0.1)
			a = -p.accelerate;
		else
			s = 0.f;
		// The acceleration points against the speed, so a product of zero or more means that zero
		// was reached or crossed. With accelerate 100 and dt 0.1, a speed of 50 becomes 40 and
		// stays, while 5 would become -5 and is set to 0.
		s1 = s + a * dt;
		// Slowing never passes through zero.
		if (s1 * a >= 0.f)
			s1 = 0.f;
		distance = (s1 + wheel->m_fSpeed) / 2.f * dt;
	}
	if (std::fabs(double(s1)) > 0.1)
		MoveWheel(wheel, distance, s1, dt);
	else
		Stop(wheel);
	wheel->m_fSpeed = s1;
}

void CWheelStateWait::Exit(CStateMachine* machine)
{
	CWheel* wheel = ActorCast<CWheel>(machine);
	if (wheel->m_bIsHanded)
		wheel->SendDropNotify();
	wheel->m_bAnimating = true;
}

void CWheelStateDrop::Enter(CStateMachine* machine)
{
	CWheel* wheel = ActorCast<CWheel>(machine);
	wheel->SetAnimation(LvCommonPulleyAnim::dropping, -1, true);
	// m_V is left alone, so the fall begins with the speed the pulley last had on the line.
	wheel->m_A = {0.f, wheel->GetParams().g};
}
