#include "AI/Junkyard/CSupercowStates.h"

#include "AI/Junkyard/CSupercow.h"
#include "Common/Math.h"
#include "LvScraptonCowAnim.h"
#include "SoundIds.h"

namespace
{
CState* CowInitToWait(CStateMachine* m)
{
	ActorCast<CSupercow>(m)->SetA(0.f, 0.f);
	return CSupercowStateWait::GetSingletonPtr();
}

CState* IsLanuch(CStateMachine* m)
{
	if (!ActorCast<CSupercow>(m)->m_bLaunch)
		return nullptr;
	CLevelActor::PlaySfx(SoundId::MOO3);
	return CSupercowStateLanuch::GetSingletonPtr();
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
	ActorCast<CSupercow>(m)->SetAnimation(LvScraptonCowAnim::idle, -1, true);
}

void CSupercowStateWait::Update(CStateMachine* m)
{
	CSupercow* cow = ActorCast<CSupercow>(m);
	if (cow->m_nAFrame == MOO_FRAME && (Math::Rand() & 3) == 0)
		CLevelActor::PlaySfx((Math::Rand() & 3) != 0 ? SoundId::MOOX : SoundId::MOO3);
	CActorState::Update(m);
}

void CSupercowStateLanuch::Enter(CStateMachine* m)
{
	ActorCast<CSupercow>(m)->SetAnimation(LvScraptonCowAnim::launch, 1, true);
}
