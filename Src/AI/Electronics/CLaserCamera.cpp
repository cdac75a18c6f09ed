/*
 * Runs a camera whose beam is both a stretched sprite and a thin sensor strip, turned together by
 * TurnTo. The states drive the sweep and reset the beam to full length; contacts forwarded to
 * BeamContact then cut it at obstacles or hurt heroes. Heroes are measured against the previous
 * frame's beam end, so a hero and an obstacle may be reported in either order. Angles are kept in
 * degrees and times in milliseconds.
 */
#include "AI/Electronics/CLaserCamera.h"

#include "AI/Electronics/CLaserCameraStates.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/TurnSprite.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "Common/Math.h"
#include "Game/Physics/Box2DAdapter.h"
#include "core/quaternion.h"
#include "core/zovMath.h"
#include "generated/LvElectElectCamAnim.h"
#include "generated/LvElectLaserAnim.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The enemy attack row of the beam ("general").
constexpr int kBeamAttack = 2;

// A zero vector has no direction, so it yields straight down instead of dividing by zero.
zov::core::vector2df Unit(const zov::core::vector2df& v)
{
	const float length = v.getLength();
	return length > 0.f ? v / length : zov::core::vector2df(0.f, 1.f);
}
} // namespace

CLaserCamera::CLaserCamera()
{
	m_Type = RQ_MESSAGE_TAG_LASER_CAMERA;
	m_nAutoAimingMask = 0;
	m_beam = std::make_unique<AnimObject2D>();
	for (auto& flame : m_flames)
		flame = std::make_unique<AnimObject2D>();
	ResetLaserCamera();
	m_angle = m_minAngle;
	m_rising = m_orientation != ORIENT_FALLING;
	// BeamFar reads m_angle, so the angle has to be set first.
	m_beamEnd = BeamFar();
}

CLaserCamera::~CLaserCamera() = default;

bool CLaserCamera::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	const auto& w = record.words;
	m_idleTime = float(w[WORD_IDLE_TIME]);
	m_maxAngle = float(w[WORD_MAX_ANGLE]);
	m_minAngle = float(w[WORD_MIN_ANGLE]);
	m_scanTime = float(w[WORD_SCAN_TIME]);
	m_leftRange = w[WORD_LEFT_RANGE];
	m_rightRange = w[WORD_RIGHT_RANGE];
	m_intermittent = w[WORD_INTERMITTENT] > 0;
	m_orientation = w[WORD_ORIENTATION];
	// The falling pattern starts from the top angle, the others from the bottom. ResetCurAngle
	// applies it when the init state is entered.
	m_startAngle = m_orientation == ORIENT_FALLING ? m_maxAngle : m_minAngle;
	ResetLaserCamera();
	m_angle = m_minAngle;
	m_beamEnd = BeamFar();
	return true;
}

bool CLaserCamera::LoadRes()
{
	if (!CLevelActor::LoadRes() || !m_beam->Load(kBeamBank))
		return false;
	m_beam->SetAnimation(LvElectLaserAnim::beam, -1, true);
	for (auto& flame : m_flames)
	{
		if (!flame->Load(kBeamBank))
			return false;
		flame->SetAnimation(LvElectLaserAnim::flame_loaded, -1, true);
	}
	m_beam->m_fPosX = m_fPosX;
	m_beam->m_fPosY = m_fPosY;
	TurnTo(m_angle);
	return true;
}

bool CLaserCamera::Release()
{
	m_beam.reset();
	for (auto& flame : m_flames)
		flame.reset();
	return true;
}

void CLaserCamera::Activate()
{
	CLevelActor::Activate();
	ChangeState(CLaserCameraInit::GetSingletonPtr());
}

void CLaserCamera::Update(float ms)
{
	if (m_beam)
	{
		m_beam->m_fPosX = m_fPosX;
		m_beam->m_fPosY = m_fPosY;
		m_beam->Update(ms);
	}
	// Saved before the base update, because the firing state puts m_beamEnd back to full length on
	// each of its updates. BeamContact needs the cut end from the frame before.
	m_lastBeamEnd = m_beamEnd;
	for (auto& flame : m_flames)
		if (flame)
		{
			flame->m_fPosX = m_beamEnd.X;
			flame->m_fPosY = m_beamEnd.Y;
			flame->Update(ms);
		}
	CLevelActor::Update(ms);
}

void CLaserCamera::Draw()
{
	if (m_bActive && m_beam && m_beam->m_bVisible)
		m_beam->Draw();
	for (auto& flame : m_flames)
		if (m_bActive && flame && flame->m_bVisible)
			flame->Draw();
	CLevelActor::Draw();
}

void CLaserCamera::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState))
		state->CheckCollision(this, other, point);
}

void CLaserCamera::CreatePhysics(b2World* world)
{
	ActorSensorBody body(*this, world);
	if (!body)
		return;
	m_ShapeProperties.owner = this;
	m_ShapeProperties.dirMask = 0;
	// The strip itself carries no damage; BeamContact deals it through AddAttacker once it knows
	// the hero is not shielded.
	m_ShapeProperties.damage = 0;
	// A 2 px strip from the camera down; the body turns with the beam.
	m_pShape = body.Add({{-1.f, 0.f}, {1.f, 0.f}, {1.f, kBeamLength}, {-1.f, kBeamLength}},
	                    GroundMask::NotGround, &m_ShapeProperties);
	body.Finish();
}

bool CLaserCamera::IsInBorder(float x) const
{
	// Written as a negated comparison so that NaN fails too; neither NaN nor a huge value could be
	// converted to int.
	if (!(std::fabs(x) < 1e9f))
		return false;
	const int xi = static_cast<int>(x);
	const int cx = static_cast<int>(m_fPosX);
	// Both ends count. With the camera at 500 and ranges of -200 and 300, the band runs from 300
	// to 800, and a hero at 800.9 is still inside because the fraction is dropped.
	return cx + m_leftRange <= xi && xi <= cx + m_rightRange;
}

bool CLaserCamera::IsAnyHeroInBorder() const
{
	for (int i = 0; i < HeroCount(); ++i)
		if (const CWorm* hero = Hero(i); hero && IsInBorder(hero->GetX()))
			return true;
	return false;
}

// With no heroes, both this and IsAnyHeroInBorder are false, so the camera stays in the state it
// is in.
bool CLaserCamera::IsAnyHeroOutOfBorder() const
{
	for (int i = 0; i < HeroCount(); ++i)
		if (const CWorm* hero = Hero(i); hero && !IsInBorder(hero->GetX()))
			return true;
	return false;
}

void CLaserCamera::ResetLaserCamera()
{
	m_pauseLeft = m_idleTime;
	m_scanLeft = m_scanTime;
	// No sweep time: the sweep ends at once rather than dividing by zero.
	m_angularSpeed = m_scanTime > 0.f ? (m_maxAngle - m_minAngle) / m_scanTime : 0.f;
}

void CLaserCamera::ResetCurAngle()
{
	m_scanLeft = m_scanTime;
	TurnTo(m_startAngle);
}

// The one place that changes the angle while keeping the drawing in step: m_angle stays in degrees
// for the sweep, m_fAngle gets radians. The beam is a separate object and needs the same rotation
// and pivot set by hand.
void CLaserCamera::TurnTo(float degrees)
{
	m_angle = degrees;
	m_fAngle = degrees * zov::core::DEGTORAD;
	zov::core::quaternion q;
	q.fromAngleAxis(m_fAngle, {0.f, 0.f, 1.f});
	// Camera and beam turn about the lens, not the level's origin.
	TurnAboutItsPlace(*this, q);
	if (m_beam)
	{
		RenderFX& beam = m_beam->GetRenderFX();
		beam.SetRotate(q);
		beam.m_pivotX = m_fPosX;
		beam.m_pivotY = m_fPosY;
	}
}

// Stops exactly on the top angle: at 89.8 with a limit of 90, a step of 0.48 would overshoot, so
// the angle becomes 90 and the direction flips. The falling pattern jumps there in a single frame.
// The scan timer only matters when the speed is below 0.01, where the limit might otherwise never
// be passed.
bool CLaserCamera::IncreaseAngle()
{
	const float ms = FrameMs();
	float step = ms * m_angularSpeed;
	m_scanLeft -= ms;
	bool ended = false;
	if (m_angle + step > m_maxAngle || m_orientation == ORIENT_FALLING ||
	    (std::fabs(m_angularSpeed) < 0.01f && m_scanLeft < 0.f))
	{
		m_angle = m_maxAngle;
		m_rising = false;
		step = 0.f;
		ended = true;
	}
	TurnTo(m_angle + step);
	return ended;
}

// Mirrors IncreaseAngle at the bottom angle; here it is the rising pattern that snaps back in one
// frame.
bool CLaserCamera::DecreaseAngle()
{
	const float ms = FrameMs();
	float step = ms * m_angularSpeed;
	m_scanLeft -= ms;
	bool ended = false;
	if (m_angle - step < m_minAngle || m_orientation == ORIENT_RISING ||
	    (std::fabs(m_angularSpeed) < 0.01f && m_scanLeft < 0.f))
	{
		m_angle = m_minAngle;
		m_rising = true;
		step = 0.f;
		ended = true;
	}
	TurnTo(m_angle - step);
	return ended;
}

void CLaserCamera::SetLaserEnable(bool on)
{
	if (m_beam)
	{
		m_beam->m_bVisible = on;
		m_beam->m_bAnimating = on;
	}
	for (auto& flame : m_flames)
		if (flame)
		{
			flame->m_bVisible = on;
			flame->m_bAnimating = on;
		}
}

bool CLaserCamera::IsLaserOn() const
{
	return m_beam && m_beam->m_bVisible;
}

void CLaserCamera::StartFireEffect()
{
	for (auto& flame : m_flames)
		if (flame)
		{
			flame->SetAnimation(LvElectLaserAnim::flame, -1, true);
			flame->m_fPosX = m_beamEnd.X;
			flame->m_fPosY = m_beamEnd.Y;
			flame->m_bAnimating = true;
			flame->m_bVisible = true;
			const float total = flame->GetCurrentAnimationTotalTime();
			// A random starting point keeps the flames from flickering in step. Animations shorter
			// than 1 ms are skipped, as their length would truncate to a range of 0.
			if (total >= 1.f)
				flame->SetAnimationTime(float(Math::Rand(int(total))));
		}
}

void CLaserCamera::StopFireEffect()
{
	for (auto& flame : m_flames)
		if (flame)
		{
			flame->m_bAnimating = false;
			flame->m_bVisible = false;
		}
}

void CLaserCamera::HideFireEffect()
{
	for (auto& flame : m_flames)
		if (flame)
			flame->m_bVisible = false;
}

// Follows the beam's visibility, so a contact made while an intermittent beam is off shows no
// flames.
void CLaserCamera::ShowFireEffect()
{
	for (auto& flame : m_flames)
		if (flame)
			flame->m_bVisible = IsLaserOn();
}

void CLaserCamera::AdjustLaser()
{
	if (m_beam)
	{
		const int frame = m_beam->m_nFrameID >= 0 ? m_beam->m_nFrameID : 0;
		// Measured unstretched: the height read back carries the last stretch.
		m_beam->GetRenderFX().SetScale(1.f, 1.f);
		const int height = m_beam->GetFrameHeight(frame);
		const float length = (m_beamEnd - BeamStart()).getLength();
		// Stretches along the beam only: a frame 250 px high on a beam 500 px long is scaled by 2.
		// A frame without height keeps scale 1 rather than dividing by zero.
		m_beam->GetRenderFX().SetScale(1.f, height > 0 ? length / float(height) : 1.f);
	}
	for (auto& flame : m_flames)
		if (flame)
		{
			flame->m_fPosX = m_beamEnd.X;
			flame->m_fPosY = m_beamEnd.Y;
		}
}

zov::core::vector2df CLaserCamera::BeamFar() const
{
	const float a = m_angle * zov::core::DEGTORAD;
	// Angle 0 points straight down and 90 points left, matching the strip built in CreatePhysics
	// once it is turned.
	return BeamStart() + zov::core::vector2df(-std::sin(a), std::cos(a)) * kBeamLength;
}

void CLaserCamera::BeamContact(b2Fixture* other)
{
	if (!other)
		return;
	const zov::core::vector2df p1 = BeamStart(), p2 = BeamFar();
	b2RayCastInput input;
	input.p1.Set(p1.X, p1.Y);
	input.p2.Set(p2.X, p2.Y);
	input.maxFraction = 1.f;
	// Infinity stands for no hit. A shape can have several children, so the loop keeps the nearest
	// hit among them.
	float fraction = std::numeric_limits<float>::infinity();
	for (int child = 0; child < other->GetShape()->GetChildCount(); ++child)
		if (b2RayCastOutput out; other->RayCast(&out, input, child) && out.fraction < fraction)
			fraction = out.fraction;
	auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other));
	CActor* owner = CActor::OwnerOf(props);
	const bool roller = owner && owner->GetType() == RQ_MESSAGE_TAG_ROLLER;
	// Shapes with an owner are passed through unless they are a roller, which blocks, or a hero,
	// who is hurt without cutting the beam. Shapes without an owner block.
	if (owner && !roller)
	{
		auto* hero = dynamic_cast<CWorm*>(owner);
		if (!hero || owner->GetType() != RQ_MESSAGE_TAG_WORM)
			return;
		// A ray from inside the hero finds no edge: where his centre lies along the beam.
		if (!std::isfinite(fraction))
		{
			const zov::core::vector2df centre(hero->GetActorColBoxInWorld().getCenter().X,
			                                  hero->GetActorColBoxInWorld().getCenter().Y);
			const zov::core::vector2df d = p2 - p1;
			// Projects the centre onto the beam, so a centre 200 px along the 1000 px ray gives
			// 0.2. The clamp keeps it on the segment.
			fraction = std::clamp((centre - p1).dotProduct(d) / d.getLengthSQ(), 0.f, 1.f);
		}
		const zov::core::vector2df hit = p1 + (p2 - p1) * fraction;
		// A hero beyond last frame's obstacle is shielded, and a dark beam hurts nobody.
		if ((hit - p1).getLength() <= (m_lastBeamEnd - p1).getLength() && IsLaserOn())
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), kBeamAttack, hero), kBeamAttack);
		return;
	}
	if (!std::isfinite(fraction))
		return;
	zov::core::vector2df hit = p1 + (p2 - p1) * fraction;
	const float distance = (hit - p1).getLength();
	if (roller)
	{
		const zov::core::vector2df n = Unit(hit - p1);
		// Slides back along the beam until Y is exactly kRollerLift smaller. For a direction of
		// (-0.6, 0.8) that is 37.5 px, moving the end by (22.5, -30). A nearly level beam is left
		// alone, since the division would blow up.
		if (std::fabs(n.Y) > 1e-3f)
			hit -= n * (kRollerLift / n.Y);
	}
	// Only a nearer hit replaces the end, so after several contacts in a frame the closest
	// obstacle wins: 400 px beats 600 px in either order.
	if ((m_beamEnd - p1).getLength() > distance)
	{
		m_beamEnd = hit;
		AdjustLaser();
	}
	ShowFireEffect();
}
