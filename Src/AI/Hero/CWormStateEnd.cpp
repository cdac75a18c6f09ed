/*
 * Plays out what happens to the hero when he is hurt, dies or leaves the level. The hurt state
 * does most of its work on entry, where the kind of attack and the attacker's type choose speed,
 * animation, damage and whether he is invincible afterwards. Its update then lets the push fade
 * and deals a peck's damage bit by bit, and its static checks pick the next state. Its exit undoes
 * the flags set on entry, some of which depend on the state that follows. Death only marks him
 * finished, and leaving runs two animations before hiding him.
 */
#include "AI/Hero/CWormStateEnd.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/LevelRules.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormHand.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Achievements/CAchievements.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <cmath>
#include <optional>

namespace
{
constexpr float kEjectSpeedX = 2000.f;
constexpr float kEjectSpeedY = -1500.f;
constexpr float kEjectResistenceRate = CWormStateHurt::kPushResistanceRate;
// These are compared with the attack type sent along with a hit, so they must match the numbers
// the attackers use. Types up to 2 have no name here and share the first branch of
// CWormStateHurt::Enter.
constexpr int kKindGroundHurtBox = 3;
constexpr int kKindDogBite = 4;
constexpr int kKindPeck = 5;
constexpr int kKindPushAway = 46;
constexpr int kKindCarried = 47;
constexpr int kAnimPeck = BaxAllAnim::a72;
constexpr int kAnimBite = BaxAllAnim::a73;
constexpr int kAnimCatScream = BaxAllAnim::a78;
constexpr int kAnimElectrocuted = BaxAllAnim::a11;
constexpr int kAnimBareHurt = BaxAllAnim::a81;

int Round(float x)
{
	// Adding a half before the cut rounds to nearest for values from zero up: 0.48 gives 0 and
	// 0.64 gives 1. Negative values would round wrongly.
	return static_cast<int>(x + 0.5f);
}
} // namespace

// ---- Hurt ------------------------------------------------------------------------

bool CWormStateHurt::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Hurt);
	return true;
}

void CWormStateHurt::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->m_bVulnerable = false;
	const AttackerInfo info = hero->GetAttackerInfo(0);
	// Cleared first, then raised only by the branches that want it. CWormStateHurt::Exit turns it
	// into invincible time.
	hero->m_bInvincibleAfterHurt = false;
	CActor* attacker = info.pAttacker;
	const int kind = info.nAttackType;
	const int hurtAnim = hero->IsBare() ? kAnimBareHurt : BaxAllAnim::hurt;
	int anim = hurtAnim;
	const unsigned tag = attacker ? attacker->GetType() : 0u;
	// Hosts of thrown objects learn that they hit; a pooled object has none.
	if (tag == RQ_MESSAGE_TAG_ATTACH_ACTOR)
		if (auto* thrown = dynamic_cast<CAttachActor*>(attacker); thrown && thrown->GetHost())
		{
			const unsigned host = thrown->GetHost()->GetType();
			if (host == RQ_MESSAGE_TAG_SNOWMAN || host == RQ_MESSAGE_TAG_OFFICEWORK)
			{
				RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_WORM, -1, 0, 0, hero};
				thrown->GetHost()->ReceiveMsg(msg);
			}
		}
	// Points away from the attacker: a hero at 100 hit from 140 gets -1 and is pushed left. With
	// equal positions or no attacker it is 1.
	const float side = attacker && hero->GetX() < attacker->GetX() ? -1.f : 1.f;
	bool screams = false;
	// The order of the branches matters. Low kinds are settled before anything looks at the
	// attacker, the null test guards all branches that use the pointer, and the push and carry
	// kinds win over the attacker's type.
	if (kind <= 2)
	{
		hero->GetV().X = 0.f;
		hero->m_bInvincibleAfterHurt = true;
	}
	else if (!attacker)
	{
		// Hurt by the ground itself: off his feet and off any slide.
		hero->m_bCanStand = false;
		hero->m_bOnSlideGround = false;
		// Unlike the other branches this one makes him vulnerable again at once and starts the
		// invincible time here, not on exit. A hit without damage gives no such time.
		hero->m_bVulnerable = true;
		if (info.nDamage > 0)
			hero->SetInvincible(hero->Tuning().invincibleTime);
	}
	else if (kind == kKindPushAway)
	{
		hero->GetV().X = 400.f * side;
		anim = BaxAllAnim::hurt;
	}
	else if (kind == kKindCarried)
	{
		// Y grows downward, so this lifts him by 10. He then takes the attacker's speed but always
		// away from it: an attacker moving at -300 sends a hero on its right off at +300.
		hero->SetPosition(hero->GetX(), hero->GetY() - 10.f);
		hero->GetV().X = std::abs(attacker->GetV().X) * side;
		anim = BaxAllAnim::hurt;
	}
	else if (tag == RQ_MESSAGE_TAG_RAVEN)
	{
		hero->GetV().X = 0.f;
		// Only a peck sets the pose, which switches damage and ending from the animation to the
		// peck clock. Any other hit by the raven leaves the animation alone, as -1 means no
		// change.
		hero->m_bHurtPose = kind == kKindPeck;
		anim = hero->m_bHurtPose ? kAnimPeck : -1;
	}
	else if (tag == RQ_MESSAGE_TAG_DOG)
	{
		hero->GetV().X = 0.f;
		anim = kind == kKindDogBite ? kAnimBite : -1;
	}
	else if (tag == RQ_MESSAGE_TAG_OFFICEWORK || tag == RQ_MESSAGE_TAG_GATE)
	{
		hero->GetV().X = 0.f;
		hero->m_bInvincibleAfterHurt = true;
		anim = BaxAllAnim::hurt;
	}
	else if (tag == RQ_MESSAGE_TAG_GARBAGE_TRUCK)
	{
		hero->SetPosition(hero->GetX(), hero->GetY() - 10.f);
		// The truck's facing decides here and not the positions: facing right, it throws him left
		// at 2000 and up at 1500.
		const float d = attacker->IsFace2Right() ? -1.f : 1.f;
		hero->SetV(d * kEjectSpeedX, kEjectSpeedY);
		// Must oppose the speed. An acceleration left over with the same sign would make the first
		// update take the push for finished and stop him.
		hero->GetA().X = kEjectResistenceRate * d * kEjectSpeedX;
		hero->m_bInvincibleAfterHurt = true;
		anim = BaxAllAnim::hurt;
	}
	else if (tag == RQ_MESSAGE_TAG_GRIM_TAB)
	{
		// The cat bites a hero it has caught in its throw or bounce.
		RQ_MESSAGE_PACK caught{RQ_MESSAGE_TAG_WORM, -1, 0, 0, hero};
		attacker->ReceiveMsg(caught);
		hero->SetV(0.f, 0.f);
		hero->m_bInvincibleAfterHurt = true;
		hero->PlayLevelSound(SoundId::SCREAM4X);
		screams = true;
		anim = kAnimCatScream;
	}
	else if (tag == RQ_MESSAGE_TAG_CENTIPEDE)
	{
		// Its lunge cuts him in two once; he screams instead of crying out.
		screams = true;
		anim = -1;
		// Both tests keep a second hit from restarting the cut. Once hidden, he can only leave
		// through the end of the cut in CheckChange2Wait, which leads to death.
		if (!hero->m_cut.IsRunning() && hero->m_bVisible)
		{
			const zov::core::rect<int> box = hero->GetActorColBox();
			const float height = static_cast<float>(box.LowerRightCorner.Y - box.UpperLeftCorner.Y);
			hero->m_cut.Start(hero->GetX(), hero->GetY() - 0.8f * height, hero->m_fPosZ);
			hero->m_bVisible = false;
			hero->PlayLevelSound(SoundId::SCREAM4X);
		}
	}
	else if (tag == RQ_MESSAGE_TAG_LONG_TONGUE)
	{
		// The lash throws him up and away from the tongue.
		const CWormTuning& cfg = hero->Tuning();
		hero->SetPosition(hero->GetX(), hero->GetY() - 10.f);
		const float d = attacker->GetX() > hero->GetX() ? -1.f : 1.f;
		hero->SetV(d * cfg.longTongueBounceSpeedX, -cfg.longTongueBounceSpeedY);
		hero->GetA().X = d * cfg.longTongueBounceSpeedX * cfg.longTongueBounceResistenceRate;
		hero->m_bInvincibleAfterHurt = true;
		anim = BaxAllAnim::hurt;
	}
	else if (tag == RQ_MESSAGE_TAG_PLANT)
	{
		// The direction comes from the sign of the tuning value, whichever side the plant is on.
		hero->GetV().X = hero->Tuning().plantAttackSpeed;
		anim = BaxAllAnim::hurt;
	}
	else if (tag == RQ_MESSAGE_TAG_VOLT)
	{
		// The shock breaks his grip. Other hits leave him hanging, and CheckChange2StillHang can
		// take him back to the hand.
		if (hero->m_bHanging)
			CWormHand::StopHand(hero);
		hero->m_bInvincibleAfterHurt = true;
		anim = hero->IsBare() ? kAnimBareHurt : kAnimElectrocuted;
	}
	else if (tag == RQ_MESSAGE_TAG_ORGAN_BOSS)
	{
		hero->m_bInvincibleAfterHurt = true;
		anim = BaxAllAnim::hurt;
	}
	else if (tag == RQ_MESSAGE_TAG_EGG_COCK)
	{
		hero->GetV().X = 400.f * side;
		hero->m_bInvincibleAfterHurt = true;
		anim = BaxAllAnim::hurt;
	}
	else
		hero->m_bInvincibleAfterHurt = true;

	// A peck only stores its damage, which Update hands out over time. Any other hit passes it on
	// at once, unless earlier damage is still pending, and clears the stored amount so that no
	// peck runs on.
	if (hero->m_bHurtPose)
		hero->m_nPeckDamage = info.nDamage;
	else
	{
		// The cat's and the centipede's victims scream instead of crying out.
		if (hero->m_nHurtPending == 0)
			hero->SetHurt(info.nDamage, screams ? nullptr : "randomHurtSnd");
		hero->m_nPeckDamage = 0;
	}
	if (anim >= 0)
		hero->SetAnimation(anim, hero->m_bHurtPose ? -1 : 1, true);
}

void CWormStateHurt::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// A peck played out: the next peck times anew.
	if (hero->m_bHurtPose && hero->DecidedBy() == CheckChange2Wait)
		hero->m_nPeckTime = 0;
	hero->m_bVulnerable = true;
	// Time already running, such as that given for a ground hit, is not started over.
	if (hero->m_bInvincibleAfterHurt && hero->m_fInvincibleTime <= 0.f)
		hero->SetInvincible(hero->Tuning().invincibleTime);
	hero->GetA().X = 0.f;
	// He keeps his hold only if the hang state comes next. Any other way out has to let go of the
	// hand first.
	if (hero->m_bHanging && hero->m_pNextState != CWormStateHang::GetSingletonPtr())
		CWormHand::StopHand(hero);
	// Cleared after the test above, which needs to know whether this was a peck.
	hero->m_bHurtPose = false;
}

void CWormStateHurt::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	zov::core::vector2df& v = hero->GetV();
	zov::core::vector2df& a = hero->GetA();
	// A hanging hero stays where his hand holds; a pulley carries him on.
	const bool hanging = hero->m_bHanging;
	if (hanging && CWormHand::IsOnPulley(hero))
		CWormHand::HandInPosition(hero, hero->m_pLinkActor->GetX(), hero->m_pLinkActor->GetY());
	else if (!hanging)
	{
		// The push dies out.
		if (v.X * a.X > 0.f)
			v.X = a.X = 0.f;
		else
			a.X = kEjectResistenceRate * v.X;
		v.X += a.X * hero->GetFrameMs() / 1000.f;
	}
	if (hero->m_nPeckDamage != 0)
	{
		// Kept per hero: a peck on one hero never flows into the other.
		const int t0 = hero->m_nPeckTime;
		const int t1 = t0 + static_cast<int>(hero->GetFrameMs());
		const float peckTime = hero->Tuning().ravenPeckTime;
		// Adds the difference of two rounded running totals, so fractions are never lost. A damage
		// of 10 over 1000 ms adds nothing in the first 16 ms, as 0.16 rounds to 0, but one point
		// between 48 and 64 ms, where 0.48 becomes 0.64. With no peck time set, the whole damage
		// falls on the first frame.
		if (peckTime > 0.f)
			hero->m_nHurtPending +=
			    Round(hero->m_nPeckDamage * t1 / peckTime) - Round(hero->m_nPeckDamage * t0 / peckTime);
		else if (t0 == 0)
			hero->m_nHurtPending += hero->m_nPeckDamage;
		hero->m_nPeckTime = t1;
	}
	// Comes after the peck, so a hanging hero takes damage too but isn't moved.
	if (hanging)
		return;
	// Standing with the push over, he stops.
	if (hero->IsCanStand() && v.Y >= 0.f && a.X == 0.f)
		v.X = 0.f;
	hero->Move();
}

// Lets just two kinds of attack through, for states that other hits should not interrupt. The
// attacker is checked before its info is read.
CState* CWormStateHurt::IsCrowOrBoxHurt(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	if (!hero->HasAttacker())
		return nullptr;
	const int kind = hero->GetAttackerInfo(0).nAttackType;
	return kind == kKindPeck || kind == kKindGroundHurtBox ? CWormStateHurt::GetSingletonPtr() : nullptr;
}

CState* CWormStateHurt::CheckChange2StillHang(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	return hero->m_bHanging && hero->HasEnded() && !hero->IsDead() ? CWormStateHang::GetSingletonPtr()
	                                                               : nullptr;
}

CState* CWormStateHurt::CheckChange2Fall(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Waits for the plain hurt animation to finish, then leaves the question of falling to the
	// shared check. The other hurt animations never pass here.
	if (hero->m_nAnim != BaxAllAnim::hurt || !hero->HasEnded())
		return nullptr;
	return CWormStaticFunc::IsFall(machine);
}

// Cuts the hurt short: a jump press counts while the animation is still running. With a line at
// 500, a hero at 450 is above it and may jump, one at 500 may not.
CState* CWormStateHurt::CheckChange2Jump(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	if (hero->m_nAnim != BaxAllAnim::hurt || !keys || !keys->WasKeyPressed(GAME_KEY_JUMP))
		return nullptr;
	// Only where the level's rules draw a line, above it; a NaN height fails the comparison.
	const IActorLevel* level = CActor::LevelOf(machine);
	const std::optional<float> line = level ? level->GetLevelRules().hurtJumpAboveY : std::nullopt;
	if (!line || !(hero->GetY() < *line))
		return nullptr;
	return CWormStateJump::GetSingletonPtr();
}

CState* CWormStateHurt::CheckChange2Wait(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	if (hero->m_bHurtPose)
	{
		// A peck ends by its clock alone: with a peck time of 1000 he stays at 992 and stands at
		// 1008.
		return static_cast<float>(hero->m_nPeckTime) < hero->Tuning().ravenPeckTime
		           ? nullptr
		           : CWormStateWait::GetSingletonPtr();
	}
	if (hero->m_bVisible && (hero->HasEnded() || hero->m_nAnim < 0))
		return CWormStateWait::GetSingletonPtr();
	// Cut in two, his life ends when the halves have fallen away.
	return !hero->m_bVisible && hero->m_cut.IsOver() ? CWormStateDead::GetSingletonPtr() : nullptr;
}

// ---- Dead ------------------------------------------------------------------------

bool CWormStateDead::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Dead);
	return true;
}

void CWormStateDead::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// The level deactivates a finished hero and rebirths him or resets.
	hero->m_bFinished = true;
	CAchievements::SetAchievementBaxDead(hero->m_nPlayerID);
}

// ---- Exit ------------------------------------------------------------------------

bool CWormStateExit::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Exit);
	return true;
}

void CWormStateExit::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Nothing may hit or block him while he leaves, and with speed and acceleration at zero he
	// stays in place for the animation. Exit turns both flags back on.
	hero->m_bVulnerable = hero->m_bCollisionEnabled = false;
	hero->SetV(0.f, 0.f);
	hero->SetA(0.f, 0.f);
	const RQ_MESSAGE_PACK* notice =
	    hero->GetMessages().GetMsg(0, static_cast<RQ_MESSAGE_TAG>(1), RQ_MESSAGE_KIND_EXIT_LEVEL);
	hero->SetAnimation(BaxAllAnim::leave, 1, true);
	// The notice may be missing, in which case he leaves without turning or cheering.
	if (notice && notice->nParam1 == 1)
	{
		hero->SetFace2(true);
		hero->PlayLevelSound(SoundId::YEEHAW1);
	}
}

void CWormStateExit::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->m_bVulnerable = hero->m_bCollisionEnabled = true;
}

// Acts only when an animation has ended: the end of the first starts the rocket sound and the
// flight, the end of the flight hides him. Since the animation changes in between, the sound is
// started once.
void CWormStateExit::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	if (!hero->HasEnded())
		return;
	if (hero->m_nAnim == BaxAllAnim::leave)
	{
		hero->PlayLevelSound(SoundId::ROCKET);
		hero->SetAnimation(BaxAllAnim::fly_off, 1, true);
	}
	else
		hero->m_bVisible = false;
}
