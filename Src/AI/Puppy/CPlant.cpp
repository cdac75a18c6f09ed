#include "AI/Puppy/CPlant.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CPlantStates.h"
#include "Common/Math.h"
#include "LvPlanetPlantAnim.h"

#include <cmath>

namespace
{
constexpr char kPlantBank[] = "data/2d/lv_planet/plant.celpack";

// The first three splinters are leaves, the last two thorns.
int SplinterAnim(int i)
{
	return i < 3 ? LvPlanetPlantAnim::leaf : LvPlanetPlantAnim::thorn;
}
} // namespace

CPlant::CPlant()
{
	m_Type = RQ_MESSAGE_TAG_PLANT;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	RefreshLua();
}

void CPlant::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

bool CPlant::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	for (int i = 0; i < SPLINTERS; ++i)
	{
		m_splinters[i] = std::make_unique<AnimObject2D>();
		if (!m_splinters[i]->Load(kPlantBank))
			return false;
		m_splinters[i]->SetAnimation(SplinterAnim(i), -1, true);
		m_splinters[i]->m_bAnimating = true;
		m_splinters[i]->m_bVisible = false;
	}
	return true;
}

bool CPlant::Release()
{
	for (auto& splinter : m_splinters)
		splinter.reset();
	return true;
}

void CPlant::Reset()
{
	for (auto& splinter : m_splinters)
		if (splinter)
			splinter->m_bVisible = false;
	CLevelActor::Reset();
	m_bSpent = false;
}

void CPlant::Activate()
{
	CLevelActor::Activate();
	m_fStartX = m_fPosX;
	ChangeState(CPlantInit::GetSingletonPtr());
}

void CPlant::Update(float ms)
{
	CLevelActor::Update(ms);
	for (auto& splinter : m_splinters)
		if (splinter)
			splinter->Update(FrameMs());
	m_pool.CleanMsgPool();
}

void CPlant::Draw()
{
	CLevelActor::Draw();
	for (auto& splinter : m_splinters)
		if (splinter && splinter->m_bVisible)
			splinter->Draw();
}

bool CPlant::IsAutoAimingTarget(int)
{
	return m_nAnim == LvPlanetPlantAnim::idle;
}

bool CPlant::IsDovoNear() const
{
	const CDovo* puppy = CDovo::OfLevel();
	return puppy && std::fabs(puppy->GetX() - static_cast<float>(m_Params[ActorRecord::POSX])) <= DOVO_NEAR;
}

bool CPlant::CheckActivate(float cx, float cy)
{
	if (!m_bActive && m_bCanActivate && IsDovoNear())
		return true;
	return CLevelActor::CheckActivate(cx, cy);
}

bool CPlant::CheckInActivate(float cx, float cy)
{
	// Digesting, or with the puppy close by, it stays awake wherever the camera is.
	if (m_pCurrentState == CPlantBind::GetSingletonPtr() || IsDovoNear())
		return false;
	return CLevelActor::CheckInActivate(cx, cy);
}

bool CPlant::LetsDovoGo() const
{
	return m_nAnim == LvPlanetPlantAnim::spit || m_nAnim == LvPlanetPlantAnim::spent;
}

bool CPlant::IsCollisionWithActor(CActor* other)
{
	return other && Overlap(GetActorColBoxInWorld(), other->GetActorColBoxInWorld());
}

bool CPlant::IsAttackHero()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (CWorm* hero = Hero(i); hero && IsCollisionWithActor(hero))
		{
			hero->AddAttacker(this, CWeaponInfo::GetDamage(ATTACK_PLANT, hero), ATTACK_PLANT);
			return true;
		}
	return false;
}

void CPlant::IsBindDovo()
{
	CDovo* puppy = CDovo::OfLevel();
	if (!puppy || !IsCollisionWithActor(puppy))
		return;
	m_pLinkActor = puppy;
	RQ_MESSAGE_PACK swallow{RQ_MESSAGE_TAG_PLANT, -1, 0, 0, this};
	puppy->ReceiveMsg(swallow);
}

bool CPlant::HasBindDovo()
{
	return m_pool.GetMsg(0, RQ_MESSAGE_TAG_DOVO, -1) != nullptr;
}

void CPlant::ThrowSplinters()
{
	for (int i = 0; i < SPLINTERS; ++i)
	{
		const float vx = static_cast<float>((Math::Rand() % 10 - 5) * 100);
		const float vy = static_cast<float>((Math::Rand() % 10) * -100);
		m_splinterV[i].set(vx, vy);
		if (!m_splinters[i])
			continue;
		m_splinters[i]->m_fPosX = m_fPosX;
		m_splinters[i]->m_fPosY = m_fPosY;
		m_splinters[i]->m_fPosZ = 0.f;
		m_splinters[i]->m_bVisible = true;
	}
}

void CPlant::MoveSplinters(float ms)
{
	const float dt = ms / 1000.f;
	bool flying = false;
	for (int i = 0; i < SPLINTERS; ++i)
	{
		AnimObject2D* s = m_splinters[i].get();
		if (!s || !s->m_bVisible)
			continue;
		const float old = m_splinterV[i].Y;
		m_splinterV[i].Y += 1000.f * dt;
		const float y = s->m_fPosY + dt * (old + m_splinterV[i].Y) * 0.5f;
		if (y >= SPLINTER_END_Y)
		{
			s->m_bVisible = false;
			continue;
		}
		s->m_fPosX += dt * m_splinterV[i].X;
		s->m_fPosY = y;
		flying = true;
	}
	if (!flying)
		m_bSpent = true;
}
