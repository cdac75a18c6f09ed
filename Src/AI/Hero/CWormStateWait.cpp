/*
 * Keeps the hero standing, plays his waiting animations and lets him slide where the ground calls
 * for it. Enter picks the landing or waiting pose and may put his suit back on, Update settles
 * speed and animation before CWormSlide::Move carries him, and Exit leaves the ground handling to
 * CWormSlide. In this state m_fShootTime is the countdown to the next idle extra.
 */
#include "AI/Hero/CWormStateWait.h"

#include "AI/Common/CArmor.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateSlide.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormContact.h"
#include "AI/Hero/WormSlide.h"
#include "Common/Math.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

#include <array>

namespace
{
// What he does now and then while standing still in the suit.
constexpr std::array<int, 5> kWaitIdleExtras = {BaxAllAnim::idle_shrug, BaxAllAnim::look_around,
                                                BaxAllAnim::stretch, BaxAllAnim::tap_foot, BaxAllAnim::wave};

// A random delay in milliseconds between the two tuning bounds, whose fractions the casts drop;
// AnimateWaiting counts it down by the frame time.
float NextIdleDelay(const CWorm* hero)
{
	const CWormTuning& cfg = hero->Tuning();
	return static_cast<float>(
	    Math::Rand(static_cast<int>(cfg.startIdleAnimMinTime), static_cast<int>(cfg.startIdleAnimMaxTime)));
}
} // namespace

void CWormStateWait::AnimateWaiting(CWorm* hero)
{
	if (hero->IsBare())
	{
		// The bare landing plays to its end before another bare pose may replace it.
		if (hero->m_nAnim == BaxAllAnim::bare_land && !hero->HasEnded())
			return;
		const float vx = hero->GetV().X, ax = hero->GetA().X;
		// Speed and acceleration must point the same way, both beyond 0.1, before he leans: with
		// vx 300 and ax -50 he is braking and gets bare_wait.
		if (hero->m_bFastSlide && vx < -0.1f && ax < -0.1f)
		{
			hero->SetAnimation(BaxAllAnim::bare_fast_slide, -1, false);
			hero->SetFace2(false);
		}
		else if (hero->m_bFastSlide && vx > 0.1f && ax > 0.1f)
		{
			hero->SetAnimation(BaxAllAnim::bare_fast_slide, -1, false);
			hero->SetFace2(true);
		}
		else
			hero->SetAnimation(BaxAllAnim::bare_wait, -1, false);
		return;
	}
	// The landing and the extras play once, so their end brings the loop back here; slide_down is
	// cut at once.
	if (hero->HasEnded() || hero->m_nAnim == BaxAllAnim::slide_down)
		hero->SetAnimation(BaxAllAnim::wait, -1, false);
	if (hero->m_bFastSlide)
		return;
	hero->m_fShootTime -= hero->GetFrameMs();
	// The countdown also runs during a landing or an extra, but a due extra waits until the loop
	// shows again. On a fast slide it stands still.
	if (hero->m_nAnim == BaxAllAnim::wait && hero->m_fShootTime <= 0.f)
	{
		hero->SetAnimation(kWaitIdleExtras[static_cast<std::size_t>(Math::Rand(0, 4))], 1, true);
		hero->m_fShootTime = NextIdleDelay(hero);
	}
}

bool CWormStateWait::Init()
{
	m_Checks = CWormStateTable::Checks(CWormStateTable::Wait);
	return true;
}

void CWormStateWait::Enter(CStateMachine* machine)
{
	auto* hero = ActorCast<CWorm>(machine);
	// Landed (the jump's own exit has puffed already).
	const TransitionCheck by = hero->DecidedBy();
	if ((by == CWormStaticFunc::IsLand || by == CWormStateSlide::IsFallWaitWhenSlide) &&
	    hero->m_pPreviousState != CWormStateJump::GetSingletonPtr())
		CWormStaticFunc::LandingSmoke(hero);
	const bool fromTheAir = CWormStaticFunc::IsNormalStateInTheAir(hero->m_pPreviousState);
	if (!hero->IsBare() && fromTheAir)
		hero->Land();
	// Landing on fast-slide ground carries the jump's speed into the slide.
	if (fromTheAir && hero->IsContactKind(GroundKind::SlideDownFast))
		CWormSlide::StartFastSlide(hero, true);
	// He stands still (a tyre under him throws him up again at its next
	// touch); slide-down ground keeps his speed (he pauses there by himself).
	if (!hero->IsContactKind(GroundKind::SlideDown))
	{
		if (fromTheAir)
			hero->SetAnimation(hero->IsBare() ? BaxAllAnim::bare_land : BaxAllAnim::land, 1, true);
		else
			hero->SetAnimation(hero->IsBare() ? BaxAllAnim::bare_wait : BaxAllAnim::wait, -1, true);
		hero->SetV(0.f, 0.f);
	}
	// Landing from a jump on a suit that told him of itself: he wears it again.
	if (hero->IsBare() && hero->m_pPreviousState == CWormStateJump::GetSingletonPtr())
		if (CArmor* suit = CArmor::Notified(hero->GetMessages()); suit && suit->PutOnArmor())
		{
			// Has to follow the landing pose above, which it replaces. If PutOnArmor refuses, he
			// stays bare where he landed.
			hero->SetAnimation(BaxAllAnim::wait, -1, true);
			hero->SetBareState(false);
			hero->SetPosition(suit->GetX(), suit->GetY());
			hero->playSound(SoundId::DRIP1, true, false, false, 0);
		}
	hero->m_fShootTime = NextIdleDelay(hero);
}

void CWormStateWait::Exit(CStateMachine* machine)
{
	CWormSlide::OnGroundExit(ActorCast<CWorm>(machine));
}

void CWormStateWait::Update(CStateMachine* machine)
{
	auto* hero = ActorCast<CWorm>(machine);
	CWormSlide::OnGroundFrame(hero, false, false);
	if (hero->m_bOnSlideGround)
		CWormSlide::StepOnSlideGround(hero, false, false);
	else
	{
		// Clears sideways speed picked up since Enter before Move can use it; a fast slide keeps
		// its own.
		if (!hero->m_bFastSlide)
			hero->GetV().X = 0.f;
		AnimateWaiting(hero);
	}
	if (hero->IsCanAttackByBody())
		hero->AttackByBody();
	CWormSlide::Move(hero);
}
