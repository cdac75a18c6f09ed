/*
 * Holds what the raven's states share: tuning, hit points, feathers, state timer and touch test.
 * The states choose speed and animation; Update moves the feathers, lets the base class run its
 * update, then takes back a sideways step into a rock face. Activating returns the state machine
 * to its first state.
 */
#include "AI/Junkyard/CRaven.h"

#include "AI/Common/GroundContact.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Framework/TurnSprite.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CRavenStates.h"
#include "Common/ErrorLog.h"
#include "Common/Math.h"
#include "Game/Physics/Box2DAdapter.h"
#include "core/quaternion.h"
#include "core/zovAssert.h"
#include "core/zovMath.h"
#include "generated/LvScraptonBirdAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kRavenBank = "data/2d/lv_scrapton/bird.celpack";
constexpr float kDefaultPeckInterval = 300.f;
} // namespace

CRaven::CRaven()
{
	m_Type = RQ_MESSAGE_TAG_RAVEN;
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	RefreshLua();
	m_bAnimating = true;
	m_bCanPeck = true;
	m_nFeatherCount = 0;
	// RefreshLua has to come before this: it reads FEATHER_NUM and holds it within 1 to 64, and
	// that number sizes the array.
	m_Feathers.resize(static_cast<std::size_t>(m_Tuning.featherNum));
}

void CRaven::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("CROW", Level());
	SetHP(m_nMaxHP);
	m_Tuning.ReadFromScript();
	// The feather arrays are sized by these, and the peck damage divides by
	// the interval: keep them where they mean something.
	const int num = std::clamp(m_Tuning.featherNum, 1, MAX_FEATHERS);
	// The upper bound is the corrected count, so 100 feathers with 80 for a hit become 64 and 64.
	const int hurt = std::clamp(m_Tuning.featherHurtNum, 0, num);
	if (num != m_Tuning.featherNum || hurt != m_Tuning.featherHurtNum)
		LogError("raven_property: FEATHER_NUM %d / FEATHER_HURT_NUM %d out of range, using %d / %d",
		         m_Tuning.featherNum, m_Tuning.featherHurtNum, num, hurt);
	m_Tuning.featherNum = num;
	m_Tuning.featherHurtNum = hurt;
	// Written as a negation so that a NaN is replaced too.
	if (!(m_Tuning.peckInterval > 0.f))
	{
		LogError("raven_property: RAVEN_PECK_INTERVAL %g is not positive, using %g", m_Tuning.peckInterval,
		         kDefaultPeckInterval);
		m_Tuning.peckInterval = kDefaultPeckInterval;
	}
}

zov::core::vector2df CRaven::Unit(float x, float y)
{
	const float length = std::sqrt(x * x + y * y);
	return length > 0.f ? zov::core::vector2df(x / length, y / length) : zov::core::vector2df(0.f, 0.f);
}

// Spreads a per-interval damage over the whole peck and drops the fraction: 10 with a peckTime of
// 1000 and an interval of 300 gives 33.
int CRaven::PeckDamage(int crowpeck) const
{
	return static_cast<int>(crowpeck * m_Tuning.peckTime / m_Tuning.peckInterval);
}

bool CRaven::InitFromRecord(const ActorRecord& record)
{
	m_bCanPeck = record.words[RECORD_PECK] != 0;
	return CLevelActor::InitFromRecord(record);
}

bool CRaven::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	for (Feather& f : m_Feathers)
	{
		f.sprite = std::make_unique<AnimObject2D>();
		// One failed load ends the loop and can leave later feathers without a sprite; Update and
		// Draw test for null.
		if (!f.sprite->Load(kRavenBank))
			return false;
		f.sprite->SetAnimation(LvScraptonBirdAnim::feather, -1, true);
		f.sprite->m_bAnimating = true;
	}
	return true;
}

void CRaven::Reset()
{
	CLevelActor::Reset();
	m_nFeatherCount = 0;
	// Only a fresh record lets a raven peck again.
	m_bCanPeck = false;
	m_fStateTime = 0.f;
	m_bDead = false;
	m_bCanBounce = true;
}

void CRaven::Activate()
{
	CLevelActor::Activate();
	ResetActorState();
}

void CRaven::ResetActorState()
{
	ChangeState(CRavenStateInit::GetSingletonPtr());
}

void CRaven::Update(float ms)
{
	const unsigned dt = GetFrameTime();
	for (int i = 0; i < m_nFeatherCount; ++i)
	{
		Feather& f = m_Feathers[i];
		// Spin is in degrees per call, not per millisecond.
		f.angle += f.spin;
		f.time += dt;
		// A feather flies in legs. pos is where the leg began and time is its age, so the end of
		// the old leg is folded into pos before time returns to 0, and the sprite doesn't jump.
		// The new dy is always 10, so each later leg heads downward.
		if (static_cast<float>(f.time) > f.turnTime)
		{
			const float t = static_cast<float>(f.time);
			f.pos.X += f.dir.X * f.speed * t;
			f.pos.Y += f.dir.Y * f.speed * t + t * t * 0.0001f;
			const float dx = static_cast<float>(Math::Rand() % 20 - 10);
			f.dir = CRaven::Unit(dx, 10.f);
			f.time = 0;
			f.speed = static_cast<float>(Math::Rand() % 100 + 150) / 1000.f;
			f.turnTime = static_cast<float>(Math::Rand() % 1000 + 100);
		}
		const float t = static_cast<float>(f.time);
		if (f.sprite)
		{
			f.sprite->Update(static_cast<float>(dt));
			f.sprite->m_fPosX = f.pos.X + f.dir.X * f.speed * t;
			// At speed 0.2 straight down, 200 ms into a leg gives 40 plus 200 * 200 * 0.0001 = 4,
			// so 44 below pos.
			f.sprite->m_fPosY = f.pos.Y + f.dir.Y * f.speed * t + t * t * 0.0001f;
			f.sprite->m_fPosZ = 0.f;
		}
	}
	// Taken before the move, since KeepOutOfWalls needs both ends of the step.
	const float fromX = m_fPosX;
	CLevelActor::Update(ms);
	KeepOutOfWalls(fromX);
}

void CRaven::KeepOutOfWalls(float fromX)
{
	// Alive it flies in the open air: a rock face it flies at stops it there
	// (it hovers at the face, or rises along it when leaving); dead it falls.
	if (m_pCurrentState == CRavenStateDead::GetSingletonPtr())
		return;
	// Its wings' top, middle and bottom: a stepped face stops it at the part
	// that juts out furthest.
	float x = m_fPosX;
	bool stopped = false;
	for (float dy : WALL_PROBES_Y)
	{
		float to = m_fPosX;
		if (!GroundContact::StopAtWall(fromX, to, m_fPosY + dy, WALL_HALF_WIDTH))
			continue;
		// The shortest step wins: from 100 towards 110, probes stopping at 106 and 103 leave the
		// raven at 103.
		if (!stopped || std::fabs(to - fromX) < std::fabs(x - fromX))
			x = to;
		stopped = true;
	}
	if (!stopped)
		return;
	SetPosition(x, m_fPosY, m_fPosZ);
	m_V.X = 0.f;
	m_A.X = 0.f;
}

void CRaven::Draw()
{
	if (!m_bActive)
		return;
	for (int i = 0; i < m_nFeatherCount; ++i)
	{
		Feather& f = m_Feathers[i];
		if (!f.sprite)
			continue;
		zov::core::quaternion q;
		q.fromAngleAxis(static_cast<float>(f.angle) * zov::core::DEGTORAD, {0.f, 0.f, 1.f});
		TurnAboutItsPlace(*f.sprite, q);
		f.sprite->Draw();
	}
	CLevelActor::Draw();
}

// Only launches feathers; the caller sets m_nFeatherCount, which decides how many are moved and
// drawn. The second bound keeps an oversized last within the array.
void CRaven::BurstFeathers(int first, int last)
{
	for (int i = first; i < last && i < static_cast<int>(m_Feathers.size()); ++i)
	{
		Feather& f = m_Feathers[i];
		f.pos.set(m_fPosX, m_fPosY);
		const float dx = static_cast<float>(Math::Rand() % 20 - 10);
		const float dy = static_cast<float>(Math::Rand() % 20 - 18);
		f.dir = CRaven::Unit(dx, dy);
		f.turnTime = static_cast<float>(Math::Rand() % 300);
		f.time = 0;
		f.speed = static_cast<float>(Math::Rand() % 200 + 400) / 1000.f;
		f.angle = static_cast<unsigned>(Math::Rand() % 180);
		f.spin = static_cast<unsigned>(Math::Rand() % 30);
	}
}

// Reads the first recorded attacker and leaves the record in place; the hurt and dead states clear
// it on exit.
void CRaven::TakeHit()
{
	SetHP(GetHP() - GetAttackerInfo(0).nDamage);
	Sfx::Play(SoundId::BUZZARD2);
}

bool CRaven::CheckInActivate(float cx, float cy)
{
	const float dx = cx - m_fPosX;
	const float dy = cy - m_fPosY;
	return dx < 3 * ACTOR_DEFAULT_INACTIVATE_BOX_LEFT || dx > 3 * ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT ||
	       dy < 10 * ACTOR_DEFAULT_INACTIVATE_BOX_TOP || dy > 5 * ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM;
}

// The 0 without a hero is no usable height, so callers check for a hero first.
float CRaven::AimY() const
{
	CWorm* hero = Hero(0);
	return hero ? hero->GetY() - m_Tuning.targetOffsetY : 0.f;
}

bool CRaven::IsCollisionWithHero()
{
	CWorm* hero = Hero(0);
	return hero && hero->IsActive() && Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld());
}

bool CRaven::TryToAttack()
{
	if (!IsCollisionWithHero())
		return false;
	CWorm* hero = Hero(0);
	hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_TOUCH, hero), ATTACK_TOUCH);
	return true;
}

// The state has first say. After that only a dead raven meeting a shape without an owner gets
// through, and only once: falling at 800 it leaves at -400, and the acceleration of 2000 brings it
// down again.
void CRaven::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	if (state && state->CheckCollision(this, other, point))
		return;
	if (!point || point->separation == 0.f)
		return;
	if (auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)); props && props->owner)
		return;
	if (!m_bDead || !m_bCanBounce)
		return;
	m_V.set(0.f, -0.5f * m_V.Y);
	m_A.set(0.f, 2000.f);
	SetPosition(m_fPosX + point->normal.x * point->separation, m_fPosY + point->normal.y * point->separation,
	            m_fPosZ);
	m_bCanBounce = false;
}
