/*
 * Drives a segment through crawling and falling dead. The checks give the next state, or null to
 * stay. The wave has no central control: each moving segment looks at its own height and at the
 * one behind, and passes the rise on to the one it follows.
 */
#include "AI/Thorn/CMaggotPlatformStates.h"

#include "AI/Thorn/CMaggotPlatform.h"

namespace
{
CMaggotPlatform* Segment(CStateMachine* m)
{
	return ActorCast<CMaggotPlatform>(m);
}

CState* ToMove(CStateMachine*)
{
	return CMaggotPlatformMove::GetSingletonPtr();
}

CState* DeadToDead(CStateMachine* m)
{
	return Segment(m)->IsDead() ? CMaggotPlatformDead::GetSingletonPtr() : nullptr;
}

CState* OffScreenHides(CStateMachine* m)
{
	// Used for its effect, not its result: the segment stays in the dead state, hidden once it is
	// off screen.
	Segment(m)->CheckOffScreen();
	return nullptr;
}
} // namespace

CMaggotPlatformInit::CMaggotPlatformInit()
{
	m_Checks = {ToMove};
}

void CMaggotPlatformInit::Enter(CStateMachine* machine)
{
	Segment(machine)->SetV(0.f, 0.f);
}

CMaggotPlatformMove::CMaggotPlatformMove()
{
	m_Checks = {DeadToDead};
}

void CMaggotPlatformMove::Enter(CStateMachine* machine)
{
	CMaggotPlatform* s = Segment(machine);
	s->m_bVisible = true;
	s->m_bAnimating = true;
}

void CMaggotPlatformMove::Update(CStateMachine* machine)
{
	CMaggotPlatform* s = Segment(machine);
	const CMaggotPlatformTuning& t = s->Tuning();
	const float speed = s->Speed();
	const float dy = s->GetY() - s->m_vStartPos.Y;
	const CMaggotPlatform* back = s->Back();
	const float backDy = back ? back->GetY() - back->m_vStartPos.Y : 0.f;
	// Back below its start while the one behind is not half up: it rests.
	if (dy > 0.f && backDy > -0.5f * t.maxDistanceY)
	{
		// With a height of 60 it rests only while the one behind is less than 30 up; beyond that
		// it is left free to rise.
		s->SetA(0.f, 0.f);
		s->SetV(speed, 0.f);
	}
	else if (dy < -t.maxDistanceY)
		s->SetA(0.f, t.accelerateY);
	// Set on each update, because the speed changes with the chain's running time.
	s->GetV().X = speed;
	// A quarter up, it sets the one it follows rising.
	if (dy < -0.25f * t.maxDistanceY)
		if (CMaggotPlatform* prev = s->Previous())
			prev->SetA(0.f, -t.accelerateY);
	CActorState::Update(machine);
}

CMaggotPlatformDead::CMaggotPlatformDead()
{
	m_Checks = {OffScreenHides};
}

void CMaggotPlatformDead::Enter(CStateMachine* machine)
{
	CMaggotPlatform* s = Segment(machine);
	// Stops the crawl, so it drops straight down from where it died.
	s->SetV(0.f, 0.f);
	s->SetA(0.f, s->Tuning().deadAccelerateY);
	s->DestroyCameraLock();
}
