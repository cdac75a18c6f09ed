/*
 * Takes the cow from its first state to idling, and to the launch once its launched flag is set.
 * The last state has no checks and an empty Update, so nothing here leads out of it.
 */
#include "AI/Junkyard/CSupercowStates.h"

#include "AI/Junkyard/CSupercow.h"
#include "Common/Math.h"
#include "generated/LvScraptonCowAnim.h"
#include "generated/SoundIds.h"

namespace
{
CState* CowInitToWait(CStateMachine*)
{
	return CSupercowStateWait::GetSingletonPtr();
}

CState* IsLanuch(CStateMachine* m)
{
	return ActorCast<CSupercow>(m)->IsLaunched() ? CSupercowStateLanuch::GetSingletonPtr() : nullptr;
}
} // namespace

CSupercowStateInit::CSupercowStateInit()
{
	m_Checks = {CowInitToWait};
}

CSupercowStateWait::CSupercowStateWait()
{
	m_Checks = {IsLanuch};
}

void CSupercowStateWait::Enter(CStateMachine* m)
{
	CSupercow* cow = ActorCast<CSupercow>(m);
	cow->SetA(0.f, 0.f);
	cow->SetAnimation(LvScraptonCowAnim::idle, -1, true);
}

void CSupercowStateWait::Update(CStateMachine* m)
{
	CSupercow* cow = ActorCast<CSupercow>(m);
	// Rolled on every update that shows this frame. One roll in four moos, and of those three in
	// four play MOOX.
	if (cow->m_nAFrame == MOO_FRAME && (Math::Rand() & 3) == 0)
		Sfx::Play((Math::Rand() & 3) != 0 ? SoundId::MOOX : SoundId::MOO3);
	CActorState::Update(m);
}

void CSupercowStateLanuch::Enter(CStateMachine* m)
{
	Sfx::Play(SoundId::MOO3);
	ActorCast<CSupercow>(m)->SetAnimation(LvScraptonCowAnim::launch, 1, true);
}
