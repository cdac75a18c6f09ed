/*
 * Drives the organ and the worms it bursts into, each through its own set of shared states. The
 * organ wakes, then alternates between waiting and lunging until a hit kills it; a worm falls,
 * crawls and leaps in turn until its hit points run out. The free functions are the links between
 * states and return the next state or null. Ground contact comes in through CheckCollision, which
 * leaves a flag for the landing check to read.
 */
#include "AI/Lab/CGreenOrganWormStates.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WormBase.h"
#include "AI/Lab/CGreenOrganWorm.h"
#include "Common/Math.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/Lv05GreenOrganAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
CGreenOrganWorm& Organ(CStateMachine* machine)
{
	return *ActorCast<CGreenOrganWorm>(machine);
}

CAttachActor& Worm(CStateMachine* machine)
{
	return *static_cast<CAttachActor*>(CActor::CastPointer(machine));
}

const CGreenOrganWormTuning* WormTuning(const CAttachActor& worm)
{
	// Null when the worm has no host or its host is another kind of actor, so callers must cope
	// without tuning.
	const auto* organ = dynamic_cast<const CGreenOrganWorm*>(worm.GetHost());
	return organ ? &organ->Tuning() : nullptr;
}

CActor* Nearest(const CActor* from)
{
	const IActorLevel* level = from->Level();
	return level ? level->GetNearestMainPlayer(from, IActorLevel::NEAR_X | IActorLevel::NEAR_Y) : nullptr;
}

CState* OrganToNormal(CStateMachine*)
{
	return CGreenOrganWormNormal::GetSingletonPtr();
}

CState* OrganToDead(CStateMachine* machine)
{
	return Organ(machine).CheckAttack();
}

CState* OrganToAttack(CStateMachine* machine)
{
	CGreenOrganWorm& organ = Organ(machine);
	return organ.GetTimer() >= organ.Tuning().waitTime ? CGreenOrganWormAttack::GetSingletonPtr() : nullptr;
}

CState* OrganLungeOver(CStateMachine* machine)
{
	return Organ(machine).HasEnded() ? CGreenOrganWormNormal::GetSingletonPtr() : nullptr;
}

// Landed (not rising) from its fall or its leap: it crawls at the nearest hero.
CState* WormToMove(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	const bool landing = worm.m_nAnim == Lv05GreenOrganAnim::fall || worm.m_nAnim == Lv05GreenOrganAnim::leap;
	// All three are needed: not rising, so the start of a leap does not count; ground contact
	// flagged by CheckCollision; and the fall or leap animation, so a worm crouching on the ground
	// is not sent back to crawling.
	if (!(worm.m_V.Y >= 0.f) || !worm.WasHitFromAbove() || !landing)
		return nullptr;
	worm.m_pLinkActor = Nearest(&worm);
	return CAttachWormMove::GetSingletonPtr();
}

CState* WormToJump(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	const CActor* target = worm.m_pLinkActor;
	return target && std::fabs(worm.GetX() - target->GetX()) < CGreenOrganWorm::WORM_LEAP_REACH
	           ? CAttachWormJump::GetSingletonPtr()
	           : nullptr;
}

CState* WormToDead(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	if (!worm.HasAttacker())
		return nullptr;
	worm.DecreaseHP(worm.GetAttackerInfo(0).nDamage);
	return worm.GetHP() < 1 ? CAttachWormDead::GetSingletonPtr() : nullptr;
}
} // namespace

// ---- The organ --------------------------------------------------------------

CGreenOrganWormInit::CGreenOrganWormInit()
{
	m_Checks = {OrganToNormal};
}

void CGreenOrganWormInit::Enter(CStateMachine* machine)
{
	CGreenOrganWorm& organ = Organ(machine);
	organ.m_V.set(0.f, 0.f);
	organ.SetFace2(false);
	organ.CleanAttackerInfo();
}

CGreenOrganWormNormal::CGreenOrganWormNormal()
{
	m_Checks = {OrganToDead, OrganToAttack};
}

void CGreenOrganWormNormal::Enter(CStateMachine* machine)
{
	CGreenOrganWorm& organ = Organ(machine);
	organ.SetAnimation(Lv05GreenOrganAnim::idle, -1, true);
	organ.m_fTimer = 0.f;
	organ.m_V.set(0.f, 0.f);
}

void CGreenOrganWormNormal::Update(CStateMachine* machine)
{
	CGreenOrganWorm& organ = Organ(machine);
	organ.m_fTimer += static_cast<float>(organ.GetFrameTime());
	// Just woken: it blinks (hidden for the first 100 ms) and is no target
	// until half its wait has passed.
	if (organ.m_nAutoAimingMask == 0)
	{
		// With a wait of 1000 it blinks until 500: at 250 the quotient is 2, even, so hidden; at
		// 350 it is 3, odd, so shown.
		if (organ.m_fTimer < 0.5f * organ.Tuning().waitTime)
			organ.m_bVisible = ((static_cast<int>(organ.m_fTimer) / 100) & 1) != 0;
		else
		{
			organ.m_nAutoAimingMask = 0xFFFFFFFFu;
			organ.m_bVisible = true;
		}
	}
	organ.TryToAttack();
	CActorState::Update(machine);
}

CGreenOrganWormAttack::CGreenOrganWormAttack()
{
	m_Checks = {OrganLungeOver, OrganToDead};
}

void CGreenOrganWormAttack::Enter(CStateMachine* machine)
{
	CGreenOrganWorm& organ = Organ(machine);
	organ.SetAnimation(Lv05GreenOrganAnim::lunge, 1, true);
	// With positive tuning speeds this is up and to the left, and a sign turns if the hero lies
	// the other way. Both axes get their full speed, so the lunge follows a fixed slant and not a
	// line aimed at him.
	float vx = -organ.Tuning().attackSpeedX, vy = -organ.Tuning().attackSpeedY;
	if (const CActor* target = Nearest(&organ))
	{
		if (organ.GetX() < target->GetX())
			vx = -vx;
		if (organ.GetY() < target->GetY())
			vy = -vy;
	}
	organ.SetFace2(vx > 0.f);
	organ.m_V.set(vx, vy);
	Sfx::Play(SoundId::FART4);
}

void CGreenOrganWormAttack::Update(CStateMachine* machine)
{
	Organ(machine).TryToAttack();
	CActorState::Update(machine);
}

void CGreenOrganWormDead::Enter(CStateMachine* machine)
{
	CGreenOrganWorm& organ = Organ(machine);
	organ.SetAnimation(Lv05GreenOrganAnim::die, 1, true);
	organ.m_V.set(0.f, 0.f);
	// Killed while it blinked: its dying is seen, and ends.
	organ.m_bVisible = true;
}

void CGreenOrganWormDead::Update(CStateMachine* machine)
{
	CGreenOrganWorm& organ = Organ(machine);
	// Visibility doubles as a guard: the burst hides the organ, and without this test the ended
	// animation would send the worms out again on later frames.
	if (organ.m_bVisible && organ.HasEnded())
	{
		if (organ.KilledByBody())
		{
			organ.Remove();
			if (IActorLevel* level = CActor::LevelOf(machine))
				level->PlayEffect(CEffect::EFFECT_DIE, organ.GetX(), organ.GetY());
		}
		else
		{
			organ.m_nAutoAimingMask = 0;
			organ.m_bVisible = false;
			// Tells CGreenOrganWorm::CheckInActivate that the organ has burst and can be removed
			// once its worms are gone.
			organ.m_bAnimating = false;
			organ.ActiveWorms();
		}
	}
	CActorState::Update(machine);
}

void CGreenOrganWormDead::Exit(CStateMachine* machine)
{
	Organ(machine).CleanAttackerInfo();
}

// ---- Its worms --------------------------------------------------------------

bool CAttachWormState::CheckCollision(CStateMachine* machine, b2Fixture* other, const b2ContactPoint* point)
{
	if (!other || !point || point->separation == 0.f ||
	    !(other->GetFilterData().categoryBits & GroundKind::Ground))
		return true;
	CAttachActor& worm = Worm(machine);
	// The normal pointing toward the worm.
	b2Vec2 n = point->normal;
	// Box2D's normal runs from shape1 to shape2, so it has to be turned when the ground is shape2.
	if (point->shape2 == other)
		n = -n;
	// Y grows downward, so a negative y in the normal means the ground is under the worm, whatever
	// the flag's name suggests.
	worm.SetHitFromAbove(n.y < 0.f);
	const float sep = point->separation;
	// Separation is negative in an overlap: with n = (0, -1) and -4, y drops by 4 and the worm is
	// lifted out. A normal less than 60 degrees from upright counts as floor and keeps the
	// sideways speed; walls, ceilings and steeper faces stop the worm dead.
	if (n.y >= -0.5f)
	{
		worm.SetPosition(worm.GetX() - n.x * sep, worm.GetY() - n.y * sep, 0.f);
		worm.m_V.set(0.f, 0.f);
	}
	else
	{
		worm.SetPosition(worm.GetX(), worm.GetY() - n.y * sep, 0.f);
		worm.m_V.Y = 0.f;
	}
	return true;
}

CAttachWormInit::CAttachWormInit()
{
	m_Checks = {WormToMove};
}

void CAttachWormInit::Enter(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	worm.SetAnimation(Lv05GreenOrganAnim::fall, -1, true);
	worm.m_A.set(0.f, CGreenOrganWorm::WORM_GRAVITY);
	worm.m_V.set(0.f, 0.f);
	// A speed of zero already passes as not rising, so a flag left from an earlier landing would
	// count as landed in mid-air.
	worm.SetHitFromAbove(false);
}

CAttachWormMove::CAttachWormMove()
{
	m_Checks = {WormToJump, WormToDead};
}

void CAttachWormMove::Enter(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	worm.SetAnimation(Lv05GreenOrganAnim::land, 1, true);
	const CActor* target = worm.m_pLinkActor;
	worm.SetFace2(target && worm.GetX() < target->GetX());
}

void CAttachWormMove::Update(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	if (worm.m_nAnim == Lv05GreenOrganAnim::land && worm.HasEnded())
	{
		worm.SetAnimation(Lv05GreenOrganAnim::crawl, -1, true);
		const CGreenOrganWormTuning* t = WormTuning(worm);
		// The heading was fixed on landing, so the crawl does not turn round if the hero passes
		// over.
		const float speed = t ? t->wormMoveSpeedX : 0.f;
		worm.m_V.set(worm.IsFace2Right() ? speed : -speed, 0.f);
	}
	worm.TryToAttack();
	CActorState::Update(machine);
	// The gravity set for the fall still acts during the crawl, so a worm leaving a ledge speeds
	// up; this caps it.
	worm.m_V.Y = std::min(worm.m_V.Y, CGreenOrganWorm::WORM_MAX_FALL);
}

CAttachWormJump::CAttachWormJump()
{
	m_Checks = {WormToMove, WormToDead};
}

void CAttachWormJump::Enter(CStateMachine* machine)
{
	Worm(machine).SetAnimation(Lv05GreenOrganAnim::crouch, 1, true);
}

void CAttachWormJump::Update(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	if (worm.m_nAnim == Lv05GreenOrganAnim::crouch && worm.HasEnded())
	{
		worm.SetAnimation(Lv05GreenOrganAnim::leap, 1, true);
		if (const CGreenOrganWormTuning* t = WormTuning(worm))
		{
			float vx = static_cast<float>(
			    Math::Rand(static_cast<int>(t->wormJumpSpeedXMin), static_cast<int>(t->wormJumpSpeedXMax)));
			if (!worm.IsFace2Right())
				vx = -vx;
			worm.m_V.set(vx, t->wormJumpSpeedY);
		}
		// Crawling left this flag set; if it stayed, the leap would end as soon as the worm
		// stopped rising, before it met any ground.
		worm.SetHitFromAbove(false);
	}
	worm.TryToAttack();
	CActorState::Update(machine);
}

CAttachWormDead::CAttachWormDead()
{
	m_Checks = {WormToDead};
}

void CAttachWormDead::Enter(CStateMachine* machine)
{
	Worm(machine).SetAnimation(Lv05GreenOrganAnim::worm_die, 1, true);
}

void CAttachWormDead::Update(CStateMachine* machine)
{
	CAttachActor& worm = Worm(machine);
	// The flag is a request: CGreenOrganWorm::CheckInActivate takes the worm out of play when it
	// next runs.
	if (worm.m_nAnim == Lv05GreenOrganAnim::worm_die && worm.HasEnded())
		worm.SetFlag(kWormDone);
	// A dying worm still hurts.
	worm.TryToAttack();
	CActorState::Update(machine);
}
