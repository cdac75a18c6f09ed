#include "AI/Hero/CWormStateRun.h"

#include "AI/Common/CElectFan.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormBlownStates.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormConfig.h"
#include "BaxAllAnim.h"

#include <cmath>

bool CWormStateRun::Init()
{
	m_nStateID = 3;
	m_Checks = CWormStateTable::Checks(CWormStateTable::Run);
	return true;
}

void CWormStateRun::Enter(CStateMachine* machine)
{
	CWorm::CastPointer(machine)->SetAnimation(BaxAllAnim::run, -1, false);
}

void CWormStateRun::Update(CStateMachine* machine)
{
	auto* hero = CWorm::CastPointer(machine);
	int direction = 0;
	if (CWormStaticFunc::IsOneSideKeyDown(direction))
	{
		hero->GetV().X = direction * CWormConfig::Get().RunSpeed;
		hero->SetFace2(direction > 0);
	}
	// Running into a fan's stream gets him nowhere.
	if (const CElectFan* fan = CWormStateBlown::GetFan(hero))
	{
		const float s = std::sin(fan->m_fAngle);
		if ((hero->IsFace2Right() && s < -0.1f) || (!hero->IsFace2Right() && s > 0.1f))
			hero->GetV().X = 0.f;
	}
	hero->Move();
}
