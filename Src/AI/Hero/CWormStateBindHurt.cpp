/*
 * Binds the hero to the actor that grabbed him and plays out the hold by exchanging messages with
 * it. Enter picks one grabber, answers it and stores it in m_pLinkActor, which the other methods
 * read: set, he is held; null, he was thrown or nobody took him. Update follows that grabber's
 * messages, CheckChange2Wait decides when the hold is over, and Exit charges the release and gives
 * back what Enter switched off.
 */
#include "AI/Hero/CWormStateBindHurt.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormGrabber.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "generated/BaxAllAnim.h"

#include <limits>

namespace
{

constexpr int kAnimHeld = BaxAllAnim::a72;
constexpr int kAnimSqueezed = BaxAllAnim::a74;
constexpr int kAnimHeldByBiter = BaxAllAnim::a75;
constexpr int kAnimThrown = BaxAllAnim::a76;
constexpr int kAnimSqueezedHard = BaxAllAnim::a77;

const char* const kHurtSound = "randomHurtSnd";

RQ_MESSAGE_TAG TagOf(const CActor* actor)
{
	// The cast relies on actor types and message tags sharing the same numbers.
	return actor ? static_cast<RQ_MESSAGE_TAG>(actor->GetType()) : RQ_MESSAGE_TAG_NONE;
}

// The message of the tag and kinds that the given actor sent, or null.
RQ_MESSAGE_PACK* MessageFrom(CWorm* hero, RQ_MESSAGE_TAG tag, int kinds, const CActor* from)
{
	CMessagePool& pool = hero->GetMessages();
	// Senders other than the given one are passed over, so a second grabber of the same type
	// cannot act on a hero it does not hold.
	for (int i = 0; RQ_MESSAGE_PACK* msg = pool.GetMsg(i, tag, kinds); ++i)
		if (msg->pSender == from)
			return msg;
	return nullptr;
}

void Reply(CActor* grabber, CWorm* hero, int kind)
{
	RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_WORM, kind, 0, 0, hero};
	grabber->ReceiveMsg(msg);
}
} // namespace

bool CWormStateBindHurt::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::BindHurt);
	return true;
}

void CWormStateBindHurt::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Both stay off until Exit, even after a throw; the bundle alone turns collision back on.
	hero->m_bVulnerable = hero->m_bCollisionEnabled = false;
	// Two grabbers at once: the biter first, then the UFO, the red monster,
	// the bundle and the snake.
	static constexpr struct
	{
		RQ_MESSAGE_TAG tag;
		// A mask of -1 has every bit set, so the message may be of any kind.
		int kinds;
		int reply;
	} kGrabbers[] = {{RQ_MESSAGE_TAG_BITER, GrabKind::Grab, GrabKind::Grab},
	                 {RQ_MESSAGE_TAG_UFO, -1, GrabKind::Grab},
	                 {RQ_MESSAGE_TAG_RED_MONSTER, -1, GrabKind::Grab},
	                 {RQ_MESSAGE_TAG_GRANNY_BUNDLE, -1, GrabKind::BundleGrab},
	                 {RQ_MESSAGE_TAG_USB_SNAKE, -1, GrabKind::SnakeGrab}};
	const RQ_MESSAGE_PACK* grab = nullptr;
	int reply = 0;
	for (const auto& g : kGrabbers)
		if ((grab = hero->GetMessages().GetMsg(0, g.tag, g.kinds)))
		{
			reply = g.reply;
			break;
		}
	CActor* grabber = CWormGrabber::Sender(grab);
	// Without a sender no link is set, and CheckChange2Wait then ends the state unless a thrown
	// pose is still playing.
	if (!grabber)
		return;
	hero->m_pLinkActor = grabber;
	Reply(grabber, hero, reply);
	hero->SetV(0.f, 0.f);
	hero->SetA(0.f, 0.f);
	switch (grab->nTag)
	{
	case RQ_MESSAGE_TAG_BITER:
		hero->SetAnimation(kAnimHeldByBiter, -1, true);
		break;
	case RQ_MESSAGE_TAG_UFO:
	case RQ_MESSAGE_TAG_USB_SNAKE:
		hero->SetAnimation(kAnimHeld, -1, true);
		break;
	case RQ_MESSAGE_TAG_RED_MONSTER:
		// The red monster's grab itself hurts, by nParam1; the UFO, the snake and the bundle
		// charge theirs on release.
		hero->SetPosition(grabber->GetX(), grabber->GetY(), 0.f);
		hero->SetAnimation(kAnimSqueezed, 1, true);
		hero->SetFace2(grabber->IsFace2Right());
		hero->SetHurt(grab->nParam1, kHurtSound);
		break;
	case RQ_MESSAGE_TAG_GRANNY_BUNDLE:
	{
		// In the bundle he keeps moving through Fly, so he needs collision and gravity where the
		// others hold him still.
		hero->m_bCollisionEnabled = true;
		const zov::core::vector2df p = CWormGrabber::HoldPoint(grabber);
		hero->SetPosition(p.X, p.Y);
		hero->SetA(0.f, hero->Tuning().g);
		break;
	}
	default:
		break;
	}
}

const RQ_MESSAGE_PACK* CWormStateBindHurt::Release(CWorm* hero)
{
	CActor* grabber = hero->m_pLinkActor;
	// The biter and the red monster have no release message here: their throw clears the link in
	// Update instead. The UFO's must come from the very UFO that holds him.
	switch (TagOf(grabber))
	{
	case RQ_MESSAGE_TAG_UFO:
		return MessageFrom(hero, RQ_MESSAGE_TAG_UFO, GrabKind::Throw, grabber);
	case RQ_MESSAGE_TAG_USB_SNAKE:
		return hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_USB_SNAKE, GrabKind::SnakeRelease);
	case RQ_MESSAGE_TAG_GRANNY_BUNDLE:
		return hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_GRANNY_BUNDLE, GrabKind::BundleRelease);
	default:
		return nullptr;
	}
}

void CWormStateBindHurt::Exit(CStateMachine* machine)
{
	// The release is looked up through m_pLinkActor, so the damage must be settled before the link
	// is cleared below. It is charged only when this state's own check ended the hold. A bundle
	// release of 0 hurts nothing, while the other grabbers' goes to SetHurt even at 0.
	CWorm* hero = ActorCast<CWorm>(machine);
	// Let go by his grabber: the throw's or the squeeze's damage (the bundle
	// may let him go unhurt).
	if (hero->DecidedBy() == CheckChange2Wait)
		if (const RQ_MESSAGE_PACK* release = Release(hero))
			if (release->nParam1 != 0 || TagOf(hero->m_pLinkActor) != RQ_MESSAGE_TAG_GRANNY_BUNDLE)
				hero->SetHurt(release->nParam1, kHurtSound);
	hero->m_bVisible = true;
	hero->m_bVulnerable = hero->m_bCollisionEnabled = true;
	hero->SetA(0.f, hero->Tuning().g);
	hero->m_pLinkActor = nullptr;
	hero->m_fLastReleaseTime = static_cast<float>(hero->Now());
}

void CWormStateBindHurt::Throw(CWorm* hero, bool right)
{
	const CWormTuning& cfg = hero->Tuning();
	// Mirrors speed and acceleration together: a tuned 300 and -200 become -300 and 200 to the
	// left, so the throw keeps its shape.
	const float side = right ? 1.f : -1.f;
	hero->SetFace2(right);
	hero->SetV(side * cfg.herculesPunchOutSpeedX, cfg.herculesPunchOutSpeedY);
	hero->SetA(side * cfg.herculesPunchOutAcceX, cfg.herculesPunchOutAcceY);
	hero->SetAnimation(kAnimThrown, 1, true);
	// Clearing the link is what frees him: Update flies him from this same frame, and
	// CheckChange2Wait now waits for the thrown pose to end.
	hero->m_pLinkActor = nullptr;
}

void CWormStateBindHurt::Fly(CWorm* hero)
{
	// The sideways acceleration is added by hand, per second: -200 over a 20 ms frame takes 4 px/s
	// off. The vertical one is handed to Move.
	hero->GetV().X += hero->GetA().X * hero->GetFrameMs() / 1000.f;
	hero->Move(hero->GetA().Y, -std::numeric_limits<float>::infinity());
}

void CWormStateBindHurt::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Good for the switch only: Throw may clear the hero's link on the way, so the flight test at
	// the end reads the field again.
	CActor* grabber = hero->m_pLinkActor;
	switch (TagOf(grabber))
	{
	case RQ_MESSAGE_TAG_RED_MONSTER:
		if (const RQ_MESSAGE_PACK* msg = MessageFrom(hero, RQ_MESSAGE_TAG_RED_MONSTER, -1, grabber))
		{
			if (msg->nKind & GrabKind::Squeeze)
			{
				// Strength 1 or 2 picks the pose; another value keeps the current one, but the
				// damage below still lands.
				if (msg->nParam2 == 1 || msg->nParam2 == 2)
					hero->SetAnimation(msg->nParam2 == 1 ? kAnimSqueezed : kAnimSqueezedHard, 1, true);
				hero->SetFace2(grabber->IsFace2Right());
				hero->SetHurt(msg->nParam1, kHurtSound);
			}
			else if (msg->nKind & GrabKind::Throw)
				Throw(hero, grabber->IsFace2Right());
		}
		break;
	case RQ_MESSAGE_TAG_BITER:
	{
		// The hold point is read anew each frame, so he follows the biter, and a punch starts his
		// flight from there.
		const zov::core::vector2df p = CWormGrabber::HoldPoint(grabber);
		hero->SetPosition(p.X, p.Y);
		if (const RQ_MESSAGE_PACK* punch =
		        hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_BITER, GrabKind::Punch))
		{
			hero->SetHurt(punch->nParam1, kHurtSound);
			Throw(hero, grabber->IsFace2Right());
			hero->m_bVisible = true;
		}
		break;
	}
	case RQ_MESSAGE_TAG_UFO:
		// Another UFO offers to take him: he is taken already.
		for (int i = 0;
		     RQ_MESSAGE_PACK* offer = hero->GetMessages().GetMsg(i, RQ_MESSAGE_TAG_UFO, GrabKind::Grab); ++i)
			if (CActor* other = CWormGrabber::Sender(offer); other && other != grabber)
				Reply(other, hero, GrabKind::Throw);
		break;
	case RQ_MESSAGE_TAG_GRANNY_BUNDLE:
		if (const RQ_MESSAGE_PACK* hit =
		        hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_GRANNY_BUNDLE, GrabKind::BundleHurt))
			hero->SetHurt(hit->nParam1, kHurtSound);
		break;
	default:
		break;
	}
	// Thrown free, or hanging in the bundle, he flies; held, he stays put.
	if (!hero->m_pLinkActor || TagOf(hero->m_pLinkActor) == RQ_MESSAGE_TAG_GRANNY_BUNDLE)
		Fly(hero);
}

CState* CWormStateBindHurt::CheckChange2Wait(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	CActor* grabber = hero->m_pLinkActor;
	CState* wait = CWormStateWait::GetSingletonPtr();
	// After a throw he stays here until the thrown pose has ended; with no grabber and another
	// pose he leaves at once.
	if (!grabber)
		return hero->m_nAnim == kAnimThrown && !hero->HasEnded() ? nullptr : wait;
	CMessagePool& pool = hero->GetMessages();
	if (Release(hero))
		return wait;
	// Release found no throw from his own UFO, so this one is another's and he stays held for the
	// frame.
	if (TagOf(grabber) == RQ_MESSAGE_TAG_UFO && pool.GetMsg(0, RQ_MESSAGE_TAG_UFO, GrabKind::Throw))
		return nullptr;
	// A plain let-go costs nothing: Release has no message for the biter, so Exit charges no
	// damage.
	if (TagOf(grabber) == RQ_MESSAGE_TAG_BITER && pool.GetMsg(0, RQ_MESSAGE_TAG_BITER, GrabKind::LetGo))
		return wait;
	// A grabber that died holding him lets him go: no hero stays bound.
	return grabber->IsDead() || grabber->m_bFinished ? wait : nullptr;
}
