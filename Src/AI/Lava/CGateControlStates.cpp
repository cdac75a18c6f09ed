/*
 * Keeps the wheel idle until its first attacker entry is a whip blow, then starts the turn and
 * opens the gates within the same update.
 */
#include "AI/Lava/CGateControlStates.h"

#include "AI/Lava/CGateControl.h"
#include "generated/Lv03WheelAnim.h"

namespace
{
constexpr int kGateWhipAttack = 0;
} // namespace

void CGateControlStateInit::Enter(CStateMachine* m)
{
	ActorCast<CGateControl>(m)->SetAnimation(Lv03WheelAnim::control_idle, 1, true);
}

void CGateControlStateInit::Update(CStateMachine* m)
{
	CGateControl* control = ActorCast<CGateControl>(m);
	// HasAttacker comes first, so entry 0 is read only when there is one.
	if (control->HasAttacker() && control->GetAttackerInfo(0).nAttackType == kGateWhipAttack)
	{
		control->SetAnimation(Lv03WheelAnim::control_turn, 1, true);
		control->OpenGates();
	}
	CActorState::Update(m);
}
