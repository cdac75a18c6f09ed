/*
 * Drops wheels on a timer and steers them while they roll. Activate builds the course from the
 * level's rules before the base class wakes the pieces. Update reads that course to choose between
 * dropping and clearing, caps the fall speed and hands each visible wheel to UpdateWheel, which
 * removes, throws or lifts it and picks its animation by speed. A lone hero close by both holds
 * the drop timer and makes CheckInActivate ask for sleep.
 */
#include "AI/Lab/CShitBall2.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/LevelRules.h"
#include "AI/Lab/CShitBallStates.h"
#include "generated/LvOrganOrganWheelAnim.h"

#include <cmath>
#include <cstdlib>

namespace
{
float WheelDistance(const CAttachActor& wheel, const zov::core::vector2df& p)
{
	return std::hypot(wheel.GetX() - p.X, wheel.GetY() - p.Y);
}

// Faster wheels turn by the quicker animations.
int WheelRollAnim(float speed)
{
	// The bounds are strict: a speed of exactly 500 gives roll, and exactly 50 gives creep.
	if (speed > 500.f)
		return LvOrganOrganWheelAnim::roll_fast;
	if (speed > 200.f)
		return LvOrganOrganWheelAnim::roll;
	if (speed > 50.f)
		return LvOrganOrganWheelAnim::roll_slow;
	return LvOrganOrganWheelAnim::creep;
}
} // namespace

CShitBall2::CShitBall2() : CShitBallSpawner({8, 0.1f, 3.f, 5.f, 3.f, 3.f}) {}

CState* CShitBall2::SpawnerState()
{
	return CShitBallScroll::GetSingletonPtr();
}

bool CShitBall2::IsHeroNear() const
{
	const IActorLevel* level = Level();
	if (!level || level->GetMainPlayerCount() != 1)
		return false;
	const CActor* hero = level->GetMainPlayerActor(0);
	// The offset is cut to a whole number first, so 48.9 counts as near and 49.0 does not.
	return hero && std::abs(static_cast<int>(hero->GetX() - m_fPosX)) < HERO_NEAR &&
	       std::abs(static_cast<int>(hero->GetY() - m_fPosY)) < HERO_NEAR;
}

bool CShitBall2::Course::IsQuiet(const zov::core::vector2df& c) const
{
	return c.X > quiet.UpperLeftCorner.X && c.X < quiet.LowerRightCorner.X && c.Y > quiet.UpperLeftCorner.Y &&
	       c.Y < quiet.LowerRightCorner.Y;
}

bool CShitBall2::IsQuiet(const zov::core::vector2df& c)
{
	return Course().IsQuiet(c);
}

CShitBall2::Course CShitBall2::CourseOf(const LevelRules& rules)
{
	const LevelRules::WheelCourse& w = rules.wheel;
	Course course;
	// Each value falls back on its own, so a level may give throwX alone and keep the default
	// height. The third and fourth ramps and caveFloorY keep their defaults.
	course.ramps[0].X = w.throwX.value_or(course.ramps[0].X);
	course.ramps[0].Y = w.throwY.value_or(course.ramps[0].Y);
	course.throwSpeed.X = w.throwVX.value_or(course.throwSpeed.X);
	course.throwSpeed.Y = w.throwVY.value_or(course.throwSpeed.Y);
	course.ramps[1].X = w.liftX.value_or(course.ramps[1].X);
	course.ramps[1].Y = w.liftY.value_or(course.ramps[1].Y);
	course.bottomY = w.vanishBelowY.value_or(course.bottomY);
	course.quiet.UpperLeftCorner.X = w.quietLeft.value_or(course.quiet.UpperLeftCorner.X);
	course.quiet.UpperLeftCorner.Y = w.quietTop.value_or(course.quiet.UpperLeftCorner.Y);
	course.quiet.LowerRightCorner.X = w.quietRight.value_or(course.quiet.LowerRightCorner.X);
	course.quiet.LowerRightCorner.Y = w.quietBottom.value_or(course.quiet.LowerRightCorner.Y);
	return course;
}

void CShitBall2::Activate()
{
	if (const IActorLevel* level = Level())
		m_course = CourseOf(level->GetLevelRules());
	CShitBallSpawner::Activate();
}

bool CShitBall2::CheckInActivate(const zov::core::rect<float>& view)
{
	return CShitBallSpawner::CheckInActivate(view) || (m_bActive && IsHeroNear());
}

void CShitBall2::Update(float ms)
{
	const bool quiet = m_course.IsQuiet(CameraRect().getCenter());
	// TickDrop stands second, so the timer does not advance while the hero is near and later goes
	// on from its old value.
	if (!IsHeroNear() && TickDrop(ms, DROP_PERIOD))
	{
		// Clearing also waits for the timer, so wheels already rolling may stay for about one
		// period after the camera enters the cave.
		if (!quiet)
			DropNext(0.f, DROP_GRAVITY);
		else
			for (CAttachActor* wheel : m_pieces)
				if (wheel)
					Hide(*wheel);
	}
	for (CAttachActor* wheel : m_pieces)
	{
		if (!wheel)
			continue;
		if (wheel->m_V.Y > MAX_FALL_SPEED)
			wheel->m_V.Y = MAX_FALL_SPEED;
		if (wheel->m_bVisible)
		{
			HurtHeroes(*wheel);
			UpdateWheel(*wheel);
		}
		wheel->Update(ms);
		// Its own update adds a frame of gravity: held again, so it is never
		// seen faster.
		if (wheel->m_V.Y > MAX_FALL_SPEED)
			wheel->m_V.Y = MAX_FALL_SPEED;
	}
	CLevelActor::Update(ms);
}

void CShitBall2::UpdateWheel(CAttachActor& wheel) const
{
	// With the default line of 5970, a wheel at Y 5871 is removed, while one at 5870 is exactly
	// 100 away and stays.
	if (wheel.GetY() > m_course.bottomY ||
	    std::abs(static_cast<int>(wheel.GetY() - m_course.caveFloorY)) < CAVE_FLOOR_REACH)
	{
		if (IActorLevel* level = wheel.Level())
			level->PlayEffect(CEffect::EFFECT_DIE, wheel.GetX(), wheel.GetY());
		Hide(wheel);
	}
	const float d1 = WheelDistance(wheel, m_course.ramps[0]);
	const float d2 = WheelDistance(wheel, m_course.ramps[1]);
	const bool atRamp = d1 < FLY_REACH || d2 < FLY_REACH ||
	                    WheelDistance(wheel, m_course.ramps[2]) < FLY_REACH ||
	                    WheelDistance(wheel, m_course.ramps[3]) < FLY_REACH;
	if (atRamp && wheel.WasHitFromAbove())
	{
		// Cleared so that the same hit does not work the ramp again in the next frame.
		wheel.SetHitFromAbove(false);
		// At the third and fourth points only this line and the next apply: the wheel keeps its
		// sideways speed, loses its vertical one and falls at 1000 instead of the 2000 it was
		// dropped with.
		wheel.m_A.set(0.f, THROW_GRAVITY);
		wheel.m_V.Y = 0.f;
		if (d1 < FLY_REACH)
		{
			wheel.m_V = m_course.throwSpeed;
			wheel.SetGroundResponse(false);
		}
		if (d2 < FLY_REACH)
			wheel.SetPosition(wheel.GetX(), wheel.GetY() - LIFT, 0.f);
	}
	// Undoes the switch-off made by the throw. Between 70 and 200 from the first point the wheel
	// keeps the setting it had, so it does not catch on the ground right after the throw.
	if (d1 >= REARM_DISTANCE)
		wheel.SetGroundResponse(true);
	const int anim = WheelRollAnim(wheel.m_V.getLength());
	// Set only on a change, as a restart in each frame would hold the wheel on its first picture.
	if (wheel.m_nAnim != anim)
		wheel.SetAnimation(anim, -1, true);
}
