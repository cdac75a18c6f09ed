#include "AI/Hero/CWormStateWait.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormHeldStates.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "BaxAllAnim.h"

bool CWormStateWait::Init()
{
	m_nStateID = 1;
	m_Checks = {CWormStateTransfer::InitToTransfer, CWormStateTransfer::IsTransfer, CWormStaticFunc::IsJump,
	            CWormStaticFunc::IsFall, CWormStaticFunc::IsRun};
	return true;
}

void CWormStateWait::Enter(CStateMachine* machine)
{
	auto* hero = static_cast<CWorm*>(CActor::CastPointer(machine));
	hero->GetV().X = 0.f;
	hero->GetSprite().SetAnimation(BaxAllAnim::wait, -1, false);
}

void CWormStateWait::Update(CStateMachine* machine)
{
	auto* hero = static_cast<CWorm*>(CActor::CastPointer(machine));
	hero->GetV().X = 0.f;
	hero->MoveAndLand();
}
