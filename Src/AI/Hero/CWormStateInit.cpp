/*
 * Holds the hero still at the start of a life until his init animation has played; a negative
 * m_nInitAnimation means none, and then IsInitOver lets him stand at its first call.
 */
#include "AI/Hero/CWormStateInit.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"

bool CWormStateInit::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Init);
	return true;
}

void CWormStateInit::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->SetV(0.f, 0.f);
	if (hero->m_nInitAnimation >= 0)
		hero->SetAnimation(hero->m_nInitAnimation, 1, true);
}

CState* CWormStateInit::IsInitOver(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	if (hero->m_nInitAnimation >= 0 && !hero->HasEnded())
		return nullptr;
	return CWormStateWait::GetSingletonPtr();
}
