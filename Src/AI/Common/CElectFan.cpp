/*
 * Runs a fan whose wind is a box in the fan's own upright frame, turned by one angle for the test,
 * the body and the puffs alike. RunFan and StopFan switch the stream, on activation or once by a
 * trigger. While it runs, Update messages each living hero whose centre lies in the wind and moves
 * the puffs that Draw fades out. A capacitor's hit plays the breaking animation, after which wind
 * and puffs stop.
 */
#include "AI/Common/CElectFan.h"

#include "AI/Common/CElectFanStates.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Framework/TurnSprite.h"
#include "AI/Hero/WormBase.h"
#include "Game/Game.h"
#include "core/quaternion.h"
#include "core/zovMath.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr float kZoneMargin = 50.f;
constexpr float kParticleSpeed = 0.3f; // px per ms
// MoveParticles subtracts this, so a puff begins 200 px along the stream from the fan's place.
constexpr float kParticleStart = -200.f;

// (x, y) turned about the origin by theta radians.
zov::core::vector2df Turned(float x, float y, float theta)
{
	const float c = std::cos(theta), s = std::sin(theta);
	return {x * c - y * s, x * s + y * c};
}

void Rotate(AnimObject2D& sprite, float angle)
{
	zov::core::quaternion q;
	q.fromAngleAxis(angle, zov::core::vector3df(0.f, 0.f, 1.f));
	TurnAboutItsPlace(sprite, q);
}
} // namespace

CElectFan::CElectFan()
{
	m_Type = RQ_MESSAGE_TAG_ELECT_FAN;
	m_nAutoAimingMask = 0;
}

CElectFan::~CElectFan()
{
	CElectFan::Release();
}

bool CElectFan::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	const auto& w = record.words;
	m_bStartFace2Right = (w[ActorRecord::FLAGS] & 1) != 0;
	// The record gives degrees; from here on the angle is in radians.
	m_fAngle = float(w[kWordAngle]) * zov::core::DEGTORAD;
	m_fStrength = float(w[kWordSpeed]);
	m_fRange = float(w[kWordRange]);
	m_bRunning = w[kWordRun] == 1;
	m_bSmall = w[kWordSmall] == 1;
	m_nStartFrameID = w[ActorRecord::FRAME_ID] < 0 ? 0 : w[ActorRecord::FRAME_ID];
	Init();
	return true;
}

bool CElectFan::Init()
{
	CActor::Init();
	m_V = m_A = {};
	m_nAutoAimingMask = 0;
	m_bAnimating = true;
	return true;
}

bool CElectFan::Release()
{
	for (Particle& p : m_particles)
		p.sprite.reset();
	return CActor::Release();
}

bool CElectFan::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	for (Particle& p : m_particles)
	{
		p.sprite = std::make_unique<AnimObject2D>();
		if (!p.sprite->Load(kParticleBank))
			return false;
		p.sprite->m_bAnimating = p.sprite->m_bVisible = true;
	}
	return true;
}

// The wind stands on the body's top edge, an eighth of the width in from either side. A body of
// -40..40 by -60..0 with range 600 gives -30..30 by -660..-60; with a range below 1 the wind is as
// tall as the body.
void CElectFan::InitActorColBox()
{
	const zov::core::rect<int> box = GetActorColBox();
	const int l = box.UpperLeftCorner.X, t = box.UpperLeftCorner.Y;
	const int r = box.LowerRightCorner.X, b = box.LowerRightCorner.Y;
	const int w = r - l;
	const int top = m_fRange >= 1.f ? t - int(m_fRange) : 2 * t - b;
	m_wind = {l + w / 8, top, r + w / 8 - w / 4, t};
	// The body turns with the stream.
	CActor::m_fAngle = m_fAngle;
}

zov::core::rect<int> CElectFan::GetWindZone() const
{
	return m_wind;
}

bool CElectFan::IsInWind(const zov::core::vector2df& point) const
{
	// Turning the point back lets a plain box test do. For a fan turned 90 degrees, a point 300 to
	// its right becomes (0, -300), straight up the stream.
	const zov::core::vector2df p = Turned(point.X - m_fPosX, point.Y - m_fPosY, -m_fAngle);
	return p.X >= float(m_wind.UpperLeftCorner.X) - kZoneMargin &&
	       p.X <= float(m_wind.LowerRightCorner.X) + kZoneMargin &&
	       p.Y >= float(m_wind.UpperLeftCorner.Y) - kZoneMargin &&
	       p.Y <= float(m_wind.LowerRightCorner.Y) + kZoneMargin;
}

void CElectFan::RunFan()
{
	SetAnimation(Anim(1), -1, true);
	m_origin = m_vStartPos;
	for (int i = 0; i < kParticles; ++i)
	{
		Particle& p = m_particles[i];
		if (p.sprite)
		{
			p.sprite->SetAnimation(1, -1, true);
			p.sprite->m_bAnimating = true;
			p.sprite->SetAnimationTime(100.f * float(i));
		}
		p.offset = {0.f, kParticleStart};
		// Spreads the puffs evenly over the range, so the stream is full from the first frame.
		p.distance = float(i) * m_fRange / float(kParticles);
	}
	m_bRunning = true;
}

void CElectFan::StopFan()
{
	SetAnimation(Anim(0), -1, true);
	m_bRunning = false;
}

void CElectFan::ActivateByTrigger()
{
	if (m_bTriggerUsed)
		return;
	// Set before switching, this makes the trigger work once: a running fan stops or a still one
	// starts, and later calls do nothing.
	m_bTriggerUsed = true;
	if (m_bRunning)
		StopFan();
	else
		RunFan();
}

void CElectFan::Activate()
{
	CLevelActor::Activate();
	if (m_bRunning)
		RunFan();
	else
		StopFan();
	ResetActorState();
}

void CElectFan::ResetActorState()
{
	ChangeState(CElectFanStateInit::GetSingletonPtr());
}

void CElectFan::Reset()
{
	// A fan broken before a level reset stays broken.
	const int hp = m_nHP, flag = m_nFlag;
	CLevelActor::Reset();
	m_nHP = hp;
	m_nFlag = flag;
}

bool CElectFan::CheckActivate(float cx, float cy)
{
	// A running fan wakes wherever the view is, and CheckInActivate keeps it awake; distance
	// matters just for a still one.
	if (m_bRunning)
		return !m_bActive;
	return CLevelActor::CheckActivate(cx, cy);
}

bool CElectFan::CheckInActivate(float cx, float cy)
{
	return !m_bRunning && CLevelActor::CheckInActivate(cx, cy);
}

void CElectFan::BlowHeroes()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerAliveCount(); ++i)
	{
		CWormBase* hero = level->GetMainPlayerAlive(i);
		if (!hero)
			continue;
		const zov::core::rect<int> box = hero->GetActorColBoxInWorld();
		const zov::core::vector2df centre(float((box.UpperLeftCorner.X + box.LowerRightCorner.X) / 2),
		                                  float((box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2));
		if (IsInWind(centre))
			Blow(hero);
	}
}

void CElectFan::Blow(CActor* hero)
{
	if (!hero)
		return;
	// The fan moves nobody itself; the hero gets the sender and decides what the wind does to him.
	RQ_MESSAGE_PACK pack{RQ_MESSAGE_TAG_ELECT_FAN, -1, -1, -1, this};
	hero->ReceiveMsg(pack);
}

void CElectFan::Update(float ms)
{
	if (!m_bActive)
		return;
	Rotate(*this, m_fAngle);
	// Hits by other attackers do not break the fan here.
	if (HasAttacker() && !m_bBroken && unsigned(m_AttackerInfo.pAttacker->GetType()) == kCapacitorTag)
	{
		m_nHP = 0;
		SetAnimation(Anim(2), 1, true);
		if (IActorLevel* level = Level())
			level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
	}
	// The fan counts as broken when its animation has ended, so it blows on until then.
	if (m_nHP < 1 && HasEnded())
		m_bBroken = true;
	if (m_bRunning && !m_bBroken)
		BlowHeroes();
	CLevelActor::Update(ms);
	if (m_bRunning && !m_bBroken)
		MoveParticles(ms);
}

void CElectFan::MoveParticles(float ms)
{
	for (Particle& p : m_particles)
	{
		p.distance += kParticleSpeed * ms;
		// Carries the surplus over: with range 600, 603 becomes 3. The loop covers a long frame
		// that passes several ranges, and the test for a positive range keeps it from running
		// forever.
		while (m_fRange > 0.f && p.distance > m_fRange)
			p.distance -= m_fRange;
		// Distance counts upwards here while the screen's Y grows downwards, hence the negated
		// angle and the subtraction of t.Y below. At 90 degrees a distance of 100 puts the puff
		// 300 to the right.
		const zov::core::vector2df t = Turned(p.offset.X, p.distance - p.offset.Y, -m_fAngle);
		if (!p.sprite)
			continue;
		p.sprite->m_fPosX = m_origin.X + t.X;
		p.sprite->m_fPosY = m_origin.Y - t.Y;
		p.sprite->m_fPosZ = 0.f;
		Rotate(*p.sprite, m_fAngle);
		p.sprite->Update(ms);
	}
}

void CElectFan::Draw()
{
	CLevelActor::Draw();
	// Without a positive range the stream has no length to fade along.
	if (!m_bActive || !m_bRunning || m_bBroken || m_fRange <= 0.f)
		return;
	for (Particle& p : m_particles)
		if (p.sprite)
		{
			// A puff is opaque at distance 0 and gone at the full range: 150 of 600 gives 0.75.
			// MoveParticles keeps the distance within the range.
			p.sprite->GetRenderFX().m_alpha = 1.f - p.distance / m_fRange;
			p.sprite->Draw();
		}
}
