#include "AI/Hero/CWormStateWait.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "BaxAllAnim.h"

bool CWormStateWait::Init()
{
	m_nStateID = 1;
	m_Checks = CWormStateTable::Checks(CWormStateTable::Wait);
	return true;
}

void CWormStateWait::Enter(CStateMachine* machine)
{
	auto* hero = CWorm::CastPointer(machine);
	if (!hero->IsBare() && CWormStaticFunc::IsNormalStateInTheAir(hero->m_pPreviousState))
		hero->Land();
	hero->GetV().X = 0.f;
	hero->SetAnimation(BaxAllAnim::wait, -1, false);
}

void CWormStateWait::Update(CStateMachine* machine)
{
	auto* hero = CWorm::CastPointer(machine);
	hero->GetV().X = 0.f;
	if (hero->IsCanAttackByBody())
		hero->AttackByBody();
	hero->Move();
}
