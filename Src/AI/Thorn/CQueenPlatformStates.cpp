/*
 * Starts the platform still and hands it to the circling state through a check without a
 * condition. Entering that state sets picture and visibility; the motion itself comes from the
 * platform's own Update, not from here.
 */
#include "AI/Thorn/CQueenPlatformStates.h"

#include "AI/Thorn/CQueenPlatform.h"
#include "generated/LvThronQueenAnim.h"

namespace
{
CState* AlwaysToCircle(CStateMachine*)
{
	return CQueenPlatformCircle::GetSingletonPtr();
}
} // namespace

CQueenPlatformInit::CQueenPlatformInit()
{
	m_Checks = {AlwaysToCircle};
}

void CQueenPlatformInit::Enter(CStateMachine* machine)
{
	ActorCast<CQueenPlatform>(machine)->SetV(0.f, 0.f);
}

void CQueenPlatformCircle::Enter(CStateMachine* machine)
{
	CQueenPlatform* platform = ActorCast<CQueenPlatform>(machine);
	platform->SetAnimation(LvThronQueenAnim::platform, -1, true);
	platform->m_bAnimating = true;
	platform->m_bVisible = true;
}
