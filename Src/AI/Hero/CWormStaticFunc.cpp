/*
 * Answers, for one frame of the hero's state machine, which state should follow: a check casts the
 * machine back to the hero, tests his keys, contacts, flags or messages, and returns a state's
 * singleton or null. Checks therefore compare and hand back shared pointers, and nothing is
 * created here. The direct writes to the hero sit in AfterLook, which has to run after a check has
 * answered, since it sets the hand target and the fire hold that other checks depend on. The grab
 * checks all lead to the bind-hurt state and differ in which message they look for and what rules
 * it out.
 */
#include "AI/Hero/CWormStaticFunc.h"

#include "AI/Common/CArmor.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/GrabKind.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormGrabber.h"
#include "AI/Hero/CWormSpringJump.h"
#include "AI/Hero/CWormStateBaxFall.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSlide.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/WormContact.h"
#include "AI/Hero/WormHand.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Common/ShellGlobals.h"
#include "generated/SoundIds.h"

namespace
{
// The UFO leaves a released hero alone this long.
constexpr float kUfoRegrabMs = 500.f;

CWorm* Hero(CStateMachine* machine)
{
	return ActorCast<CWorm>(machine);
}

// The grab of the tag and kinds whose sender holds nothing yet.
CState* GrabByFreeSender(CWorm* hero, RQ_MESSAGE_TAG tag, int kinds)
{
	// A hero who already has a link actor can't be taken by a second one; the sender is tested the
	// same way below, so both ends of the grab must be free.
	if (hero->m_pLinkActor)
		return nullptr;
	CActor* sender = CWormGrabber::Sender(hero->GetMessages().GetMsg(0, tag, kinds));
	return sender && !sender->m_pLinkActor ? CWormStateBindHurt::GetSingletonPtr() : nullptr;
}
} // namespace

// The direction is written only on true (1 right, -1 left), so callers set it beforehand. Without
// a keyboard the answer is false, which makes IsRun give null and IsStop give the wait state.
bool CWormStaticFunc::IsOneSideKeyDown(const CWorm* hero, int& direction)
{
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return false;
	const bool left = keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys->IsKeyDown(GAME_KEY_RIGHT);
	// Equal covers both cases at once: neither key held, or the two cancelling each other.
	if (left == right)
		return false;
	direction = right ? 1 : -1;
	return true;
}

bool CWormStaticFunc::IsDirectionKeyDown(const CWorm* hero)
{
	const KeySnapshot* keys = hero->Keys();
	return keys && keys->IsKeyDown(GAME_KEY_UP | GAME_KEY_DOWN | GAME_KEY_LEFT | GAME_KEY_RIGHT);
}

bool CWormStaticFunc::IsNormalStateInTheAir(const CState* state)
{
	return state &&
	       (state == CWormStateJump::GetSingletonPtr() || state == CWormStateJumpAttack::GetSingletonPtr());
}

CState* CWormStaticFunc::IsRun(CStateMachine* machine)
{
	int direction = 0;
	return IsOneSideKeyDown(Hero(machine), direction) ? CWormStateRun::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsStop(CStateMachine* machine)
{
	int direction = 0;
	return IsOneSideKeyDown(Hero(machine), direction) ? nullptr : CWormStateWait::GetSingletonPtr();
}

// The order is a priority: when several causes hold in the same frame the first one is reported,
// so a jump press on a spring counts as Key, not Spring.
CWormStaticFunc::TakeOff CWormStaticFunc::TakeOffOf(CWorm* hero)
{
	const KeySnapshot* keys = hero->Keys();
	// The key must go down this frame, so holding it doesn't jump again on landing. IsPreCanStand
	// widens the test beyond ground he can stand on right now.
	if (keys && keys->WasKeyPressed(GAME_KEY_JUMP) && (hero->IsCanStand() || hero->IsPreCanStand()))
		return TakeOff::Key;
	if (CWormSpringJump::IsOnSuperJump(hero))
		return TakeOff::SuperJump;
	if (CWormSpringJump::IsThrown(hero))
		return TakeOff::Spring;
	// Y grows downward, so a negative speed means he is already moving up while the tyre is still
	// in contact; resting on it at speed 0 is no take-off.
	if (hero->GetV().Y < 0.f && hero->IsStandFlagSet() && hero->IsContactKind(GroundKind::Tyre))
		return TakeOff::Tyre;
	return TakeOff::None;
}

CState* CWormStaticFunc::IsJump(CStateMachine* machine)
{
	return TakeOffOf(Hero(machine)) != TakeOff::None ? CWormStateJump::GetSingletonPtr() : nullptr;
}

// Falling needs a downward speed above 0, so a hero at the peak of his flight, at exactly 0,
// doesn't change state yet.
CState* CWormStaticFunc::IsFall(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	// A hanging hero lets go through his hand's own checks; standing ground
	// seen a few frames ago (or under the feet box) still holds him.
	if (hero->m_bHanging || hero->IsStandFlagSet() || hero->IsPreStandFlagSet() || hero->GetV().Y <= 0.f)
		return nullptr;
	return CWormStateJump::GetSingletonPtr();
}

CState* CWormStaticFunc::IsCanStillHang(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	return hero->m_bHanging && hero->HasEnded() ? CWormStateHang::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsLand(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	// Ground that can be risen through doesn't catch him on the way up: at -200 he passes, while
	// at 0 or more the same contact lands him.
	if (!hero->IsCanStand() || (hero->IsContactKind(GroundMask::RisingThrough) && hero->GetV().Y < 0.f))
		return nullptr;
	// Landing always stands first; the wait state runs on from there.
	return CWormStateWait::GetSingletonPtr();
}

void CWormStaticFunc::LandingSmoke(CWorm* hero)
{
	if (hero->IsFlagSet(CWorm::kFlagRunningJump) && hero->IsContactKind(GroundKind::Ground))
		if (IActorLevel* level = hero->Level())
			level->PlayEffect(CEffect::EFFECT_SMOKE, hero->GetX(), hero->GetY());
}

// With the switch on and 0 hit points he stays alive, but if IsDead() holds while he still has,
// say, 50 points, the death state follows even so.
CState* CWormStaticFunc::IsDead(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	// The development switch keeps him alive (his damage step refills him).
	if (!hero->IsDead() || (g_bUnlimitHP && hero->GetHP() < 1))
		return nullptr;
	return CWormStateDead::GetSingletonPtr();
}

CState* CWormStaticFunc::IsHurt(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (!hero->HasAttacker())
		return nullptr;
	// Only the first attacker entry decides. With invincible time left an ordinary kind is
	// ignored, while kinds 3 and 5 still hurt him.
	const int kind = hero->GetAttackerInfo(0).nAttackType;
	if (hero->m_fInvincibleTime <= 0.f || kind == 5 || kind == 3)
		return CWormStateHurt::GetSingletonPtr();
	return nullptr;
}

CState* CWormStaticFunc::IsWhip(CStateMachine* machine)
{
	const KeySnapshot* keys = Hero(machine)->Keys();
	if (Hero(machine)->IsBare() || !keys || !keys->WasKeyPressed(GAME_KEY_WHIP))
		return nullptr;
	return CWormStateWhip::GetSingletonPtr();
}

CState* CWormStaticFunc::IsJumpAttack(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	const KeySnapshot* keys = hero->Keys();
	// The air whip starts from the jump state alone, so a press during a running air whip isn't
	// answered here.
	if (hero->IsBare() || hero->m_pCurrentState != CWormStateJump::GetSingletonPtr() || !keys ||
	    !keys->WasKeyPressed(GAME_KEY_WHIP))
		return nullptr;
	return CWormStateJumpAttack::GetSingletonPtr();
}

CState* CWormStaticFunc::IsShoot(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	const KeySnapshot* keys = hero->Keys();
	if (hero->IsBare() || !keys)
		return nullptr;
	return CWormStateBlown::WantsToShoot(hero) ? CWormStateShoot::GetSingletonPtr() : nullptr;
}

// Tests the key as held rather than newly pressed, so down kept pressed through a landing crouches
// him as soon as he can stand.
CState* CWormStaticFunc::IsSquat(CStateMachine* machine)
{
	const KeySnapshot* keys = Hero(machine)->Keys();
	if (!keys || !keys->IsKeyDown(GAME_KEY_DOWN) || !Hero(machine)->IsCanStand())
		return nullptr;
	return CWormStateSquat::GetSingletonPtr();
}

CState* CWormStaticFunc::IsPutOnArmor(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	// The messages are searched only for a bare hero; a suited one gets null at once. A suit
	// already finished is ignored.
	const CArmor* suit = hero->IsBare() ? CArmor::Notified(hero->GetMessages()) : nullptr;
	return suit && !suit->m_bFinished ? CWormStateWait::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsExitLevel(CStateMachine* machine)
{
	CMessagePool& pool = Hero(machine)->GetMessages();
	return pool.GetMsg(0, static_cast<RQ_MESSAGE_TAG>(1), RQ_MESSAGE_KIND_EXIT_LEVEL)
	           ? CWormStateExit::GetSingletonPtr()
	           : nullptr;
}

CState* CWormStaticFunc::IsJumpWhenHand(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	const KeySnapshot* keys = hero->Keys();
	// The key part of TakeOffOf needs standable ground, which a hanging hero may lack, so the
	// pulley has its own check.
	if (!hero->m_bHanging || !CWormHand::IsOnPulley(hero) || !keys || !keys->WasKeyPressed(GAME_KEY_JUMP))
		return nullptr;
	return CWormStateJump::GetSingletonPtr();
}

CState* CWormStaticFunc::IsCaughtByUfo(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	// The limit itself still refuses: released at 1000 ms, he can be caught again only after 1500
	// ms.
	if (hero->m_pCurrentState == CWormStateJump::GetSingletonPtr() ||
	    static_cast<float>(hero->Now()) - hero->m_fLastReleaseTime <= kUfoRegrabMs || hero->m_pLinkActor)
		return nullptr;
	CActor* ufo = CWormGrabber::Sender(hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_UFO, GrabKind::Grab));
	return ufo && !CWormGrabber::IsBlocked(ufo) ? CWormStateBindHurt::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsCaughtByHercules(CStateMachine* machine)
{
	return GrabByFreeSender(Hero(machine), RQ_MESSAGE_TAG_BITER, GrabKind::Grab);
}

// Answers only for a snake holding nobody. The claim on him is made afterwards in AfterLook,
// whatever the answer was.
CState* CWormStaticFunc::IsCaughtByUsbSnake(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (hero->m_pLinkActor)
		return nullptr;
	const CActor* snake = SnakeGrabbing(hero);
	return snake && !snake->m_pLinkActor ? CWormStateBindHurt::GetSingletonPtr() : nullptr;
}

CActor* CWormStaticFunc::SnakeGrabbing(CWorm* hero)
{
	return CWormGrabber::Sender(hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_USB_SNAKE, GrabKind::SnakeGrab));
}

void CWormStaticFunc::AfterLook(CWorm* hero, TransitionCheck check)
{
	// The snake's grab makes it his hand target even when it holds another
	// hero; later checks of the step see that.
	if (check == IsCaughtByUsbSnake && !hero->m_pLinkActor)
	{
		// With the link set, the Hercules, granny and UFO checks refuse him from here on; the
		// squirrel's doesn't look at the link and can still take him.
		if (CActor* snake = SnakeGrabbing(hero))
			hero->m_pLinkActor = snake;
		return;
	}
	// With the hold after the last big shot, one press of shoot seen by a
	// shoot check only lifts the hold.
	const bool looksAtShoot = check == IsShoot || (check == CWormStateSlide::IsShoot && hero->IsCanStand()) ||
	                          check == CWormStateBlown::IsShoot ||
	                          check == CBaxFallStaticFunc::CheckChange2Shoot;
	// The fall's shoot check counts for a bare hero too; the other shoot checks need the suit.
	const bool suitNeeded = check != CBaxFallStaticFunc::CheckChange2Shoot;
	if (!looksAtShoot || (suitNeeded && hero->IsBare()))
		return;
	const KeySnapshot* keys = hero->Keys();
	CWeaponInfo& weapons = hero->Weapons();
	// This runs after the shoot check, so that check still saw the hold in place. With plasma at 0
	// and the hold set, the press clears it; with 1 or more left, the hold stays as it is.
	if (keys && weapons.m_nAmmo[WP_PLASMA] < 1 && weapons.m_bHoldFire && keys->WasKeyPressed(GAME_KEY_SHOOT))
		weapons.m_bHoldFire = false;
}

// Unlike the other grabs it doesn't ask whether he is already linked, and it passes -1, all bits
// set, in place of a single grab kind.
CState* CWormStaticFunc::IsCaughtBySquirrel(CStateMachine* machine)
{
	CActor* monster =
	    CWormGrabber::Sender(Hero(machine)->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_RED_MONSTER, -1));
	return monster && !CWormGrabber::IsBlocked(monster) ? CWormStateBindHurt::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsCaughtByGranny(CStateMachine* machine)
{
	return GrabByFreeSender(Hero(machine), RQ_MESSAGE_TAG_GRANNY_BUNDLE, GrabKind::BundleGrab);
}

const std::array<TransitionCheck, 5>& CWormStaticFunc::GrabChecks()
{
	// Static storage keeps the returned reference valid after the call.
	static constexpr std::array<TransitionCheck, 5> kChecks = {
	    IsCaughtByUfo, IsCaughtByHercules, IsCaughtByUsbSnake, IsCaughtBySquirrel, IsCaughtByGranny};
	return kChecks;
}

CState* CWormStaticFunc::IsBindHurt(CStateMachine* machine)
{
	// The first grab that answers wins. AfterLook isn't called between these checks, so a snake
	// that holds someone else doesn't claim him before the later ones look.
	for (TransitionCheck check : GrabChecks())
		if (CState* next = check(machine))
			return next;
	return nullptr;
}
