/*
 * Runs the fridge as an actor whose behaviour lives in its current state, to which contacts are
 * passed on. Its body carries two shapes: a circle that serves the fall, and a wide block below
 * the frame that takes head bumps. A level reset refills the hit points but does not hang a
 * falling fridge up again.
 */
#include "AI/Junkyard/CRefrigerator.h"

#include "AI/Framework/Kit/SensorBody.h"
#include "AI/Hero/CWorm.h"
#include "AI/Junkyard/CRefrigeratorStates.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "core/zovAssert.h"

CRefrigerator::CRefrigerator()
{
	m_BlockProperties.owner = this;
	m_BlockProperties.dirMask = PushDir::Down;
	m_BlockProperties.damage = 0;
	m_Type = RQ_MESSAGE_TAG_REFRIGERATOR;
	m_bAnimating = true;
	ChangeState(CRefrigeratorStateInit::GetSingletonPtr());
	m_nMaxHP = MAX_HP;
	SetHP(MAX_HP);
	m_bBounced = false;
}

bool CRefrigerator::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	SetAnimation(0, -1, true);
	return true;
}

void CRefrigerator::Activate()
{
	CLevelActor::Activate();
	// Its body's block is built from the hanging frame.
	SetAnimation(0, -1, true);
}

void CRefrigerator::Reset()
{
	// Hit points come back; the state, the bounce and the cow stay.
	CState* state = m_pCurrentState;
	// Motion and place are saved before the base reset, which may overwrite them.
	const zov::core::vector2df v = m_V, a = m_A;
	const float x = m_fPosX, y = m_fPosY;
	CLevelActor::Reset();
	// The pointer is put back directly, not through ChangeState, so the state's Enter does not run
	// a second time.
	m_pCurrentState = state;
	if (state != CRefrigeratorStateWait::GetSingletonPtr() &&
	    state != CRefrigeratorStateInit::GetSingletonPtr())
	{
		m_V = v;
		m_A = a;
		SetPosition(x, y, 0.f);
	}
	SetHP(MAX_HP);
}

void CRefrigerator::Update(float ms)
{
	// A level reset takes every body out of the world; the fridge stays in play.
	if (!m_pBody && m_bActive && Physics::msSingleton && Physics::msSingleton->GetWorld())
		Physics::msSingleton->AddActor(this);
	CLevelActor::Update(ms);
}

void CRefrigerator::InitActorColBox()
{
	CLevelActor::InitActorColBox();
	const zov::core::rect<int> box = GetActorColBox();
	// Set after the base call so these values win. With a box 100 high the centre is at y 88 and
	// the circle reaches down to 108. As a sensor it gets no push from Box2D, so the fall state
	// works out the bounce itself.
	m_pShapeDef->radius = 20.f;
	m_pShapeDef->localPosition.Set(0.f, static_cast<float>(box.getHeight() - 12));
	m_pShapeDef->density = 1.f;
	m_pShapeDef->isSensor = true;
}

void CRefrigerator::CreatePhysics(b2World* world)
{
	CLevelActor::CreatePhysics(world);
	if (!m_pBody)
		return;
	const zov::core::rect<int> f = GetActorColBox();
	CWorm* hero = Hero(0);
	const float hh = hero ? hero->GetActorColBox().getHeight() / 2.f : 0.f;
	// The block is centred half a hero's height below the frame and is 100 high. With the frame's
	// bottom at 120 and a hero 80 high, yc is 160 and the block spans 110 to 210; with no hero it
	// spans 70 to 170.
	const float yc = static_cast<float>(f.LowerRightCorner.Y) + hh;
	const float l = static_cast<float>(f.UpperLeftCorner.X), r = static_cast<float>(f.LowerRightCorner.X);
	// A bank without the fridge's frame gives no block to bump.
	if (r <= l)
		return;
	m_BlockProperties.owner = this;
	m_BlockProperties.dirMask = PushDir::Down;
	m_BlockProperties.damage = 0;
	SensorBody::AddPolygon(m_pBody, {{l, yc - 50.f}, {r, yc - 50.f}, {r, yc + 50.f}, {l, yc + 50.f}},
	                       GroundKind::Solid, &m_BlockProperties);
	box2d_adapter::SetMassFromShapes(m_pBody);
	box2d_adapter::SetBodyOwner(m_pBody, static_cast<CActor*>(this));
}

void CRefrigerator::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState))
		state->CheckCollision(this, other, point);
}
