#include "AI/Hero/CWormStateWait.h"

#include "AI/Common/CArmor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateJump.h"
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
	// Landing from a jump on a suit that told him of itself: he wears it again.
	if (hero->IsBare() && hero->m_pPreviousState == CWormStateJump::GetSingletonPtr())
		if (CArmor* suit = CArmor::Notified(hero->GetMessages()); suit && suit->PutOnArmor())
		{
			hero->SetAnimation(BaxAllAnim::wait, -1, true);
			hero->SetBareState(false);
			hero->SetPosition(suit->GetX(), suit->GetY());
			hero->playSound("SFX/DRIP1", true, false, false, 0);
		}
}

void CWormStateWait::Update(CStateMachine* machine)
{
	auto* hero = CWorm::CastPointer(machine);
	hero->GetV().X = 0.f;
	if (hero->IsCanAttackByBody())
		hero->AttackByBody();
	hero->Move();
}
