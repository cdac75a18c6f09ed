/*
 * Moves the hero over slide ground, down by gravity or up against it while up is held. Contacts
 * measure the face into m_fSlopeTan and m_fSlopeSteep, Update turns them into a speed and a cap,
 * then clears them for the next measurement. m_fShootTime serves here as the countdown of a
 * knock-down, set by TakeStuffHit and run off in Update. The static checks decide when he comes
 * onto the slide and which state follows it.
 */
#include "AI/Hero/CWormStateSlide.h"

#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"

#include <algorithm>
#include <cmath>

namespace
{
// The conveyor belt's falling stuff.
constexpr int kConveyStuffAttack = 14;

// No snapshot reads as no key held, so he goes on sliding without input.
bool Held(const KeySnapshot* keys, int key)
{
	return keys && keys->IsKeyDown(key);
}

} // namespace

void CWormStateSlide::TakeStuffHit(CWorm* hero, const CWormTuning& cfg, bool bounce)
{
	if (!hero->HasAttacker())
		return;
	const AttackerInfo& hit = hero->GetAttackerInfo(0);
	if (hit.nAttackType != kConveyStuffAttack || !hit.pAttacker)
		return;
	if (bounce)
	{
		const zov::core::rect<int> me = hero->GetActorColBoxInWorld();
		const zov::core::rect<int> it = hit.pAttacker->GetActorColBoxInWorld();
		const auto a = me.getCenter();
		const auto b = it.getCenter();
		// Y grows downward, so a.Y < b.Y means he is above. The sideways limit is half the other's
		// width: for 50 the centres must be less than 25 apart.
		if (a.Y < b.Y && std::abs(a.X - b.X) < it.getWidth() / 2)
			hero->SetV(0.f, cfg.slideUpMaxSpeed);
	}
	// The push works on an invincible hero too; only the damage below waits for the invincibility
	// to run out.
	if (hero->GetY() > hit.pAttacker->GetY())
		hero->m_fShootTime = cfg.slideHitDownTime;
	if (hero->m_fInvincibleTime <= 0.f)
	{
		hero->SetHurt(hit.nDamage, "randomHurtSnd");
		hero->SetInvincible(cfg.invincibleTime);
	}
}

bool CWormStateSlide::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Slide);
	return true;
}

void CWormStateSlide::Enter(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	hero->m_fSlopeTan = hero->m_fSlopeSteep = 0.f;
	hero->m_fShootTime = 0.f;
}

void CWormStateSlide::Exit(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	// Climbing replaces the acceleration with slideUpA, so gravity has to be put back for the next
	// state.
	hero->SetA(0.f, hero->Tuning().g);
}

void CWormStateSlide::Update(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const CWormTuning& cfg = hero->Tuning();
	const KeySnapshot* keys = hero->Keys();
	const float dt = hero->GetFrameMs();
	const float upMax = cfg.slideUpMaxSpeed;
	float cap = upMax;
	float vx = 0.f, ay = cfg.g;
	const bool climbing = Held(keys, GAME_KEY_UP) && hero->IsContactKind(GroundKind::Slide);
	if (climbing)
	{
		// A nearly flat face gives no upward speed.
		hero->SetAnimation(BaxAllAnim::slide_climb, -1, false);
		// A steepness of 0 leaves the full upMax, -0.25 leaves three quarters of it and -1
		// nothing.
		cap = upMax * (hero->m_fSlopeSteep + 1.f);
		ay = cfg.slideUpA;
		vx = hero->m_fSlopeTan * -upMax;
	}
	else
		hero->SetAnimation(BaxAllAnim::slide_down, -1, false);
	TakeStuffHit(hero, cfg, !climbing);
	// Read only after TakeStuffHit, which may just have set the bounce speed.
	float vy = hero->GetV().Y;
	if (hero->m_fShootTime > 0.01f)
	{
		hero->m_fShootTime -= dt;
		// While the countdown runs he falls at slideHitDownSpeed or faster, and the side keys are
		// not looked at.
		vy = std::max(vy, cfg.slideHitDownSpeed);
	}
	else if (Held(keys, GAME_KEY_LEFT))
	{
		hero->SetFace2(false);
		// The faster of slope and steering wins: with a slideXSpeed of 150, a vx of 100 becomes
		// -150, while -300 stays.
		vx = std::min(vx, -cfg.slideXSpeed);
	}
	else if (Held(keys, GAME_KEY_RIGHT))
	{
		hero->SetFace2(true);
		vx = std::max(vx, cfg.slideXSpeed);
	}
	hero->SetV(vx, vy);
	hero->SetA(0.f, ay);
	// The next contacts measure the face again.
	hero->m_fSlopeTan = hero->m_fSlopeSteep = 0.f;
	hero->Move(ay, cap);
}

CState* CWormStateSlide::IsCanSlide(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	if (!hero->IsContactKind(GroundKind::Slide))
		return nullptr;
	// A hero rising past a face he cannot stand on is left alone, so a jump is not caught on its
	// way up.
	return hero->IsContactCanStand() || hero->GetV().Y >= 0.f ? GetSingletonPtr() : nullptr;
}

CState* CWormStateSlide::IsFall(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	if (hero->IsContactKind(GroundKind::Slide))
		return nullptr;
	// The cast gives both branches one pointer type, which the conditional operator needs.
	return hero->IsStandFlagSet() ? static_cast<CState*>(CWormStateWait::GetSingletonPtr())
	                              : CWormStateJump::GetSingletonPtr();
}

CState* CWormStateSlide::IsShoot(CStateMachine* machine)
{
	return ActorCast<CWorm>(machine)->IsCanStand() ? CWormStaticFunc::IsShoot(machine) : nullptr;
}

CState* CWormStateSlide::IsFallWaitWhenSlide(CStateMachine* machine)
{
	CWorm* hero = ActorCast<CWorm>(machine);
	const KeySnapshot* keys = hero->Keys();
	if (hero->IsContactKind(GroundKind::Slide) || (keys && keys->IsAnyKeyDown()))
		return nullptr;
	return CWormStaticFunc::IsLand(machine);
}
