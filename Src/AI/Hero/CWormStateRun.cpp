#include "AI/Hero/CWormStateRun.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormHeldStates.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormConfig.h"
#include "BaxAllAnim.h"

bool CWormStateRun::Init()
{
	m_nStateID = 3;
	m_Checks = {CWormStateTransfer::IsTransfer, CWormStaticFunc::IsJump, CWormStaticFunc::IsFall,
	            CWormStateClimb::IsClimbUp, CWormStaticFunc::IsStop};
	return true;
}

void CWormStateRun::Enter(CStateMachine* machine)
{
	static_cast<CWorm*>(CActor::CastPointer(machine))->GetSprite().SetAnimation(BaxAllAnim::run, -1, false);
}

void CWormStateRun::Update(CStateMachine* machine)
{
	auto* hero = static_cast<CWorm*>(CActor::CastPointer(machine));
	int direction = 0;
	if (CWormStaticFunc::IsOneSideKeyDown(direction))
	{
		hero->GetV().X = direction * CWormConfig::Get().RunSpeed;
		hero->SetFace2(direction > 0);
	}
	hero->MoveAndLand();
}
