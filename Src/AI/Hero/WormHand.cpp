/*
 * Attaches the hero to a line or pulley and detaches him, driven by the messages in his pool. A
 * pulley taken at the start stays in m_pLinkActor, and that link decides on release whether the
 * wheel is told or locking to lines is switched off. The after-leave step then switches locking on
 * again, depending on the line message he still gets.
 */
#include "AI/Hero/WormHand.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "Game/Physics/LinePhysics.h"

RQ_MESSAGE_PACK* CWormHand::LineMessage(CWorm* hero)
{
	return hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_LINE, -1);
}

bool CWormHand::IsOnPulley(const CWorm* hero)
{
	return hero->m_pLinkActor && hero->m_pLinkActor->m_Type == RQ_MESSAGE_TAG_WHEEL;
}

void CWormHand::StartHand(CWorm* hero)
{
	hero->SetA(0.f, 0.f);
	hero->SetV(0.f, 0.f);
	hero->m_bHanging = true;
	if (RQ_MESSAGE_PACK* line = LineMessage(hero))
	{
		hero->m_nHandLineKind = line->nKind;
		// Up to the line: the message tells how far below it the hand is.
		if (line->nKind == kHandLineKind)
			hero->SetPosition(hero->GetX(), hero->GetY() + static_cast<float>(line->nParam1));
	}
	RQ_MESSAGE_PACK* pulley = hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_WHEEL, 1);
	if (pulley && pulley->pSender)
	{
		// The cast is unchecked, so the sender of a wheel message has to be a CActor.
		auto* wheel = static_cast<CActor*>(pulley->pSender);
		hero->m_pLinkActor = wheel;
		RQ_MESSAGE_PACK on{RQ_MESSAGE_TAG_WORM, 1, 0, 0, hero};
		wheel->ReceiveMsg(on);
	}
}

void CWormHand::StopHand(CWorm* hero)
{
	// Leaving a pulley does not touch m_bCanLockToLine; only letting go without one clears it.
	if (IsOnPulley(hero))
	{
		RQ_MESSAGE_PACK off{RQ_MESSAGE_TAG_WORM, 2, 0, 0, hero};
		hero->m_pLinkActor->ReceiveMsg(off);
		hero->m_pLinkActor = nullptr;
	}
	else
		hero->m_bCanLockToLine = false;
	hero->m_bHanging = false;
	hero->SetA(0.f, hero->Tuning().g);
}

void CWormHand::HandInPosition(CWorm* hero, float x, float y)
{
	hero->SetPosition(x, y + hero->Tuning().keyPointYOffsetSlope, 0.f);
}

void CWormHand::EnableLockToLineAfterLeaveLine(CWorm* hero)
{
	RQ_MESSAGE_PACK* line = LineMessage(hero);
	CLinePhysics* lines = LinePhysicsOf(hero->Level());
	if (!line || line->nKind == 2)
		hero->m_bCanLockToLine = true;
	else if (line->nKind == kHandLineKind)
	{
		// On a hand line the flag stays as it is, so a release that cleared it holds while this
		// line still messages him.
		if (line->nParam2 == 1 && lines)
			lines->UnlockActorToLine(hero);
	}
	else
	{
		if (lines)
			lines->UnlockActorToLine(hero);
		hero->m_bCanLockToLine = true;
	}
}
