#include "AI/Hero/CWormStaticFunc.h"

#include "AI/Common/CArmor.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormGrabber.h"
#include "AI/Hero/CWormSpringJump.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/WormContact.h"
#include "AI/Hero/WormHand.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Common/ShellGlobals.h"
#include "SoundIds.h"

namespace
{
// Ground he may rise through without landing on it.
constexpr unsigned kRisingThroughKinds = 0x622;

// The UFO leaves a released hero alone this long.
constexpr float kUfoRegrabMs = 500.f;
constexpr int kGrab = 0x400;
constexpr int kBundleGrab = 0x1000;
constexpr int kSnakeGrab = 0x8000;

CWorm* Hero(CStateMachine* machine)
{
	return ActorCast<CWorm>(machine);
}

// The grab of the tag and kinds whose sender holds nothing yet.
CState* GrabByFreeSender(CWorm* hero, RQ_MESSAGE_TAG tag, int kinds)
{
	if (hero->m_pLinkActor)
		return nullptr;
	CActor* sender = CWormGrabber::Sender(hero->GetMessages().GetMsg(0, tag, kinds));
	return sender && !sender->m_pLinkActor ? CWormStateBindHurt::GetSingletonPtr() : nullptr;
}
} // namespace

bool CWormStaticFunc::IsOneSideKeyDown(const CWorm* hero, int& direction)
{
	const KeySnapshot* keys = hero->Keys();
	if (!keys)
		return false;
	const bool left = keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys->IsKeyDown(GAME_KEY_RIGHT);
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

CState* CWormStaticFunc::IsJump(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	const KeySnapshot* keys = hero->Keys();
	// The take-off speed is the jump state's to give.
	if ((keys && keys->WasKeyPressed(GAME_KEY_JUMP) && (hero->IsCanStand() || hero->IsPreCanStand())) ||
	    CWormSpringJump::Launch(hero))
	{
		hero->SetFlag(CWorm::kFlagJump);
		return CWormStateJump::GetSingletonPtr();
	}
	// A tyre threw him up.
	if (hero->GetV().Y < 0.f && hero->IsStandFlagSet() && hero->IsContactKind(CWormContact::kTyre))
	{
		hero->SetFlag(CWorm::kFlagBounce);
		if (IActorLevel* level = IActorLevel::GetCurrent())
			level->PlayEffect(CEffect::EFFECT_TYRE, hero->GetX(), hero->GetY());
		hero->PlayLevelSound(SoundId::BOINK);
		return CWormStateJump::GetSingletonPtr();
	}
	return nullptr;
}

CState* CWormStaticFunc::IsFall(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	// A hanging hero lets go through his hand's own checks; standing ground
	// seen a few frames ago (or under the feet box) still holds him.
	if (hero->m_bHanging || hero->IsStandFlagSet() || hero->IsPreStandFlagSet() || hero->GetV().Y <= 0.f)
		return nullptr;
	hero->m_bHighJump = false;
	hero->SetFlag(CWorm::kFlagFalling);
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
	if (!hero->IsCanStand() || (hero->IsContactKind(kRisingThroughKinds) && hero->GetV().Y < 0.f))
		return nullptr;
	// A running jump lands in a puff of dust on plain ground.
	if (hero->IsFlagSet(CWorm::kFlagRunningJump) && hero->IsContactKind(CWormContact::kGround))
		if (IActorLevel* level = IActorLevel::GetCurrent())
			level->PlayEffect(CEffect::EFFECT_SMOKE, hero->GetX(), hero->GetY());
	// Landing always stands first; the wait state runs on from there.
	return CWormStateWait::GetSingletonPtr();
}

CState* CWormStaticFunc::IsDead(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (!hero->IsDead())
		return nullptr;
	if (g_bUnlimitHP && hero->GetHP() < 1)
	{
		hero->SetHP(static_cast<int>(hero->Tuning().maxHpMultiple) * 100);
		return nullptr;
	}
	return CWormStateDead::GetSingletonPtr();
}

CState* CWormStaticFunc::IsHurt(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (!hero->HasAttacker())
		return nullptr;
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
	CWeaponInfo& weapons = hero->Weapons();
	if (weapons.m_nAmmo[WP_PLASMA] >= 1)
		return keys->WasKeyPressed(GAME_KEY_SHOOT) ? CWormStateShoot::GetSingletonPtr() : nullptr;
	if (weapons.m_bHoldFire)
	{
		// After the last big shot one press only lifts the hold.
		if (keys->WasKeyPressed(GAME_KEY_SHOOT))
			weapons.m_bHoldFire = false;
		return nullptr;
	}
	if (keys->IsKeyDown(GAME_KEY_SHOOT) && weapons.m_nAmmo[WP_SHOOT] >= 1)
		return CWormStateShoot::GetSingletonPtr();
	return nullptr;
}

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
	if (!hero->m_bHanging || !CWormHand::IsOnPulley(hero) || !keys || !keys->WasKeyPressed(GAME_KEY_JUMP))
		return nullptr;
	hero->SetFlag(CWorm::kFlagJump);
	return CWormStateJump::GetSingletonPtr();
}

CState* CWormStaticFunc::IsCaughtByUfo(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (hero->m_pCurrentState == CWormStateJump::GetSingletonPtr() ||
	    static_cast<float>(hero->Now()) - hero->m_fLastReleaseTime <= kUfoRegrabMs || hero->m_pLinkActor)
		return nullptr;
	CActor* ufo = CWormGrabber::Sender(hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_UFO, kGrab));
	return ufo && !CWormGrabber::IsBlocked(ufo) ? CWormStateBindHurt::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsCaughtByHercules(CStateMachine* machine)
{
	return GrabByFreeSender(Hero(machine), RQ_MESSAGE_TAG_BITER, kGrab);
}

CState* CWormStaticFunc::IsCaughtByUsbSnake(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (hero->m_pLinkActor)
		return nullptr;
	CActor* snake = CWormGrabber::Sender(hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_USB_SNAKE, kSnakeGrab));
	if (!snake)
		return nullptr;
	hero->m_pLinkActor = snake;
	return snake->m_pLinkActor ? nullptr : CWormStateBindHurt::GetSingletonPtr();
}

CState* CWormStaticFunc::IsCaughtBySquirrel(CStateMachine* machine)
{
	CActor* monster =
	    CWormGrabber::Sender(Hero(machine)->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_RED_MONSTER, -1));
	return monster && !CWormGrabber::IsBlocked(monster) ? CWormStateBindHurt::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsCaughtByGranny(CStateMachine* machine)
{
	return GrabByFreeSender(Hero(machine), RQ_MESSAGE_TAG_GRANNY_BUNDLE, kBundleGrab);
}

CState* CWormStaticFunc::IsBindHurt(CStateMachine* machine)
{
	for (auto check :
	     {IsCaughtByUfo, IsCaughtByHercules, IsCaughtByUsbSnake, IsCaughtBySquirrel, IsCaughtByGranny})
		if (CState* next = check(machine))
			return next;
	return nullptr;
}
