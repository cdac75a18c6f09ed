/*
 * Grabs heroes who touch it and keeps the held one in m_pLinkActor. CheckAndTryToAttack offers the
 * grab, ReceiveMsg links the hero who answers, and SendHeld passes on a message and lets him go.
 * While the link is set, no new grab is offered.
 */
#include "AI/Underwater/CHercules.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Hero/CWorm.h"
#include "AI/Underwater/CHerculesStates.h"
#include "Game/Save/CSaveState.h"

namespace
{
// It sleeps only well outside the view: its beat is wide.
const zov::core::rect<float> kInactivateMargins(-400.f, -120.f, 400.f, 120.f);
} // namespace

CHercules::CHercules()
{
	m_Type = RQ_MESSAGE_TAG_BITER;
	m_bAnimating = true;
	RefreshLua();
}

void CHercules::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

float CHercules::GetPatrolSpeed() const
{
	// The difficulty is looked up at each call, so a change applies the next time the speed is
	// asked for.
	return m_Tuning.PatrolSpeed(CSaveState::GetDifficulty());
}

void CHercules::Activate()
{
	CLevelActor::Activate();
	m_bStartFaceRight = IsFace2Right();
	SetA(0.f, m_Tuning.g);
	ChangeState(CHerculesInit::GetSingletonPtr());
}

bool CHercules::CheckInActivate(float cx, float cy)
{
	return IsRemoved() || CheckInActivateWith(cx, cy, kInactivateMargins);
}

void CHercules::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	// The link waits for the hero's own Grab message, so one who does not answer the offer is not
	// held.
	if (msg.nTag == RQ_MESSAGE_TAG_WORM && msg.nKind == GrabKind::Grab)
		m_pLinkActor = static_cast<CActor*>(msg.pSender);
}

void CHercules::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (!GroundPush::IsPressingLevelGround(other, point))
		return;
	PushOutOfContact(*this, *point);
}

zov::core::vector2df CHercules::GetHoldPoint() const
{
	// Only x is mirrored: at x 300 an offset of 50 gives 350 facing right and 250 facing left.
	const float dx = IsFace2Right() ? m_Tuning.punchOffsetX : -m_Tuning.punchOffsetX;
	return {m_fPosX + dx, m_fPosY + m_Tuning.punchOffsetY};
}

void CHercules::CheckAndTryToAttack()
{
	if (m_pLinkActor)
		return;
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i); hero && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld()))
		{
			RQ_MESSAGE_PACK grab{RQ_MESSAGE_TAG_BITER, GrabKind::Grab, 0, 0, this};
			hero->ReceiveMsg(grab);
		}
}

void CHercules::SendHeld(int kind, int damage)
{
	if (!m_pLinkActor)
		return;
	RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_BITER, kind, damage, 0, this};
	m_pLinkActor->ReceiveMsg(msg);
	// Clearing the link makes a second call do nothing until another hero is held.
	m_pLinkActor = nullptr;
}
