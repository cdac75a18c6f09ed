/*
 * Flies the rival through three states: a start at a third of the normal speed, a weaving flight,
 * and a shove that lasts until its animation ends. Both moving states work out the new speed, pass
 * it to AdvanceRival, change the angle and finish with CalculatePosAndScale, which needs the new
 * angle and distance. What must last between frames is kept on the rival, not in the states.
 */
#include "AI/Space/CSpaceGorVaneStates.h"
#include "core/zovMath.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/SpaceRace.h"
#include "Common/ShellGlobals.h"
#include "generated/Lv02SpaceGorvaneAnim.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kShoveStep = zov::core::PI / 64.f;

float FrameSeconds(CSpaceGorVane* rival)
{
	return static_cast<float>(rival->GetFrameTime()) / 1000.f;
}
} // namespace

// The speed step of the flight and the distance it covers.
void AdvanceRival(CSpaceGorVane* rival, float s, float s2, float a, float t)
{
	rival->m_fAccel = a;
	rival->m_fSpeed = s2;
	// The mean of old and new speed times the time: from -3000 to -4000 over 0.02 seconds gives
	// -70, before AddDistance applies the difficulty.
	rival->AddDistance((s + s2) * 0.5f * t);
}

CSpaceGorVaneStateFlyInit::CSpaceGorVaneStateFlyInit()
{
	m_Checks = {CheckChange2Normal};
}

void CSpaceGorVaneStateFlyInit::Enter(CStateMachine* machine)
{
	CSpaceGorVane* rival = ActorCast<CSpaceGorVane>(machine);
	const CSpaceGorVaneTuning& tuning = rival->RivalTuning();
	rival->m_fSpeed = tuning.normalSpeed / 3.f;
	rival->m_fAccel = tuning.normalAccelerate;
}

CState* CSpaceGorVaneStateFlyInit::CheckChange2Normal(CStateMachine*)
{
	// There is no condition, so the start state hands over at its first check.
	return CSpaceGorVaneStateFlyNormal::GetSingletonPtr();
}

CSpaceGorVaneStateFlyNormal::CSpaceGorVaneStateFlyNormal()
{
	m_Checks = {CheckChange2Collide};
}

void CSpaceGorVaneStateFlyNormal::Enter(CStateMachine* machine)
{
	CSpaceGorVane* rival = ActorCast<CSpaceGorVane>(machine);
	rival->StartAnimation();
	const float half = static_cast<float>(SCREEN_HEIGHT / 2);
	rival->SetPosition(half * std::cos(rival->m_fTubeAngle) + CFlyWorm::CameraX(CActor::LevelOf(machine)),
	                   half * std::sin(rival->m_fTubeAngle) + CFlyWorm::CameraY(CActor::LevelOf(machine)),
	                   0.f);
}

void CSpaceGorVaneStateFlyNormal::Update(CStateMachine* machine)
{
	CSpaceGorVane* rival = ActorCast<CSpaceGorVane>(machine);
	const float t = FrameSeconds(rival);
	const float s = rival->m_fSpeed;
	float a = rival->m_fAccel;
	float s2 = s + a * t;
	const CSpaceGorVaneTuning& tuning = rival->RivalTuning();
	const float max = tuning.maxSpeed;
	const float d = tuning.race.wormBallDecelerate;
	const float n = tuning.normalAccelerate;
	// The acceleration tells the phase: -d while a ball's boost fades, n while speeding up. The
	// equality tests can be exact because these values are assigned from the tuning, not computed.
	// With n at -1000, a speed of -5990 reaches -6010 after 0.02 seconds and is held at a top of
	// -6000.
	if (s2 <= max && a == -d)
		a = -d;
	else if (s2 >= max && a == -d)
		a = 0.f;
	else if (s2 <= max && a == n)
	{
		a = 0.f;
		s2 = max;
	}
	else
		a = n;
	AdvanceRival(rival, s, s2, a, t);
	// About 0.56 degrees a frame, whatever the frame time, so one sweep over the 210 degrees takes
	// some 373 frames.
	rival->m_fTubeAngle += rival->m_bAngleDecreasing ? -CSpaceGorVane::kWeave : CSpaceGorVane::kWeave;
	if (rival->m_fTubeAngle < CSpaceGorVane::kLowest)
	{
		rival->m_fTubeAngle = CSpaceGorVane::kLowest;
		rival->m_bAngleDecreasing = false;
	}
	else if (rival->m_fTubeAngle >= CSpaceGorVane::kHighest)
	{
		rival->m_fTubeAngle = CSpaceGorVane::kHighest;
		rival->m_bAngleDecreasing = true;
	}
	// Zero stands for not finished, so just the first crossing is timed. The distance falls
	// towards the finish, hence the <= test.
	if (rival->m_nFinishTime == 0 &&
	    rival->m_fDistance <= SpaceRace::Finish(CActor::LevelOf(machine), tuning.race))
		rival->m_nFinishTime = static_cast<unsigned>(static_cast<float>(SpaceRace::Now()));
	rival->FaceHero(SpaceRace::Hero(CActor::LevelOf(machine), 0));
	rival->CalculatePosAndScale();
}

CState* CSpaceGorVaneStateFlyNormal::CheckChange2Collide(CStateMachine* machine)
{
	CSpaceGorVane* rival = ActorCast<CSpaceGorVane>(machine);
	for (int i = 0; i < SpaceRace::HeroCount(CActor::LevelOf(machine)); ++i)
		if (rival->IsCollideWithHero(i))
			return CSpaceGorVaneStateFlyCollide::GetSingletonPtr();
	return nullptr;
}

CSpaceGorVaneStateFlyCollide::CSpaceGorVaneStateFlyCollide()
{
	m_Checks = {CheckChange2Normal};
}

void CSpaceGorVaneStateFlyCollide::Enter(CStateMachine* machine)
{
	CSpaceGorVane* rival = ActorCast<CSpaceGorVane>(machine);
	// The first hero it touches is the one it shoves.
	for (int i = 0; i < SpaceRace::HeroCount(CActor::LevelOf(machine)); ++i)
		if (rival->IsCollideWithHero(i))
		{
			rival->m_pLinkActor = SpaceRace::Hero(CActor::LevelOf(machine), i);
			break;
		}
	// Reads the link, so it must come after the search above.
	rival->ResetCollideState();
}

void CSpaceGorVaneStateFlyCollide::Update(CStateMachine* machine)
{
	CSpaceGorVane* rival = ActorCast<CSpaceGorVane>(machine);
	auto* hero = dynamic_cast<CFlyWorm*>(rival->m_pLinkActor);
	const float t = FrameSeconds(rival);
	const float s = rival->m_fSpeed;
	float s2 = s + rival->m_fAccel * t;
	const CSpaceGorVaneTuning& tuning = rival->RivalTuning();
	float a;
	// Holds when ResetCollideState gave the rival this very speed with no acceleration; the speed
	// then stays as it is.
	if (s2 == tuning.race.wormMaxSpeed)
		a = 0.f;
	else if (s2 <= tuning.maxSpeed)
	{
		a = 0.f;
		s2 = tuning.maxSpeed;
	}
	else
		a = tuning.normalAccelerate;
	AdvanceRival(rival, s, s2, a, t);
	if (hero)
		rival->SetFace2(rival->m_fTubeAngle >= hero->TubeAngle(), true);
	// The animation frame times the shove: the rival recoils up to frame 2, the hero is pushed up
	// to 3, frame 4 does neither, and from 5 a new touch may restart it. Against an invincible
	// hero the rival recoils throughout and the hero is not pushed.
	const int f = rival->m_nAFrame;
	if (rival->m_bHeroWasInvincible || f <= 2)
		rival->m_fTubeAngle =
		    std::clamp(rival->m_fTubeAngle + (rival->m_bAngleDecreasing ? -kShoveStep : kShoveStep),
		               CSpaceGorVane::kLowest, CSpaceGorVane::kHighest);
	if (!rival->m_bHeroWasInvincible && f <= 3)
	{
		if (hero)
		{
			hero->PushTo(rival->m_bPushDecreasing
			                 ? std::max(hero->TubeAngle() - kShoveStep, CSpaceGorVane::kLowest)
			                 : std::min(hero->TubeAngle() + kShoveStep, CSpaceGorVane::kHighest));
		}
	}
	else if (f > 4)
	{
		// Releases the hero held so far before the link can move to another.
		if (hero)
			hero->EndPush();
		for (int i = 0; i < SpaceRace::HeroCount(CActor::LevelOf(machine)); ++i)
			if (rival->IsCollideWithHero(i))
			{
				rival->m_pLinkActor = SpaceRace::Hero(CActor::LevelOf(machine), i);
				rival->ResetCollideState();
			}
	}
	rival->CalculatePosAndScale();
}

CState* CSpaceGorVaneStateFlyCollide::CheckChange2Normal(CStateMachine* machine)
{
	// The shove animation is started with a count of 1; a restart in Update begins it again and so
	// prolongs this state.
	return ActorCast<CSpaceGorVane>(machine)->HasEnded() ? CSpaceGorVaneStateFlyNormal::GetSingletonPtr()
	                                                     : nullptr;
}

void CSpaceGorVaneStateFlyCollide::Exit(CStateMachine* machine)
{
	// The shove over, the rival flies no faster than its own top speed.
	CSpaceGorVane* rival = ActorCast<CSpaceGorVane>(machine);
	if (rival->m_fSpeed > rival->RivalTuning().maxSpeed)
		rival->m_fSpeed = rival->RivalTuning().maxSpeed;
}
