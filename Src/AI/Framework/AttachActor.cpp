/*
 * Moves a pooled actor through its flight and decides what happens when it meets the ground.
 * Prepare picks the collision type and the flying state, and SetMotion gives the velocity and arms
 * the ground response. CheckCollision then lets the state take the contact, filters out what is
 * not ground, changes velocity and acceleration by collision type and pushes the actor out of the
 * overlap. Several types disarm the response after one contact, and the actor then ignores the
 * ground until it is armed again.
 */
#include "AI/Framework/AttachActor.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

CAttachActor::CAttachActor(CActor* host, float bounceFactor) : m_pHost(host), m_fBounceFactor(bounceFactor)
{
	CAttachActor::Init();
}

bool CAttachActor::Init()
{
	m_bAnimating = true;
	m_Type = RQ_MESSAGE_TAG_ATTACH_ACTOR;
	return true;
}

void CAttachActor::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (msg.nTag == RQ_MESSAGE_TAG_WORM && msg.nKind == 0x8000)
		m_pLinkActor = static_cast<CActor*>(msg.pSender);
}

void CAttachActor::ResetActorState()
{
	m_bInUse = false;
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	m_bCollisionResponse = true;
	m_nAutoAimingMask = 0xFFFFFFFFu;
	m_bHitFromAbove = false;
	m_fBounceFactor = 0.5f;
	m_nCollisionType = 1;
	// The pool outlives an application: the clock is looked up afresh.
	m_pTimer = nullptr;
}

bool CAttachActor::IsCollisionWithHero(CActor* hero)
{
	return hero && GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld());
}

CActor* CAttachActor::GetHero()
{
	// A pooled actor starts without a level, hence the null check.
	const IActorLevel* level = Level();
	return level ? level->GetMainPlayerActor(0) : nullptr;
}

void CAttachActor::TryToAttack()
{
	const IActorLevel* level = Level();
	if (!level || (m_nFlags & 2))
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CActor* player = level->GetMainPlayerActor(i);
		if (!IsCollisionWithHero(player))
			continue;
		const int damage = player->GetEnemyAttackDamage(1);
		player->AddAttacker(this, damage, 1);
	}
}

CAttachActor* CAttachActor::Clone()
{
	CAttachActor* clone = CAttachActorManager::GetSingletonPtr()->Clone(this);
	clone->InitActorColBox();
	return clone;
}

void CAttachActor::Prepare(int mode)
{
	InitActorColBox();
	Activate();
	m_nAutoAimingMask = 0;
	m_nCollisionType = mode;
	ChangeState(AttachActorStateInit::GetSingletonPtr());
}

void CAttachActor::SetMotion(const zov::core::vector2df& velocity, const zov::core::vector2df& acceleration)
{
	m_V = velocity;
	m_A = acceleration;
	// A new flight answers the ground again.
	m_bCollisionResponse = true;
	m_bHitFromAbove = false;
}

void CAttachActor::Update(float)
{
	CActor::Update();
}

void CAttachActor::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (!m_pCurrentState || !other || !point)
		return;
	if (static_cast<CActorState*>(m_pCurrentState)->CheckCollision(this, other, point))
		return;
	// A shape with an owner belongs to an actor; only ownerless shapes can count as ground below.
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other));
	if (props && props->owner)
		return;
	if (point->separation == 0.f || !m_bCollisionResponse)
		return;
	if (!(other->GetFilterData().categoryBits & GroundKind::Ground))
		return;
	if (props && static_cast<std::int16_t>(props->damage) <= -100)
		return;

	// The normal pointing toward this actor (the contact's goes from shape1 to shape2).
	b2Vec2 n = point->normal;
	if (point->shape2 == other)
		n = -n;
	// Y grows downward, so ground under the actor gives a normal with negative y.
	m_bHitFromAbove = n.y < 0.f;
	const float sep = point->separation;
	// Separation is negative while the shapes overlap: with n = (0, -1) and sep = -4, dy is 4 and
	// the actor ends 4 higher. On ground flatter than 60 degrees (n.y below -0.5) the sideways
	// part is dropped, so the push does not shift the actor along the slope.
	const float dx = n.y >= -0.5f ? sep * n.x : 0.f;
	const float dy = sep * n.y;

	const float ms = static_cast<float>(GetFrameTime());
	// Smoke needs a fall of at least two frames' gain in speed: at 16 ms and an acceleration of
	// 2000 that is 64. An actor merely resting on the ground stays below it.
	if (m_V.Y >= 2.f * ms * m_A.Y / 1000.f && m_nCollisionType != 3 && m_nCollisionType != 4 &&
	    m_nCollisionType != 5 && m_nCollisionType != 8)
	{
		if (IActorLevel* level = Level())
			level->PlayEffect(CEffect::EFFECT_SMOKE, m_fPosX - dx, m_fPosY - dy);
	}

	zov::core::vector2df& v = m_V;
	const float f = m_fBounceFactor;
	switch (m_nCollisionType)
	{
	case 1:
	case 6:
		// One bounce straight up: falling at 600 with factor 0.5 gives -300. The response is then
		// off, so gravity carries it past later ground.
		v.set(0.f, -v.Y * f);
		m_A.set(0.f, 2000.f);
		m_bCollisionResponse = false;
		if (m_nCollisionType == 6)
			Sfx::Play(SoundId::BONK8);
		break;
	case 3:
		v.set(v.X, -v.Y * f);
		m_A.set(0.f, 2000.f);
		m_bCollisionResponse = false;
		break;
	case 5:
		if (n.y < 0.f)
		{
			v.set(0.f, 0.f);
			m_A.set(0.f, 0.f);
			SetAnimation(2, 1, true);
			m_bCollisionResponse = false;
		}
		break;
	case 2:
		if (n.y < 0.f)
		{
			// Steep ground stops it completely, flatter ground only ends the fall and lets it
			// slide on.
			if (n.y >= -0.5f)
				v.set(0.f, 0.f);
			else
				v.Y = 0.f;
		}
		break;
	case 9:
		if (n.y < 0.f)
		{
			// Removes the part of the velocity along the normal, leaving the part along the
			// surface: (300, 400) on flat ground becomes (300, 0).
			const float d = v.X * n.x + v.Y * n.y;
			v.set(v.X - n.x * d, v.Y - n.y * d);
		}
		break;
	case 4:
	{
		// Mirrors the velocity at the surface, then forces X to at least 500 before scaling. On
		// flat ground with factor 0.5, (300, 400) becomes (250, -200).
		const float k = -2.f * (v.X * n.x + v.Y * n.y);
		const float rx = std::max(v.X + n.x * k, 500.f);
		v.set(rx * f, (v.Y + n.y * k) * f);
		break;
	}
	case 7:
		if (!m_bHitFromAbove)
			break;
		// The first landing in another animation only stops it and switches to animation 0. From
		// then on it hops only while that animation shows frame 1.
		if (m_nAnim != 0)
		{
			v.set(0.f, 0.f);
			SetAnimation(0, 1, true);
		}
		else if (m_pCelbank && m_pCelbank->GetFrameFromAFrame(0, m_nAFrame) == 1)
		{
			const float k = -2.f * (v.X * n.x + v.Y * n.y);
			v.set((v.X + n.x * k) * f, v.Y + n.y * k);
			const bool low = m_fPosY > 4000.f;
			const float vyLo = low ? -1200.f : -1400.f, vyHi = low ? -1000.f : -1100.f;
			const float vxNeg = low ? -200.f : -300.f, vxPos = low ? 250.f : 300.f;
			// Hop heights are kept in a band whatever the fall was: a mirrored -600 becomes -1100,
			// or -1000 below y 4000. A small sideways speed is raised to its minimum, but exactly
			// 0 stays 0.
			v.Y = std::clamp(v.Y, vyLo, vyHi);
			if (v.X > vxNeg && v.X < 0.f)
				v.X = vxNeg;
			else if (v.X > 0.f && v.X < vxPos)
				v.X = vxPos;
			const float ex = m_fPosX - 305.f, ey = m_fPosY - 3776.f;
			if (std::sqrt(ex * ex + ey * ey) < 50.f)
				m_bCollisionResponse = false;
		}
		break;
	case 8:
	{
		// On ground below the actor, t points downhill. For n = (0.6, -0.8) it is (0.8, 0.6) and c
		// is 0.6, so moving downhill gets (960, 288) and moving uphill a five times stronger pull
		// back, (4800, 1440). Flat ground gives c = 0 and no acceleration.
		const b2Vec2 t = n.x < 0.f ? b2Vec2(n.y, -n.x) : b2Vec2(-n.y, n.x);
		const float len = t.Length();
		// Angle between t and straight down, 0 to 90 degrees: its cosine.
		const float c = len > 0.f ? std::fabs(t.y) / len : 0.f;
		const bool uphill = (t.x < 0.f && v.X > 0.f) || (t.x > 0.f && v.X <= 0.f);
		if (uphill)
			m_A.set(c * 10000.f * t.x, c * 4000.f * t.y);
		else
			m_A.set(c * 2000.f * t.x, c * 800.f * t.y);
		break;
	}
	default:
		break;
	}
	SetPosition(m_fPosX - dx, m_fPosY - dy, 0.f);
}
