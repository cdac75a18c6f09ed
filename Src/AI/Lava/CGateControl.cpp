/*
 * Turns a blow into one opening message for each active gate, naming itself as the sender. The
 * gates watch that sender to know when to fall, so CheckInActivate keeps it active while IsTurning
 * holds.
 */
#include "AI/Lava/CGateControl.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Lava/CGate.h"
#include "AI/Lava/CGateControlStates.h"
#include "generated/Lv03WheelAnim.h"

CGateControl::CGateControl()
{
	CGateControl::Init();
}

bool CGateControl::Init()
{
	m_bAnimating = true;
	return true;
}

void CGateControl::Activate()
{
	CLevelActor::Activate();
	ChangeState(CGateControlStateInit::GetSingletonPtr());
}

bool CGateControl::IsTurning() const
{
	return m_nAnim == Lv03WheelAnim::control_turn && !HasEnded();
}

bool CGateControl::CheckInActivate(float cx, float cy)
{
	// Going inactive in mid-turn would drop the gates early.
	return !IsTurning() && CLevelActor::CheckInActivate(cx, cy);
}

void CGateControl::OpenGates()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	for (CActor* actor : level->GetActiveActorList())
		if (auto* gate = dynamic_cast<CGate*>(actor))
		{
			RQ_MESSAGE_PACK msg;
			msg.nTag = RQ_MESSAGE_TAG_GATE;
			msg.nKind = 1;
			msg.pSender = this;
			gate->ReceiveMsg(msg);
		}
}
