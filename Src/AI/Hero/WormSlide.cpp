/*
 * Moves the hero on two kinds of sliding ground. On fast-slide ground, OnGroundFrame starts the
 * slide and each update spends the pull and direction stored on the hero, building up a speed
 * offset that lasts between frames. Ending the slide copies that offset and its limit into the
 * saved pair, which the take-off reads, so the slide has to end before the jump. Slide-down ground
 * keeps no offset; it works from his velocity, the stored slope and a slide timer.
 */
#include "AI/Hero/WormSlide.h"

#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/WormAir.h"
#include "AI/Hero/WormContact.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"

#include <algorithm>
#include <cmath>

namespace
{
// The fast slide's speed never grows past this either way.
constexpr float kFastSlideMaxOffset = 2000.f;
constexpr float kFastSlideNone = 0.01f;

float FastSlideDefaultLimit(const CWorm* hero)
{
	return hero->Tuning().slideFastDefaultSpeedOffsetLimit;
}
} // namespace

bool CWormSlide::IsStandingState(const CState* state)
{
	return state == CWormStateWait::GetSingletonPtr() || state == CWormStateRun::GetSingletonPtr() ||
	       state == CWormStateSquat::GetSingletonPtr() || state == CWormStateWhip::GetSingletonPtr() ||
	       state == CWormStateShoot::GetSingletonPtr();
}

bool CWormSlide::CanLoadFastSlideBuffer(const CWorm* hero)
{
	return std::fabs(hero->m_fSavedSpeedOffset) > kFastSlideNone;
}

void CWormSlide::JumpOnFastSlideGround(CWorm* hero)
{
	// A fall off the slope leaves here with the saved speed untouched and no flight adjustment
	// started.
	if (hero->IsFlagSet(CWorm::kFlagFalling))
		return;
	const float s = hero->m_fSavedSpeedOffset;
	const float g = hero->m_fFastSlideAccel;
	// He leaps when speed and pull agree, or when he has no speed but is pulled. A speed of 200
	// with a pull of -300 is kept; a speed of 0 with the same pull becomes a leap to the left.
	if (!(s * g <= 0.1f && (std::fabs(s) >= kFastSlideNone || std::fabs(g) <= kFastSlideNone)))
	{
		const CWormTuning& cfg = hero->Tuning();
		const float x = cfg.jumpSlideFastSpeedX;
		hero->m_fSavedSpeedOffset = g < 0.f ? -x : x;
		hero->m_fSavedSpeedOffsetLimit = cfg.jumpSlideFastOffsetLimit;
		hero->SetV(hero->m_fSavedSpeedOffset, cfg.jumpSlideFastSpeedY);
	}
	// The flight carries the kept speed.
	CWormAir::StartJumpSpeedLinearAdjust(hero, true);
}

void CWormSlide::StartFastSlide(CWorm* hero, bool keep)
{
	hero->m_fSpeedOffset = keep ? hero->m_fSavedSpeedOffset : 0.f;
	hero->m_fSpeedOffsetLimit = FastSlideDefaultLimit(hero);
	hero->m_bFastSlide = true;
}

void CWormSlide::EndFastSlide(CWorm* hero, bool save)
{
	// Saving comes before the early return, so it happens even with no slide under way. Plain
	// ground calls this on each standing frame: a slide ending at 500 saves 500, and the next such
	// call saves the cleared 0 over it.
	hero->m_fSavedSpeedOffset = hero->m_fSpeedOffset;
	hero->m_fSavedSpeedOffsetLimit = hero->m_fSpeedOffsetLimit;
	if (!hero->m_bFastSlide)
		return;
	hero->m_bFastSlide = false;
	hero->m_fSpeedOffset = 0.f;
	hero->m_fSpeedOffsetLimit = FastSlideDefaultLimit(hero);
	// The slide had put the slope's pull into the acceleration, so plain gravity is restored here.
	hero->SetA(0.f, hero->Tuning().g);
	if (save)
	{
		hero->m_fSavedSpeedOffset = hero->m_fSpeedOffset;
		hero->m_fSavedSpeedOffsetLimit = hero->m_fSpeedOffsetLimit;
	}
}

void CWormSlide::UpdateFastSlide(CWorm* hero, bool left, bool right, float t)
{
	const CWormTuning& cfg = hero->Tuning();
	float g = hero->m_fFastSlideAccel;
	const bool bare = hero->IsBare();
	const float run = cfg.Value(bare ? "WORM_BARE_SLIDE_FAST_RUN_A" : "WORM_SLIDE_FAST_RUN_A");
	// The steering speed cannot exceed the offset limit, which grows while the slide lasts.
	const float m = std::min(bare ? cfg.bareMoveSpeed : cfg.runSpeed, hero->m_fSpeedOffsetLimit);
	float& offset = hero->m_fSpeedOffset;
	// The steering speed goes into this frame's velocity only, not into the offset: with an offset
	// of 300 and m at 200, left gives 100 and right 500. What a held key changes lastingly is the
	// pull g.
	float speed = offset;
	// Steering along the slope pulls harder; against it, less.
	if (left)
	{
		speed = offset - m;
		if (std::fabs(g) > kFastSlideNone)
			g -= run;
		hero->SetFace2(false);
	}
	else if (right)
	{
		speed = offset + m;
		if (std::fabs(g) > kFastSlideNone)
			g += run;
		hero->SetFace2(true);
	}
	const zov::core::vector2df d = hero->m_vFastSlideDir;
	// A zero direction means there is no slope to follow this frame, so velocity, acceleration and
	// offset stay as they are.
	if (d.getLengthSQ() > 0.1f)
	{
		const float next = g * t + offset;
		hero->m_fSpeedOffsetLimit += t * cfg.slideFastOffsetLimitA;
		// A change of sign stops at zero for one frame instead of running through it. With an
		// offset of 10, a pull of -1000 and 0.016 s, next is -6 and the offset becomes 0; the
		// following frame the product is 0, so -16 is accepted.
		if (next * offset < 0.f)
		{
			offset = 0.f;
			hero->m_fSpeedOffsetLimit = FastSlideDefaultLimit(hero);
		}
		else
			offset = std::clamp(next, -kFastSlideMaxOffset, kFastSlideMaxOffset);
		// speed was taken before the offset changed, so this frame's pull reaches him through the
		// acceleration, not through the velocity.
		hero->SetV(speed * d.X, speed * d.Y);
		hero->SetA(g * d.X, g * d.Y + cfg.g);
	}
	hero->m_fFastSlideAccel = 0.f;
	hero->m_vFastSlideDir = {};
}

void CWormSlide::AddSlideTime(CWorm* hero, float ms)
{
	// The cap lies just above the pause so that a full timer passes the pause test. With a pause
	// of 300 it fills to 300.1, and 0.1 s of steering brings it back to 200.1.
	const float cap = hero->Tuning().slidePauseSlideTime + 0.1f;
	hero->m_fSlideTime = std::clamp(hero->m_fSlideTime + ms, 0.f, cap);
}

void CWormSlide::UpdateOnSlideGround(CWorm* hero, bool left, bool right, float t, bool setAnim)
{
	const CWormTuning& cfg = hero->Tuning();
	float vx = hero->GetV().X, vy = hero->GetV().Y;
	const zov::core::vector2df s = hero->m_vSlideSlope;
	// A Y of exactly 1 stands for no slope; otherwise the vector points down along the slope.
	const bool slope = s.Y != 1.f;
	const float acc = cfg.slideGroundRunAccelerate * t;
	const float runSpeed = cfg.runSpeed;
	const bool bothKinds = (hero->GetContactFlags() & (GroundKind::Slide | GroundKind::SlideDown)) ==
	                       (GroundKind::Slide | GroundKind::SlideDown);
	int anim = BaxAllAnim::run;
	if (left || right)
	{
		AddSlideTime(hero, -1000.f * t);
		// Climbing the slope the way he runs shows the slide pose.
		const bool up = left ? (vy < 0.f && vx > 0.f) || (vy > 0.f && vx < 0.f)
		                     : (vy < 0.f && vx < 0.f) || (vy > 0.f && vx > 0.f);
		anim = bothKinds && up ? BaxAllAnim::slide_down : BaxAllAnim::run;
		hero->SetFace2(right);
		const float side = right ? 1.f : -1.f;
		if (slope && s.X * side > 0.f)
		{
			// Down the slope: along it at the run speed.
			vx = side * runSpeed;
			// The branch condition rules out a zero s.X. A slope of (0.8, 0.6) at a run speed of
			// 200 to the right gives vy = 0.6 * 200 / 0.8 = 150.
			vy = s.Y * vx / s.X;
		}
		else if (slope)
		{
			// Up it: a slide the other way is braked first.
			if (vx * side >= 0.f)
				vx = side * runSpeed;
			else
			{
				// With acc at 30, a vx of -100 against a right key becomes -70; from -20 it would
				// reach 10, and having changed sign it goes straight to the run speed.
				vx += side * acc;
				if (vx * side > 0.f)
					vx = side * runSpeed;
			}
			vy = 0.f;
		}
		else if (vx * side < runSpeed)
			vx = side * std::min(vx * side + acc, runSpeed);
	}
	else
	{
		AddSlideTime(hero, 1000.f * t);
		if (hero->IsContactKind(GroundKind::Slide))
		{
			// The product's sign gives the downhill side whichever way he moves: (50, 30) and
			// (-50, -30) both turn him right.
			if (vx * vy != 0.f)
				hero->SetFace2(vx * vy > 0.f);
			anim = BaxAllAnim::slide_down;
		}
		else
			anim = BaxAllAnim::wait;
		if (vy < 0.f)
			vx = vy = 0.f;
		// He is held only while the timer is short and his fall is slow. Once either fails the
		// timer is filled, so the hold does not return on the next frame.
		const float pause = cfg.slidePauseSlideTime;
		// Standing still a while before he starts to slide.
		if (hero->m_fSlideTime < pause && vy < cfg.slidePauseMaxSpeedY)
			vx = vy = 0.f;
		else
			AddSlideTime(hero, pause);
	}
	hero->SetV(vx, vy);
	if (setAnim)
		hero->SetAnimation(anim, -1, false);
}

void CWormSlide::StepOnSlideGround(CWorm* hero, bool left, bool right)
{
	const KeySnapshot* keys = hero->Keys();
	if (keys && keys->WasKeyReleased(GAME_KEY_LEFT | GAME_KEY_RIGHT))
		hero->GetV().X = 0.f;
	UpdateOnSlideGround(hero, left, right, hero->GetFrameMs() / 1000.f, true);
}

void CWormSlide::OnGroundFrame(CWorm* hero, bool left, bool right)
{
	// When neither kind of ground is touched, a slide under way simply goes on.
	if (hero->IsContactKind(GroundKind::SlideDownFast))
	{
		if (!hero->m_bFastSlide)
			StartFastSlide(hero, false);
		UpdateFastSlide(hero, left, right, hero->GetFrameMs() / 1000.f);
	}
	else if (hero->IsContactKind(GroundMask::Standable))
		EndFastSlide(hero, false);
}

void CWormSlide::OnGroundExit(CWorm* hero)
{
	// Passing from one standing state to another keeps the slide, unless he hangs; m_pNextState
	// must already be set when this runs.
	if (!IsStandingState(hero->m_pNextState) || hero->m_bHanging)
		EndFastSlide(hero, false);
}

void CWormSlide::Move(CWorm* hero)
{
	if (hero->m_bFastSlide)
		hero->UpdatePosition(hero->GetFrameMs());
	else
		hero->Move();
}
