/*
 * Steers a monster after one hero and, in the biting rounds, alternates between following and
 * snapping. Enter picks the target and clears the bite progress; Update then runs Follow until the
 * timer fills, and Bite until the animation ends. The state object holds just its speed and its
 * biting flag, so all progress lives in the mouth itself.
 */
#include "AI/Bungee/CWeirdMouthStates.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CWeirdMouth.h"
#include "generated/LvBungeeWaterMonsterAnim.h"
#include "generated/SoundIds.h"

#include <cstdlib>

using namespace BungeeShaft;
namespace MouthAnim = LvBungeeWaterMonsterAnim;

namespace
{
constexpr int kBiteWait = 700;
// After a bite the next waits a minute longer.
constexpr int kBiteRest = -60000;
constexpr int kSnapFirst = 3;
constexpr int kSnapLast = 5;
} // namespace

void CWeirdMouthRoundState::FaceTarget(CWeirdMouth* mouth) const
{
	const CActor* target = mouth->m_pTarget;
	// A NaN on either side counts as the target being to the left.
	const bool right = target && target->m_fPosX > mouth->m_fPosX;
	mouth->m_V.set(right ? m_speed : -m_speed, 0.f);
	mouth->SetFace2(!right);
}

void CWeirdMouthRoundState::Enter(CStateMachine* machine)
{
	CWeirdMouth* mouth = ActorCast<CWeirdMouth>(machine);
	mouth->m_pTarget = Hero(CActor::LevelOf(machine), 0);
	if (HeroCount(CActor::LevelOf(machine)) == 2)
		mouth->m_pTarget = Hero(CActor::LevelOf(machine), RandBelow(2));
	if (m_bites)
	{
		mouth->CheckHero();
		mouth->m_bBiteSounded = false;
		mouth->m_nBiteTime = 0;
	}
	mouth->m_nBitePhase = 0;
	FaceTarget(mouth);
	mouth->SetAnimation(MouthAnim::swim, -1, true);
}

void CWeirdMouthRoundState::Follow(CWeirdMouth* mouth) const
{
	// The cast drops the fraction, so the stop zone is anything under 20 units. Without it the
	// mouth would swing back and forth over the target.
	if (std::abs(static_cast<int>(mouth->m_fPosX - mouth->m_pTarget->m_fPosX)) <= 19)
		mouth->m_V.set(0.f, 0.f);
	else
		FaceTarget(mouth);
	mouth->m_V.Y = 0.f;
}

void CWeirdMouthRoundState::Bite(CWeirdMouth* mouth) const
{
	const int frame = mouth->m_nAFrame;
	if (frame >= kSnapFirst && frame <= kSnapLast)
	{
		// One frame can last several updates; the flag keeps the sound to one per bite, and frames
		// 4 and 5 clear it for the next.
		if (frame == kSnapFirst && !mouth->m_bBiteSounded)
		{
			mouth->playSound(SoundId::BONEBITE, true, false, false, 0);
			mouth->m_bBiteSounded = true;
		}
		else if (frame != kSnapFirst)
			mouth->m_bBiteSounded = false;
		auto* hero = dynamic_cast<CBungeeWorm*>(mouth->m_pTarget);
		// A hero already cut or out of the duel is not cut again.
		if (hero && !hero->IsHalfCut() && !IsRopeOver(hero->RopeMode()) &&
		    mouth->IsTwoActorsTouched(mouth, hero))
			hero->SetHalfCut();
	}
	if (mouth->HasEnded())
	{
		FaceTarget(mouth);
		mouth->SetAnimation(MouthAnim::swim, -1, true);
		mouth->m_nBitePhase = 0;
		// Counting from -60000 to past 700 gives over 60.7 seconds of following before the next
		// bite.
		mouth->m_nBiteTime = kBiteRest;
	}
}

void CWeirdMouthRoundState::Update(CStateMachine* machine)
{
	CWeirdMouth* mouth = ActorCast<CWeirdMouth>(machine);
	if (!mouth->m_pTarget)
		return;
	if (!m_bites)
		Follow(mouth);
	else if (mouth->m_nBitePhase == 0)
	{
		Follow(mouth);
		mouth->m_nBiteTime += static_cast<int>(mouth->FrameMs());
		if (mouth->m_nBiteTime > kBiteWait)
		{
			mouth->m_nBitePhase = 1;
			mouth->m_V.set(0.f, 0.f);
			mouth->SetAnimation(MouthAnim::bite, 1, true);
			// Turns without FaceTarget, which would also set the mouth moving again during the
			// bite.
			const CActor* target = mouth->m_pTarget;
			mouth->SetFace2(!(target->m_fPosX > mouth->m_fPosX));
		}
	}
	else
		Bite(mouth);
	CActorState::Update(machine);
}
