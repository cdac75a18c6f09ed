/*
 * Holds the boss's body, its borrowed pieces and the flags its states steer by. LoadRes takes
 * blood drops, squirts and a splash from the pool and keeps them hidden; the states show them
 * through SqueezeAcid and SpillBlood, while Update triggers the landing splash itself.
 * CheckCollision only records a landing, and the next Update of a living boss answers it. Release
 * must hand the pieces back.
 */
#include "AI/Lab/COrganBoss.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lab/COrganBossStates.h"
#include "Common/Math.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"
#include "generated/LvOrganOrganBossAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>

COrganBoss::COrganBoss()
{
	m_Type = RQ_MESSAGE_TAG_ORGAN_BOSS;
	COrganBoss::Init();
}

COrganBoss::~COrganBoss()
{
	COrganBoss::Release();
}

bool COrganBoss::Init()
{
	m_bAnimating = true;
	RefreshLua();
	m_nSqueeze = 0;
	m_nInvincibleMs = 0;
	return true;
}

void COrganBoss::RefreshLua()
{
	// A refresh also refills the hit points, so calling it during a fight heals the boss
	// completely.
	m_nMaxHP = static_cast<int>(GetMaxHPFromLua<float>("ORGAN_BOSS_MAX_HP", Level()));
	SetHP(m_nMaxHP);
}

bool COrganBoss::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (CAttachActor*& drop : m_blood)
	{
		drop = PooledPiece::Load(*this, drop);
		if (!drop || !pool)
			return false;
		// Only the blood drops join the physics, as they must meet the ground. The squirts and the
		// splash just test their boxes against the heroes.
		pool->AddToPhysics(drop);
		drop->Activate();
		drop->SetBounceFactor(0.2f);
		drop->ChangeState(COrganBloodDrop::GetSingletonPtr());
		drop->SetCollisionType(5);
		drop->m_bVisible = false;
		drop->m_bAnimating = false;
	}
	// Holds the addresses of the members, so the loop below stores each loaded piece in the boss
	// itself.
	std::array<CAttachActor**, SQUIRT_COUNT + 1> shown = {&m_squirts[0], &m_squirts[1], &m_squirts[2],
	                                                      &m_pSplash};
	for (CAttachActor** piece : shown)
	{
		*piece = PooledPiece::Load(*this, *piece);
		if (!*piece)
			return false;
		(*piece)->Activate();
		(*piece)->SetCollisionType(0);
		(*piece)->m_bAnimating = false;
		(*piece)->m_bVisible = false;
		(*piece)->ChangeState(AttachActorStateInit::GetSingletonPtr());
	}
	return true;
}

bool COrganBoss::Release()
{
	// The drops leave the physics before any piece is given back, while the boss still holds them.
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (CAttachActor*& drop : m_blood)
		if (drop && pool)
			pool->RemoveFromPhysics(drop);
	for (CAttachActor*& drop : m_blood)
		PooledPiece::Give(drop);
	for (CAttachActor*& squirt : m_squirts)
		PooledPiece::Give(squirt);
	PooledPiece::Give(m_pSplash);
	return true;
}

void COrganBoss::InitActorColBox()
{
	CLevelActor::InitActorColBox();
	m_pShapeDef->radius = BODY_RADIUS;
	m_pShapeDef->localPosition.Set(0.f, BODY_CENTRE_Y);
	m_pShapeDef->density = 1.f;
	// A sensor reports contacts but is not pushed back by them, so CheckCollision has to stop the
	// fall and lift the boss out of the ground.
	m_pShapeDef->isSensor = true;
}

void COrganBoss::Activate()
{
	CLevelActor::Activate();
	ChangeState(COrganBossShow::GetSingletonPtr());
}

bool COrganBoss::IsTwoActorsTouched(CActor& a, CActor& b)
{
	return a.GetActorColBoxInWorld().isRectCollided(b.GetActorColBoxInWorld());
}

// Not a plain query: the first call after the pause restores the aiming mask. Aiming therefore
// returns when a state next asks, not at the moment the timer runs out.
bool COrganBoss::IsInvincible()
{
	if (m_nInvincibleMs > 0)
		return true;
	if (m_nAutoAimingMask == 0)
		m_nAutoAimingMask = 0xFFFFFFFFu;
	return false;
}

void COrganBoss::StartInvincibility()
{
	m_nInvincibleMs = GUN_INVINCIBLE_MS;
	m_nAutoAimingMask = 0;
}

void COrganBoss::AttackHeroes()
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	// The kind passed in only selects the damage; the hit is always recorded as RECORD_KIND,
	// whether it came from the body, the acid or the splash.
	const auto attack = [](CActor& hero, CActor& by, int kind)
	{
		hero.AddAttacker(&by, CWeaponInfo::GetDamage(by.Level(), static_cast<WP_ATTACK_TYPE>(kind), &hero),
		                 RECORD_KIND);
	};
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
	{
		CActor* hero = level->GetMainPlayerActor(i);
		if (!hero)
			continue;
		// The body does no harm while the boss is hidden or hurt, but acid that is still showing
		// does.
		if (m_bVisible && m_pCurrentState != COrganBossHurt::GetSingletonPtr() &&
		    IsTwoActorsTouched(*this, *hero))
			attack(*hero, *this, BODY_ATTACK_KIND);
		for (CAttachActor* squirt : m_squirts)
			if (squirt && squirt->m_bVisible && IsTwoActorsTouched(*squirt, *hero))
				attack(*hero, *squirt, ACID_ATTACK_KIND);
		if (m_pSplash && m_pSplash->m_bVisible && IsTwoActorsTouched(*m_pSplash, *hero))
			attack(*hero, *m_pSplash, BODY_ATTACK_KIND);
		if (hero->GetX() > ARENA_RIGHT)
			hero->SetPosition(ARENA_RIGHT, hero->GetY(), 0.f);
	}
}

void COrganBoss::HideWhenEnded(CAttachActor* piece)
{
	if (piece && piece->m_bAnimating && piece->HasEnded())
	{
		piece->m_bAnimating = false;
		piece->m_bVisible = false;
	}
}

void COrganBoss::Update(float ms)
{
	// Large frames can take the timer below zero, which is why the tests ask for more than zero.
	// At 16 ms a frame, 2000 lasts 125 updates.
	if (m_nInvincibleMs > 0)
		m_nInvincibleMs -= static_cast<int>(ms);
	AttackHeroes();
	// The handled flag limits this to once per landing, and a boss without hit points must not
	// have its death animation replaced by the landing one.
	if (m_bLanded && !m_bLandingHandled && m_nHP > 0)
		SpillLandFallAcid();
	if (m_pSplash && m_pSplash->m_bVisible)
		HideWhenEnded(m_pSplash);
	for (CAttachActor* squirt : m_squirts)
		HideWhenEnded(squirt);
	if (m_pSplash)
		m_pSplash->Update(ms);
	for (CAttachActor* squirt : m_squirts)
		if (squirt)
			squirt->Update(ms);
	for (CAttachActor* drop : m_blood)
		if (drop)
			drop->Update(ms);
	CLevelActor::Update(ms);
	// Clamped after the base update, so this frame's movement is included: an x of 1010 is put
	// back to 1000.
	const float x = std::clamp(m_fPosX, ARENA_LEFT, ARENA_RIGHT);
	const float y = std::clamp(m_fPosY, ARENA_TOP, ARENA_BOTTOM);
	if (x != m_fPosX || y != m_fPosY)
		SetPosition(x, y, m_fPosZ);
}

void COrganBoss::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// The current state sees the contact first and can claim it by returning true.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!other || !point)
		return;
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other));
	// Fixtures with an owner are left out, so the boss does not land on them.
	if ((props && props->owner) || point->separation == 0.f)
		return;
	// The normal pointing toward the boss.
	b2Vec2 n = point->normal;
	if (point->shape2 == other)
		n = -n;
	if (n.y < 0.f)
	{
		// Y grows downward, so a negative n.y means ground below. Even a steep slope counts as
		// landed, but only a normal of -0.5 or less stops the fall.
		m_bLanded = true;
		if (n.y <= -0.5f)
		{
			m_V.Y = 0.f;
			// Separation is negative when the shapes overlap: with n.y -1 and separation -6, y
			// drops by 6, which lifts the boss out.
			SetPosition(m_fPosX, m_fPosY - n.y * point->separation, m_fPosZ);
		}
	}
	else if (m_V.Y * FrameMs() > BODY_RADIUS)
	{
		m_bLanded = true;
		m_V.Y = 0.f;
		SetPosition(m_fPosX, m_fPosY - BODY_RADIUS, m_fPosZ);
	}
}

void COrganBoss::SpillLandFallAcid()
{
	Sfx::Play(SoundId::SPLOCH);
	// Set before the splash is looked up, so the boss can go on to its next move even without one.
	m_bLandingHandled = true;
	SetAnimation(LvOrganOrganBossAnim::land, 1, true);
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	if (!m_pSplash)
		return;
	m_pSplash->SetAnimation(LvOrganOrganBossAnim::splash, 1, true);
	m_pSplash->m_bAnimating = true;
	m_pSplash->m_bVisible = true;
	m_pSplash->SetPosition(m_fPosX, m_fPosY, 0.f);
}

void COrganBoss::SqueezeAcid()
{
	Sfx::Play(SoundId::SPLOCH);
	SetAnimation(LvOrganOrganBossAnim::squeeze, 1, true);
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	CAttachActor* squirt = m_squirts[static_cast<std::size_t>(m_nSqueeze)];
	// The squirts are used in turn, 0, 1, 2, then 0 again, so earlier acid can still be showing
	// when the next squeeze starts. The index moves on even if this slot is empty.
	m_nSqueeze = (m_nSqueeze + 1) % SQUIRT_COUNT;
	if (!squirt)
		return;
	squirt->SetAnimation(LvOrganOrganBossAnim::acid, 1, true);
	squirt->m_bAnimating = true;
	squirt->m_bVisible = true;
	squirt->SetPosition(m_fPosX, m_fPosY, 0.f);
	squirt->SetFace2(!m_pTarget || m_fPosX >= m_pTarget->GetX());
}

void COrganBoss::SpillBlood()
{
	for (CAttachActor* drop : m_blood)
	{
		if (!drop)
			continue;
		drop->m_bAnimating = true;
		drop->m_bVisible = true;
		drop->SetPosition(m_fPosX, m_fPosY, 0.f);
		// Lets the drop react to ground again, since becoming a puddle switches that off.
		drop->SetGroundResponse(true);
		drop->SetAnimation(LvOrganOrganBossAnim::blood, -1, true);
		// For a non-negative Rand, x runs from -200 to 299 and y from -800 to 199, so most drops
		// start upward before gravity pulls them down.
		drop->m_V.set(static_cast<float>(Math::Rand() % 500 - 200),
		              static_cast<float>(Math::Rand() % 1000 - 800));
		drop->m_A.set(0.f, 4200.f);
	}
}

void COrganBoss::Draw()
{
	// The pieces are drawn first, so the boss is painted over them.
	if (m_pSplash)
		m_pSplash->Draw();
	for (CAttachActor* squirt : m_squirts)
		if (squirt)
			squirt->Draw();
	for (CAttachActor* drop : m_blood)
		if (drop)
			drop->Draw();
	CLevelActor::Draw();
}
