/*
 * Keeps the cat's ledge still until Drop gives it a downward acceleration, then ends the fall when
 * the ground pushes it upwards. The landing is remembered in m_landed, which from then on also
 * holds off the base class's reset.
 */
#include "AI/Lava/CGrimtabPlatform.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "Game/Physics/Box2DAdapter.h"
#include "generated/Lv03GrimTabAnim.h"

namespace
{
// Equal to CGrimtab::GRAVITY, so the ledge and the cat on it fall at the same rate; change both
// together.
constexpr float kFallAcceleration = 2200.f;
} // namespace

CGrimtabPlatform::CGrimtabPlatform()
{
	CGrimtabPlatform::Init();
}

bool CGrimtabPlatform::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	return true;
}

void CGrimtabPlatform::Reset()
{
	if (!m_landed)
		CLevelActor::Reset();
}

void CGrimtabPlatform::Activate()
{
	CLevelActor::Activate();
	SetAnimation(Lv03GrimTabAnim::platform, 1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CGrimtabPlatform::Drop()
{
	SetA(0.f, kFallAcceleration);
}

void CGrimtabPlatform::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!GroundPush::OutOfGround(*this, other, point))
		return;
	// Y grows downwards, so a negative normal points up; a sideways push does not count as a
	// landing.
	m_landed = point->normal.y < 0.f;
	if (m_landed)
		SetA(0.f, 0.f);
}

void CGrimtabPlatform::CreatePhysics(b2World* world)
{
	const zov::core::rect<int> box = GetActorColBox();
	// A 200 by 300 box at the origin gives (60, 15), (100, 15), (170, 80), (100, 130) and (30,
	// 60); only the last point depends on the height.
	const int l = box.UpperLeftCorner.X, t = box.UpperLeftCorner.Y;
	const int w = box.getWidth(), h = box.getHeight();
	// A ledge hanging from the top of the box, whatever the box's height.
	ActorSensorBody::Build(*this, world,
	                       {{float(l + 10 + w / 4), float(t + 15)},
	                        {float(l + 20 + 2 * w / 5), float(t + 15)},
	                        {float(l + w / 2 + 70), float(t + 80)},
	                        {float(l + w / 2), float(t + 130)},
	                        {float(l + 30), float(t + h / 5)}},
	                       GroundKind::Ground);
}
