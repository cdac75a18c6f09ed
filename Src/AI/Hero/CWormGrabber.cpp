/*
 * Looks up the grab interface on a message's sender by dynamic_cast: a null or non-grabbing sender
 * counts as unblocked, while HoldPoint needs a real sender, whose own position is its fallback.
 */
#include "AI/Hero/CWormGrabber.h"

#include "AI/Framework/Actor.h"

CActor* CWormGrabber::Sender(const RQ_MESSAGE_PACK* msg)
{
	return msg ? static_cast<CActor*>(msg->pSender) : nullptr;
}

bool CWormGrabber::IsBlocked(CActor* sender)
{
	const auto* grabber = dynamic_cast<const CWormGrabber*>(sender);
	return grabber && grabber->IsGrabBlocked();
}

zov::core::vector2df CWormGrabber::HoldPoint(CActor* sender)
{
	if (const auto* grabber = dynamic_cast<const CWormGrabber*>(sender))
		return grabber->GetHoldPoint();
	return {sender->GetX(), sender->GetY()};
}
