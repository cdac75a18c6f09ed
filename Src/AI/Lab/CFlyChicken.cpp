#include "AI/Lab/CFlyChicken.h"

#include "AI/Common/BonusManager.h"
#include "AI/Common/GroundContact.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundLineUnder.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lab/CEggWeaponStates.h"
#include "AI/Lab/CFlyChickenStates.h"
#include "Common/ErrorLog.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"

#include <algorithm>
#include <cmath>

CFlyChicken::CFlyChicken()
{
	m_Type = RQ_MESSAGE_TAG_EGG_COCK;
	CFlyChicken::Init();
}

CFlyChicken::~CFlyChicken()
{
	CFlyChicken::Release();
}

bool CFlyChicken::Init()
{
	m_bAnimating = true;
	RefreshLua();
	return true;
}

void CFlyChicken::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("FLYCHICKEN", Level());
	SetHP(m_nMaxHP);
}

bool CFlyChicken::LoadRes()
{
	if (!CLevelActor::LoadRes() || m_loadedFiles.empty() ||
	    !m_missiles.LoadTemplate(*this, m_loadedFiles.front()))
		return false;
	m_missiles.Template()->m_nAutoAimingMask = 0xFFFFFFFFu;
	if (!PooledPiece::Take(*this, m_pBomb) || !m_pBomb->Load(BOMB_BANK, true))
	{
		LogError("flying chicken %d: its bomb cannot be loaded", GetId());
		return false;
	}
	m_pBomb->SetHost(this);
	m_pBomb->InitActorColBox();
	return true;
}

void CFlyChicken::ReleaseBomb()
{
	if (!m_pBomb)
		return;
	if (m_pBomb->m_bActive)
		m_pBomb->InActivate();
	if (m_bBombInPhysics)
		if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
			pool->RemoveFromPhysics(m_pBomb);
	m_bBombInPhysics = false;
	PooledPiece::Give(m_pBomb);
}

bool CFlyChicken::Release()
{
	m_missiles.Release();
	ReleaseBomb();
	return true;
}

void CFlyChicken::Reset()
{
	// A fight played again starts with no bomb or missile out.
	m_missiles.ReleaseClones();
	if (m_pBomb && m_pBomb->m_bActive)
		m_pBomb->InActivate();
	if (m_pBomb && m_bBombInPhysics)
		if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		{
			pool->RemoveFromPhysics(m_pBomb);
			m_bBombInPhysics = false;
		}
	CLevelActor::Reset();
	m_nTimer = 0;
	m_crashFloor.reset();
	// The fight played again starts with the hall as the level began.
	if (IActorLevel* level = Level())
		level->PlayForeground(true);
}

stBonus* CFlyChicken::GunBonus()
{
	IActorLevel* level = Level();
	BonusManager* bonuses = level ? level->GetBonusManager() : nullptr;
	return bonuses && m_nBonusHandle >= 0 ? bonuses->GetDynamicBonus(m_nBonusHandle) : nullptr;
}

void CFlyChicken::Activate()
{
	CLevelActor::Activate();
	ChangeState(CFlyChickenInitState::GetSingletonPtr());
	// One hidden pickup for the level's run: a later waking keeps it, a
	// level reset (which drops the record) makes a new one.
	if (GunBonus())
		return;
	IActorLevel* level = Level();
	if (BonusManager* bonuses = level ? level->GetBonusManager() : nullptr)
		m_nBonusHandle =
		    bonuses->AddDynamicBonus({BONUS_BULLET, static_cast<int>(m_fPosX), static_cast<int>(m_fPosY), 0});
}

void CFlyChicken::InActivate()
{
	m_missiles.ReleaseClones();
	CLevelActor::InActivate();
}

bool CFlyChicken::CheckInActivate(float cx, float cy)
{
	m_missiles.Sweep(cx, cy);
	// It leaves only once dead and done, and not while the level it ended
	// fades out: it lies there in view to the last frame.
	const IActorLevel* level = Level();
	return m_bFinished && !(level && level->IsEnded());
}

void CFlyChicken::StartCrash()
{
	m_V.set(0.f, 0.f);
	m_A.set(0.f, CRASH_GRAVITY);
	// Measured from its box's bottom: a ledge it hangs over, not one beside it.
	const float bottom = static_cast<float>(GetActorColBoxInWorld().LowerRightCorner.Y);
	m_crashFloor = GroundLineUnder::Find(Level(), m_fPosX, std::min(bottom, m_fPosY + LIE_DEPTH));
	if (!m_crashFloor)
		m_A.set(0.f, 0.f);
	// Beaten, it hurts no more: its missiles still in the air go with it,
	// so the life that won the fight is not lost while it lies there.
	m_missiles.ReleaseClones();
}

bool CFlyChicken::Crash()
{
	if (!m_crashFloor)
		return true;
	// It falls until the lowest of the frame shown meets the ground; once
	// down, each frame of its tumble keeps its lowest point there, none of
	// it in the floor's band under the line.
	const float depth = static_cast<float>(GetFrameBox().LowerRightCorner.Y);
	if (m_A.Y != 0.f && m_fPosY + depth < *m_crashFloor)
		return false;
	SetPosition(m_fPosX, *m_crashFloor - depth, m_fPosZ);
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	return true;
}

void CFlyChicken::Update(float ms)
{
	m_missiles.Update(ms);
	if (m_pBomb && m_pBomb->m_bActive)
		m_pBomb->Update(ms);
	if (m_pBomb && !m_pBomb->m_bActive && m_bBombInPhysics)
	{
		if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
			pool->RemoveFromPhysics(m_pBomb);
		m_bBombInPhysics = false;
	}
	const float fromX = m_fPosX;
	CLevelActor::Update(ms);
	KeepOutOfWalls(fromX);
	KeepAboveGround();
}

void CFlyChicken::KeepAboveGround()
{
	// Beaten, its tumble lands it on the ground itself.
	IActorLevel* level = Level();
	if (!level || IsDead())
		return;
	CActor* hero = level->GetNearestMainPlayer(this, IActorLevel::NEAR_X | IActorLevel::NEAR_Y);
	if (!hero)
		return;
	// From the hero's middle (he may be pressed a little into his floor),
	// or from its body's top when that is lower: a ledge it flies through
	// beside him does not lift it.
	const float heroMiddle = static_cast<float>(hero->GetActorColBoxInWorld().getCenter().Y);
	const float top = static_cast<float>(GetActorColBoxInWorld().UpperLeftCorner.Y);
	const std::optional<float> ground = GroundLineUnder::Find(level, m_fPosX, std::max(heroMiddle, top));
	if (!ground)
		return;
	// The frame shown, the taller hurt frames too: it is drawn after this.
	const float depth = static_cast<float>(GetFrameBox().LowerRightCorner.Y);
	if (m_fPosY + depth <= *ground)
		return;
	SetPosition(m_fPosX, *ground - depth, m_fPosZ);
	m_V.Y = std::min(m_V.Y, 0.f);
}

void CFlyChicken::KeepOutOfWalls(float fromX)
{
	// Its drawing's reach on each side, as the frame shown is turned: its
	// head reaches less far than its tail, so pressing a hero at a wall it
	// comes head first to within a peck of him.
	const zov::core::rect<int> drawn = GetFrameBox();
	const zov::core::rect<int> body = GetActorColBox();
	float x = m_fPosX;
	bool stopped = false;
	for (const float way : {-1.f, 1.f})
	{
		const float reach =
		    static_cast<float>(way < 0.f ? -drawn.UpperLeftCorner.X : drawn.LowerRightCorner.X);
		// From where it came when it moved that way (it never passes a wall in
		// one frame), else from where it is: a turn or a hop at a wall that
		// puts a wider frame's side into it moves it out too.
		const float from = (m_fPosX - fromX) * way > 0.f ? fromX : m_fPosX - way;
		// A wall stops it only when it faces both its body's top and bottom:
		// it flies on past a thin ledge.
		float at = m_fPosX;
		bool faced = true;
		for (const int dy : {body.UpperLeftCorner.Y, body.LowerRightCorner.Y})
		{
			float to = m_fPosX;
			if (!GroundContact::StopAtWall(from, to, m_fPosY + static_cast<float>(dy), reach))
			{
				faced = false;
				break;
			}
			at = way > 0.f ? std::min(at, to) : std::max(at, to);
		}
		if (!faced)
			continue;
		x = way > 0.f ? std::min(x, at) : std::max(x, at);
		if (m_V.X * way > 0.f)
			m_V.X = 0.f;
		stopped = true;
	}
	if (stopped && x != m_fPosX)
		SetPosition(x, m_fPosY, m_fPosZ);
}

void CFlyChicken::Draw()
{
	m_missiles.Draw();
	if (m_pBomb && m_pBomb->m_bActive)
		m_pBomb->Draw();
	CLevelActor::Draw();
}

void CFlyChicken::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!other || !point || point->separation == 0.f ||
	    !(other->GetFilterData().categoryBits & GroundKind::Hurt))
		return;
	auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other));
	if (props && props->owner)
		return;
	b2Vec2 n = point->normal;
	if (point->shape2 == other)
		n = -n;
	const float sep = point->separation;
	const zov::core::vector2df push =
	    n.y >= -0.5f ? zov::core::vector2df(n.x * sep, n.y * sep) : zov::core::vector2df(0.f, n.y * sep);
	const int mask = props && props->dirMask != 0 ? props->dirMask : 64;
	const zov::core::vector2df a = ShapeProperties::GetAdjustedDir({n.x, n.y}, mask);
	if (a.X * a.X + a.Y * a.Y <= 0.1f)
		return;
	SetPosition(m_fPosX - push.X, m_fPosY - push.Y, m_fPosZ);
	if (std::fabs(m_V.X) > 100.f)
		if (IActorLevel* level = Level())
			level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX - 100.f * a.X,
			                  static_cast<float>(GetActorColBoxInWorld().getCenter().Y));
}

void CFlyChicken::CreatePhysics(b2World* world)
{
	ActorSensorBody::BuildFromColBox(
	    *this, world, GroundKind::Hurt, 17, 10,
	    [](int l, int t, int r, int b) -> std::vector<b2Vec2>
	    {
		    const auto p = [](int x, int y) { return b2Vec2(static_cast<float>(x), static_cast<float>(y)); };
		    const int w = r - l, h = b - t;
		    return {p(l, t + h / 6), p(r - w / 4, t + h / 6), p(r - w / 4, b), p(l, b)};
	    });
}

bool CFlyChicken::IsCollisionWithHero(CActor* hero)
{
	if (!hero)
		return false;
	const zov::core::rect<int> a = GetActorColBoxInWorld(), b = hero->GetActorColBoxInWorld();
	return a.UpperLeftCorner.X < b.LowerRightCorner.X && b.UpperLeftCorner.X < a.LowerRightCorner.X &&
	       a.UpperLeftCorner.Y < b.LowerRightCorner.Y && b.UpperLeftCorner.Y < a.LowerRightCorner.Y;
}

void CFlyChicken::TryToAttack()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CActor* hero = level->GetMainPlayerActor(i); hero && IsCollisionWithHero(hero))
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), PECK_KIND, hero), PECK_KIND);
}

bool CFlyChicken::IsGunBonusActive()
{
	const stBonus* bonus = GunBonus();
	return bonus && bonus->bActive == 1;
}

void CFlyChicken::ActivateGunBonus(float x, float y)
{
	if (stBonus* bonus = GunBonus())
	{
		bonus->nX = static_cast<int>(x);
		bonus->nY = static_cast<int>(y);
		bonus->bActive = 1;
	}
}

void CFlyChicken::ShootWeapon(CHICKEN_WEAPON_TYPE type)
{
	if (type == CHICKEN_MISSILE)
	{
		m_missiles.Launch(m_fPosX, m_fPosY, CEggWeaponMissileState::GetSingletonPtr());
		return;
	}
	if (!m_pBomb || m_pBomb->m_bActive)
		return;
	m_pBomb->m_vStartPos.set(m_fPosX, m_fPosY);
	m_pBomb->Activate();
	m_pBomb->ChangeState(CChickenBombInitState::GetSingletonPtr());
	if (!m_bBombInPhysics)
		if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		{
			pool->AddToPhysics(m_pBomb);
			m_bBombInPhysics = true;
		}
}

bool CFlyChicken::AboveMissileShare(int hp) const
{
	return hp * 100 > m_nMaxHP * MISSILE_HP_PERCENT;
}

void CFlyChicken::Answer()
{
	const auto* hero = dynamic_cast<CWorm*>(m_pLinkActor);
	const int ammo = hero ? hero->Weapons().m_nAmmo[WP_SHOOT] : LOW_AMMO + 1;
	if (ammo > LOW_AMMO || IsGunBonusActive() || !GunBonus())
		ShootWeapon(AboveMissileShare(m_nHP) ? CHICKEN_BOMB : CHICKEN_MISSILE);
	else
		ActivateGunBonus(m_bFace2Right ? m_fPosX + PICKUP_OFFSET_X : m_fPosX - PICKUP_OFFSET_X,
		                 m_fPosY + PICKUP_OFFSET_Y);
}
