/*
 * Carries the cat's body through the fight: its lives, its fire balls and the movement helpers for
 * its states. LoadRes builds a fixed pool of balls that it owns; Fire takes a free one through
 * GetFire and lists it in m_fired, plain pointers into that pool, which Update, Draw and
 * CheckInActivate walk. The pillar and the platform are looked up in the level and remembered, and
 * whether the pillar stands decides if activation leads to aiming or to sneaking.
 */
#include "AI/Lava/CGrimtab.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabPlatform.h"
#include "AI/Lava/CGrimtabStates.h"
#include "Common/ErrorLog.h"
#include "Common/LangMgr.h"
#include "Common/Math.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCameraShake = 1;

// The class id is compared as well as the cast, so an actor of a derived class with another id is
// passed over. Null without a level or a match.
template <typename T>
T* FirstOfClass(IActorLevel* level, int classId)
{
	if (!level)
		return nullptr;
	for (CActor* a : level->GetAllActors())
		if (auto* found = dynamic_cast<T*>(a); found && found->GetClassId() == classId)
			return found;
	return nullptr;
}
} // namespace

CGrimtab::CGrimtab()
{
	m_Type = RQ_MESSAGE_TAG_GRIM_TAB;
	CGrimtab::Init();
}

CGrimtab::~CGrimtab()
{
	CGrimtab::Release();
}

int CGrimtab::MaxLives()
{
	return LangMgr::IsSpanish() ? LIVES_SPANISH : LIVES;
}

bool CGrimtab::Init()
{
	m_nMaxHP = MaxLives();
	SetHP(m_nMaxHP);
	m_bAnimating = true;
	RefreshLua();
	return true;
}

void CGrimtab::RefreshLua()
{
	m_tuning.ReadFromScript();
	if (m_tuning.rollFireSpeed == 0.f)
		LogError("grim_tab_params: ROLL_FIRE_SPEED 0; the cat's fires leave no flames");
}

bool CGrimtab::LoadRes()
{
	// The record may not change the lives.
	m_nMaxHP = MaxLives();
	SetHP(m_nMaxHP);
	if (!CLevelActor::LoadRes())
		return false;
	m_pool.clear();
	for (int i = 0; i < FIRES; ++i)
	{
		auto ball = CActor::BuildIn<CFireActor>(Level());
		ball->InitBallFire(this);
		// One ball that fails to load fails the whole cat.
		if (!ball->LoadRes())
			return false;
		m_pool.push_back(std::move(ball));
	}
	return true;
}

bool CGrimtab::Release()
{
	// The list goes before the pool, because its pointers lead into the pool's balls.
	m_fired.clear();
	m_pool.clear();
	return true;
}

void CGrimtab::Reset()
{
	CLevelActor::Reset();
	SetHP(m_nMaxHP);
	// Only the list is emptied; the pool stays, so a restart uses the same balls again.
	m_fired.clear();
	m_beatenFloor.reset();
	m_beatenClearX.reset();
	m_beatenTime = 0;
}

CGrimtabPillar* CGrimtab::GetPillar()
{
	// Only a pillar that was found is remembered; after a miss the next call searches again.
	if (!m_pillar)
		m_pillar = FirstOfClass<CGrimtabPillar>(Level(), CGrimtabPillar::CLASS_ID);
	return m_pillar;
}

CGrimtabPlatform* CGrimtab::GetPlatform()
{
	if (!m_platform)
		m_platform = FirstOfClass<CGrimtabPlatform>(Level(), CGrimtabPlatform::CLASS_ID);
	return m_platform;
}

bool CGrimtab::IsPillarStanding()
{
	CGrimtabPillar* pillar = GetPillar();
	return pillar && !pillar->IsDead();
}

bool CGrimtab::CheckActivate(float cx, float cy)
{
	// With the pillar dead or absent, the view does not wake the cat.
	return IsPillarStanding() && CLevelActor::CheckActivate(cx, cy);
}

bool CGrimtab::CheckInActivate(float cx, float cy)
{
	for (CFireActor* fire : m_fired)
		if (fire->CheckInActivate(cx, cy))
		{
			// The ball loses its body but stays listed until GetFire takes it again or the list is
			// cleared.
			fire->InActivate();
			RemoveBody(fire);
		}
	// It never leaves the fight, unless it ran off the level.
	return m_bActive && IsRemoved();
}

void CGrimtab::InitActorColBox()
{
	GroundPush::BodyOnOrigin(*this);
}

void CGrimtab::Activate()
{
	CLevelActor::Activate();
	SetHP(m_nMaxHP);
	if (IsPillarStanding())
	{
		ChangeState(CGrimtabAiming::GetSingletonPtr());
		SetA(0.f, GRAVITY);
		m_nAutoAimingMask = 0;
	}
	else
		ChangeState(CGrimtabSneaking::GetSingletonPtr());
}

void CGrimtab::ResetActorState()
{
	ChangeState(CGrimtabAiming::GetSingletonPtr());
}

void CGrimtab::Update(float ms)
{
	for (CFireActor* fire : m_fired)
		fire->Update(ms);
	CLevelActor::Update(ms);
	// Cleared after the base update, so a landing reported by CheckCollision lasts through one
	// update and must be reported anew for the next.
	m_landed = false;
}

bool CGrimtab::IsSneaking() const
{
	return m_bActive && !IsRemoved() && m_pCurrentState == CGrimtabSneaking::GetSingletonPtr();
}

float CGrimtab::ShownAlpha() const
{
	if (IsSneaking())
		return SNEAK_ALPHA;
	return m_bActive && m_bVisible ? 1.f : 0.f;
}

void CGrimtab::Draw()
{
	for (CFireActor* fire : m_fired)
		fire->Draw();
	if (!IsSneaking())
	{
		CLevelActor::Draw();
		return;
	}
	// Unseen as it sneaks, but a shimmer shows the player where it lurks.
	const float alpha = m_renderFX.m_alpha;
	// The alpha and the visibility are changed for this one draw only and put back afterwards.
	m_renderFX.m_alpha = SNEAK_ALPHA;
	m_bVisible = true;
	CLevelActor::Draw();
	m_bVisible = false;
	m_renderFX.m_alpha = alpha;
}

CFireActor* CGrimtab::GetFire()
{
	for (auto& ball : m_pool)
	{
		CFireActor* fire = ball.get();
		// A ball is free once it has finished or is not active. It may still be listed as fired,
		// and without the removal below Fire would list it twice, so it would be updated and drawn
		// twice a frame.
		if (!fire->m_bFinished && fire->IsActive())
			continue;
		if (auto it = std::find(m_fired.begin(), m_fired.end(), fire); it != m_fired.end())
		{
			if (fire->IsActive())
				fire->InActivate();
			RemoveBody(fire);
			m_fired.erase(it);
		}
		fire->ClearForReuse();
		return fire;
	}
	// All balls are in use; Fire then drops the shot without shaking the camera.
	return nullptr;
}

void CGrimtab::Fire(int kind, float x, float y, float rollSpeed, int delayMs, bool drop)
{
	if (kind != WEAPON_FIRE)
		return;
	CFireActor* fire = GetFire();
	if (!fire)
		return;
	if (drop)
		fire->SetBallVelocity(0.f, 400.f);
	else
		fire->SetBallVelocity(CFireActor::BALL_SHOT_VX, CFireActor::BALL_SHOT_VY);
	// The roll speed, the delay and the position are set after activation, so they stand whatever
	// activation does to them.
	if (IActorLevel* level = Level())
		level->ActivateActor(fire, false);
	fire->SetRollSpeed(rollSpeed);
	fire->SetDelay(delayMs);
	fire->SetPosition(x, y, 0.f);
	m_fired.push_back(fire);
	if (Camera* camera = CameraOf(Level()))
		camera->ShakeMe(kCameraShake);
}

void CGrimtab::TurnFaceFromHero()
{
	m_beatenClearX.reset();
	const IActorLevel* level = Level();
	const CActor* hero = level ? level->GetNearestMainPlayer(this, IActorLevel::NEAR_X) : nullptr;
	if (!hero)
		return;
	// Its bank faces left, and that is its unflipped ("right") facing.
	const float away = GetX() >= hero->GetX() ? 1.f : -1.f;
	SetFace2(away < 0.f);
	// With a clearance of 100 and the hero at 500, a cat at 530 gets the target 600, while one at
	// 650 is already clear and gets none. A cat level with the hero goes right.
	const float clearX = hero->GetX() + away * BEATEN_CLEARANCE;
	if ((clearX - GetX()) * away > 0.f)
		m_beatenClearX = clearX;
}

void CGrimtab::SlideClearOfHero()
{
	if (!m_beatenClearX)
		return;
	const float left = *m_beatenClearX - GetX();
	const float step = BEATEN_SLIDE_SPEED * FrameMs() / 1000.f;
	// Once the rest is no longer than one step, the cat is set exactly on the target, so it cannot
	// overshoot and swing back.
	if (std::fabs(left) <= step)
	{
		SetPosition(*m_beatenClearX, GetY(), 0.f);
		m_beatenClearX.reset();
	}
	else
		SetPosition(GetX() + std::copysign(step, left), GetY(), 0.f);
}

CActor* CGrimtab::RandomAliveHero(const IActorLevel* level)
{
	const int alive = level ? level->GetMainPlayerAliveCount() : 0;
	// This also keeps the range below from becoming 0 to -1.
	if (alive <= 0)
		return nullptr;
	return level->GetMainPlayerAlive(Math::Rand(0, alive - 1));
}

void CGrimtab::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	// A late answer in another state would start the next throw with a bite.
	if (msg.nTag == RQ_MESSAGE_TAG_WORM && (m_pCurrentState == CGrimtabThrowItself::GetSingletonPtr() ||
	                                        m_pCurrentState == CGrimtabBounce::GetSingletonPtr()))
		SetBiteFlag();
}

void CGrimtab::HitTouchedHero()
{
	const zov::core::rect<int> mine = GetActorColBoxInWorld();
	for (int i = 0; i < HeroCount(); ++i)
	{
		IActorLevel* level = Level();
		CWorm* hero = Hero(i);
		if (!hero || !level || !level->IsMainPlayerAlive(i))
			continue;
		if (mine.isRectCollided(hero->GetActorColBoxInWorld()))
		{
			// Only the first live hero touched is hit, and he becomes the target.
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
			m_target = hero;
			return;
		}
	}
}

void CGrimtab::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state sees the contact first; if it answers true, the cat is neither stopped nor
	// pushed.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!other || !point)
		return;
	const auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other));
	CActor* owner = CActor::OwnerOf(props);
	// Only level ground and the standing platform hold it.
	if (owner && (owner != GetPlatform() || GetPlatform()->HasLanded()))
		return;
	// A contact with no separation leaves nothing to push out of.
	if ((other->GetFilterData().categoryBits & GroundMask::Stopping) == 0 || point->separation == 0.f)
		return;
	// An upward normal means the surface is below. The standing platform has an owner, so it
	// pushes the cat out but does not count as a landing.
	m_landed = !owner && point->normal.y < 0.f;
	PushOutOfContact(*this, *point);
}
