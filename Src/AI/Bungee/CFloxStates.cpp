/*
 * Runs the opponent through one round, a frame at a time. After the wait at the top, Update lets
 * the spin, the chase and the recoil set its speed, then StepRope moves the rope cycle on by
 * position and speed, and Restrict follows before the base update. The steps share the rope mode,
 * speed and acceleration kept in CFlox, while a state object holds just its round number. Y grows
 * downward, so a positive vertical speed is a fall.
 */
#include "AI/Bungee/CFloxStates.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/LevelRules.h"
#include "Common/ErrorLog.h"
#include "Game/CLevelTable.h"
#include "generated/LvBungeeSuspensionMonsterAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace BungeeShaft;
namespace FloxAnim = LvBungeeSuspensionMonsterAnim;

namespace
{
constexpr float kMiddleX = 1125.f;
constexpr float kFloxStretchTop = 2452.f;
constexpr float kFloxStretchBottom = 6898.f;
// Twice the braking distance: slowing at v * v / 4104 stops it after 2052 units whatever its
// speed. That ties the limits together: 6898 + 2052 = 8950 at the bottom and 2452 - 2052 = 400 at
// the top. Change one and the others must follow.
constexpr float kFloxBrakeLength = 4104.f;
constexpr float kFloxLowest = 8950.f;
constexpr float kFloxHighest = 400.f;
constexpr float kClimbAccel = -2400.f;
constexpr int kWaterTime = 1000;
constexpr int kRecoilTime = 500;
constexpr int kDropInterval = 70;

bool NearlyAt(float a, float b)
{
	// The cast drops the fraction, so a gap of 49.9 still counts as near and 50 does not.
	return std::abs(static_cast<int>(a - b)) <= 49;
}
} // namespace

void CFloxRoundState::Enter(CStateMachine* machine)
{
	CFlox* flox = ActorCast<CFlox>(machine);
	flox->m_pTarget = Hero(CActor::LevelOf(machine), 0);
	if (HeroCount(CActor::LevelOf(machine)) == 2 && CActor::LevelOf(machine)->IsMainPlayerGameOver(0))
		flox->m_pTarget = Hero(CActor::LevelOf(machine), 1);
	flox->m_nRopeMode = ROPE_DROP;
	flox->m_bSpinning = false;
	flox->m_V.set(0.f, 0.f);
	flox->SetPosition(kMiddleX, kFloxHighest, 0.f);
	// It waits at the top before its first drop, so the hero drops away from
	// it and no dash from the start reaches it.
	flox->m_nStartWait = flox->m_Tuning.startWait;
	flox->m_A.set(0.f, 0.f);
	flox->SetAnimation(FloxAnim::top, -1, true);
}

void CFloxRoundState::LoopFallOrRise(CFlox* flox)
{
	const int mode = flox->m_nRopeMode;
	// Relies on the drop, stretch and brake modes being consecutive values. The top counts as
	// falling because a drop comes next.
	const bool falling = (mode >= ROPE_DROP && mode <= ROPE_BRAKE) || mode == ROPE_TOP;
	flox->SetAnimation(falling ? FloxAnim::fall : FloxAnim::rise, -1, true);
}

zov::core::vector2df CFloxRoundState::RoundTarget(CFlox* flox) const
{
	if (!Later())
		return {kMiddleX,
		        flox->Level() ? static_cast<float>(flox->Level()->GetCameraPosY()) + 50.f : kFloxHighest};
	const CBungeeWorm* hero = flox->Target();
	if (!hero)
		return {flox->m_fPosX, flox->m_fPosY};
	const bool lower = flox->m_V.Y > 0.f && hero->CameraOffset() > 0.f;
	// It comes at his back, passing over him when it is before his face: a
	// hero who never turns to face it never dashes into it. Near the wall he
	// faces it hangs farther back, where the wall's throw does not carry him
	// past it.
	const CFloxTuning& tuning = flox->m_Tuning;
	const bool facingWall = hero->FacesRight() ? hero->m_fPosX > RIGHT_WALL - tuning.wallThrowReach
	                                           : hero->m_fPosX < LEFT_WALL + tuning.wallThrowReach;
	// Away from the walls, with the default 120 and a hero at x 1000 facing right, behind is -120
	// and the goal is x 880. An opponent at 1100 gives 100 * -120, below zero, so it is before his
	// face.
	const float back = tuning.comeBehind + (facingWall ? tuning.wallThrowReach : 0.f);
	const float behind = hero->FacesRight() ? -back : back;
	const bool inFront = (flox->m_fPosX - hero->m_fPosX) * behind < 0.f;
	if (inFront)
	{
		// First up out of his way, then across.
		const float over = hero->m_fPosY - tuning.passOver;
		// With the default 250 it climbs straight up until it is more than 125 above him, and just
		// then starts across.
		const bool up = flox->m_fPosY < over + tuning.passOver / 2.f;
		return {up ? hero->m_fPosX + behind : flox->m_fPosX, over};
	}
	return {std::clamp(hero->m_fPosX + behind, LEFT_WALL + tuning.comeBehind, RIGHT_WALL - tuning.comeBehind),
	        hero->m_fPosY + (lower ? 100.f : 0.f)};
}

void CFloxRoundState::ChaseRoundTarget(CFlox* flox) const
{
	if (!Later())
	{
		flox->StartChasing(kMiddleX, RoundTarget(flox).Y);
		return;
	}
	flox->m_vChaseTarget = RoundTarget(flox);
	flox->StartChasing(flox->m_vChaseTarget.X, flox->m_vChaseTarget.Y);
}

void CFloxRoundState::EndSpin(CFlox* flox) const
{
	flox->m_bSpinning = false;
	if (!Later())
		ChaseRoundTarget(flox);
	else if (const CActor* hero = flox->m_pTarget)
	{
		// Positive when the hero is lower down. A later round resumes the chase here just when he
		// is over 300 ahead in the direction of travel.
		const float above = hero->m_fPosY - flox->m_fPosY;
		if ((flox->m_V.Y > 0.f && above > 300.f) || (flox->m_V.Y < 0.f && above < -300.f))
			ChaseRoundTarget(flox);
	}
	LoopFallOrRise(flox);
	// StepRope leaves the top once an animation has ended, but a looping one has just been set, so
	// the mode is moved on here.
	if (flox->m_nRopeMode == ROPE_TOP)
		flox->m_nRopeMode = ROPE_DROP;
	if (Later() && flox->m_nRopeMode == ROPE_BOTTOM)
	{
		// The later rounds start the climb at once instead of waiting for the hero to rise.
		flox->m_nRopeMode = ROPE_CLIMB_START;
		flox->m_A.Y = kClimbAccel;
	}
}

void CFloxRoundState::Spin(CFlox* flox, const zov::core::vector2df& p, const zov::core::vector2df& v,
                           unsigned dt) const
{
	flox->m_nSpinStepTime += static_cast<int>(dt);
	flox->m_nDropTime += static_cast<int>(dt);
	if (flox->m_nDropTime > kDropInterval)
	{
		flox->m_nDropTime = 0;
		// Slots fill in order; with 100 in use the next drop takes slot 0 and the count restarts
		// at 1.
		const int slot = flox->m_nDropCount < CFlox::kDrops ? flox->m_nDropCount : 0;
		// Drops fly against the vertical motion, so they trail behind a falling or rising spinner.
		const float dy = v.Y > 0.f ? -40.f : v.Y < 0.f ? 40.f : static_cast<float>(RandBelow(20) - 10);
		flox->EmitDrop(slot, p.X, p.Y + v.Y * 0.1f, static_cast<float>(RandBelow(20) - 10), dy, 60000);
		flox->m_nDropCount = slot + 1;
	}
	bool over = false;
	if (flox->m_nSpinStepTime >= flox->m_nSpinStepLength)
	{
		flox->m_nSpinStepTime = 0;
		flox->m_nSpinStepLength = 300 + RandBelow(300);
		++flox->m_nSpinStep;
		// From a sideways standstill it always moves; otherwise chance decides between moving and
		// pausing.
		const float s = v.X == 0.f || RandBelow(2) == 1 ? flox->m_fSpinSpeed : 0.f;
		flox->m_V.set(s, v.Y);
		// Looks ahead to where the step would end. From x 1400 at speed 500 for 400 ms that is
		// 1600, past 1520, so it goes left instead. From 1000 it ends at 1200, so it goes right
		// and the stored speed flips for the next move.
		const float end = p.X + static_cast<float>(flox->m_nSpinStepLength) * s / 1000.f;
		if (end <= 500.f || end >= 1520.f)
			flox->m_V.X = -s;
		else
			flox->m_fSpinSpeed = -flox->m_fSpinSpeed;
		if (flox->m_nSpinStep == flox->m_nSpinSteps)
		{
			flox->m_V.X = 0.f;
			flox->m_nSpinStep = 0;
			flox->m_nSpinStepTime = -60000;
			over = true;
		}
	}
	if (over || flox->HasEnded())
		EndSpin(flox);
}

void CFloxRoundState::Chase(CFlox* flox) const
{
	// Update returns early without a target, so the pointer can be used unchecked here.
	const CActor* hero = flox->m_pTarget;
	// The later rounds follow his back as he moves and turns.
	if (Later())
		flox->m_vChaseTarget.X = RoundTarget(flox).X;
	const zov::core::vector2df target(Later() ? flox->m_vChaseTarget.X : kMiddleX, RoundTarget(flox).Y);
	if (NearlyAt(flox->m_fPosX, target.X))
	{
		// A positive product means both move the same way vertically. Only then does the chase
		// end, with his speed and acceleration copied so that the two travel together.
		if (NearlyAt(flox->m_fPosY, target.Y) && flox->m_V.Y * hero->m_V.Y > 0.f)
		{
			flox->m_bChasing = false;
			flox->m_V.set(0.f, hero->m_V.Y);
			flox->m_A.set(0.f, hero->m_A.Y);
			return;
		}
		flox->m_V.X = 0.f;
		if (Later())
			flox->m_A.X = 0.f;
	}
	else if (Later() && (flox->m_fPosX - target.X) * flox->m_V.X > 0.f)
		flox->m_V.X = flox->m_A.X = 0.f;
	if (NearlyAt(flox->m_fPosY, target.Y) && flox->m_V.Y * hero->m_V.Y >= 0.f)
	{
		flox->m_V.Y = hero->m_V.Y;
		if (const CBungeeWorm* worm = flox->Target(); worm && !Later())
			flox->m_V.Y += worm->IsDiving() ? -200.f : worm->IsClimbing() ? 200.f : 0.f;
	}
	// Past the goal it moves 300 slower than the hero, or 300 less upward when rising, so he
	// catches up: at his 3000 it falls at 2700.
	if (flox->m_V.Y > 0.f && flox->m_fPosY > target.Y)
		flox->m_V.Y = hero->m_V.Y - 300.f;
	else if (flox->m_V.Y < 0.f && flox->m_fPosY < target.Y)
		flox->m_V.Y = hero->m_V.Y + 300.f;
}

void CFloxRoundState::Recoil(CFlox* flox, unsigned dt) const
{
	flox->m_nBounceTime += static_cast<int>(dt);
	// A speed against the push means the braking has turned it round; stopping here keeps it from
	// sliding back toward where it was thrown from.
	if (std::abs(static_cast<int>(flox->m_V.X)) <= 49 || flox->m_V.X * flox->m_vPushDir.X < 0.f)
		flox->m_V.X = flox->m_A.X = 0.f;
	if (flox->m_nBounceTime <= kRecoilTime)
		return;
	flox->m_bWallBounce = flox->m_bKnocked = false;
	const bool over = IsRopeOver(flox->m_nRopeMode);
	if (m_round == 1)
		flox->m_V.X = flox->m_A.X = 0.f;
	if (!over)
	{
		const CActor* hero = flox->m_pTarget;
		// The middle round resumes the chase only when more than 300 off the goal's height; the
		// others always do.
		if (m_round != 1 || std::fabs(RoundTarget(flox).Y - flox->m_fPosY) > 300.f || !hero)
			ChaseRoundTarget(flox);
		LoopFallOrRise(flox);
	}
	if (flox->m_nRopeMode == ROPE_SNAPPED)
	{
		flox->SetAnimation(FloxAnim::falling, -1, true);
		flox->playSound(SoundId::SCREAMLOW, true, true, false, 0);
	}
	if (flox->m_nRopeMode == ROPE_TOP)
		flox->m_nRopeMode = ROPE_DROP;
	if (Later() && flox->m_nRopeMode == ROPE_BOTTOM)
	{
		flox->m_nRopeMode = ROPE_CLIMB_START;
		flox->m_A.Y = kClimbAccel;
	}
}

void CFloxRoundState::EndRound(CFlox* flox) const
{
	// StepRope calls this every frame once the water time is up, so the flag lets the round end
	// only once.
	if (flox->m_bFinished)
		return;
	flox->m_bFinished = true;
	IActorLevel* level = flox->Level();
	if (!level)
		return;
	if (m_round < 2)
	{
		level->EndRound();
		level->RequestRoundReset();
		return;
	}
	const std::wstring& after = level->GetLevelRules().afterDuel;
	int next = CLevelTable::GetLevelIdxByName(after.c_str());
	if (next < 0)
	{
		// A missing table entry must not leave the duel without an end.
		LogError("level table: no level \"%ls\" after the bungee duel; going on to the next level",
		         after.c_str());
		next = level->GetLevelId() + 1;
	}
	level->EndLevel(next, -1, true);
}

void CFloxRoundState::StepRope(CFlox* flox, unsigned dt) const
{
	// At most one mode change happens per call, and a mode's entry speeds are set by the step that
	// leads into it.
	const CActor* hero = flox->m_pTarget;
	const bool busy = flox->m_bWallBounce || flox->m_bSpinning;
	const float y = flox->m_fPosY;
	switch (flox->m_nRopeMode)
	{
	case ROPE_DROP:
		if (y > kFloxStretchTop)
		{
			flox->m_nRopeMode = ROPE_STRETCH;
			flox->m_A.Y = 0.f;
			if (Later() || std::fabs(RoundTarget(flox).Y - y) > 300.f)
				ChaseRoundTarget(flox);
		}
		break;
	case ROPE_STRETCH:
		if (y > kFloxStretchBottom)
		{
			flox->m_nRopeMode = ROPE_BRAKE;
			// At a speed of 3200 this is about -2495, which brings it to rest near the lowest
			// point.
			flox->m_A.Y = -flox->m_V.Y * flox->m_V.Y / kFloxBrakeLength;
			if (Later())
				ChaseRoundTarget(flox);
		}
		break;
	case ROPE_BRAKE:
		// Either test suffices: braking would otherwise turn it upward without the speed ever
		// being exactly zero.
		if (flox->m_V.Y < 50.f || y > kFloxLowest)
		{
			flox->m_nRopeMode = ROPE_BOTTOM;
			flox->m_V.Y = flox->m_A.Y = 0.f;
			// A spin or recoil keeps its own animation.
			if (!busy)
				flox->SetAnimation(FloxAnim::bottom, 1, true);
		}
		break;
	case ROPE_BOTTOM:
		if (hero->m_V.Y < 0.f)
		{
			flox->m_nRopeMode = ROPE_CLIMB_START;
			flox->m_V.Y = hero->m_V.Y + 1500.f;
			flox->m_A.Y = kClimbAccel;
		}
		else if (flox->HasEnded() && !flox->m_bWallBounce)
			flox->SetAnimation(FloxAnim::rise, -1, true);
		break;
	case ROPE_CLIMB_START:
		if (y < kFloxStretchBottom)
		{
			flox->m_nRopeMode = ROPE_CLIMB;
			flox->m_A.Y = 0.f;
			if (Later())
				ChaseRoundTarget(flox);
			else
				flox->m_V.Y = -3150.f;
		}
		break;
	case ROPE_CLIMB:
		if (y < kFloxStretchTop)
		{
			flox->m_nRopeMode = ROPE_CLIMB_BRAKE;
			// Positive, since it slows an upward, negative speed.
			flox->m_A.Y = flox->m_V.Y * flox->m_V.Y / kFloxBrakeLength;
			if (Later())
				ChaseRoundTarget(flox);
		}
		break;
	case ROPE_CLIMB_BRAKE:
		if (flox->m_V.Y > -50.f || y < kFloxHighest)
		{
			flox->m_nRopeMode = ROPE_TOP;
			flox->m_V.Y = 0.f;
			if (!busy)
				flox->SetAnimation(FloxAnim::top, 1, true);
		}
		break;
	case ROPE_TOP:
		flox->m_V.Y = hero->m_V.Y;
		if (flox->HasEnded() && hero->m_V.Y > 0.f)
		{
			flox->m_nRopeMode = ROPE_DROP;
			flox->m_A.Y = 2000.f;
			if (!flox->m_bWallBounce)
				flox->SetAnimation(FloxAnim::fall, -1, true);
			if (Later() && HeroCount(flox->Level()) == 2)
			{
				const CBungeeWorm* worm = flox->Target();
				// With two heroes it changes target at each new drop; CheckHero comes after the
				// swap so that it judges the new choice.
				flox->m_pTarget = Hero(flox->Level(), worm && worm->GetPlayerIndex() == 0 ? 1 : 0);
				flox->CheckHero();
			}
		}
		break;
	case ROPE_SNAPPED:
		if (y > OPPONENT_WATER)
		{
			flox->m_nRopeMode = ROPE_ENDED;
			flox->m_V.set(0.f, 0.f);
			flox->m_A.set(0.f, 0.f);
			flox->SetAnimation(FloxAnim::water, 1, true);
			flox->m_nWaterTime = 0;
			flox->playSound(SoundId::DRIP5, true, true, true, 0);
		}
		break;
	default:
		// Reached after the splash, which zeroed this counter; the round ends after more than a
		// second in the water.
		flox->m_nWaterTime += static_cast<int>(dt);
		if (flox->m_nWaterTime > kWaterTime)
			EndRound(flox);
		break;
	}
}

void CFloxRoundState::Update(CStateMachine* machine)
{
	CFlox* flox = ActorCast<CFlox>(machine);
	if (!flox->m_pTarget)
		return;
	// Copies from the start of the frame, so Spin works from values its own changes do not
	// disturb.
	const zov::core::vector2df p(flox->m_fPosX, flox->m_fPosY);
	const zov::core::vector2df v = flox->m_V;
	const unsigned dt = flox->FrameMs();
	if (flox->m_nStartWait > 0)
	{
		// Anything that moves it ends the wait.
		const bool waiting = flox->m_nRopeMode == ROPE_DROP && !flox->m_bWallBounce && !flox->m_bSpinning;
		flox->m_nStartWait = waiting ? flox->m_nStartWait - static_cast<int>(dt) : 0;
		// While waiting, the chase, rope and Restrict are all skipped.
		if (flox->m_nStartWait > 0)
			return CActorState::Update(machine);
		if (waiting)
		{
			flox->m_A.set(0.f, 2000.f);
			flox->SetAnimation(FloxAnim::fall, -1, true);
		}
	}
	if (flox->m_bSpinning)
		Spin(flox, p, v, dt);
	if (flox->m_bChasing && !flox->m_bWallBounce)
		Chase(flox);
	// Follows Chase, so a chase started by the recoil is first steered in the next frame.
	if (flox->m_bWallBounce)
		Recoil(flox, dt);
	StepRope(flox, dt);
	flox->Restrict();
	CActorState::Update(machine);
}
