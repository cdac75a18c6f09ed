/*
 * Gives the plant's states their tools: touch tests, the bite, the swallow message and the
 * splinters, and decides when the plant wakes and sleeps. The swallow is a handshake: IsBindDovo
 * tells the puppy, and HasBindDovo finds its answer in the message pool, which is emptied at the
 * end of each update.
 */
#include "AI/Puppy/CPlant.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CPlantStates.h"
#include "generated/LvPlanetPlantAnim.h"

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

CPlant::CPlant() : m_splinters(SPLINTERS, SPLINTER_END_Y, SplinterAnim)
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
	return m_splinters.Load(kPlantBank);
}

bool CPlant::Release()
{
	m_splinters.Release();
	return true;
}

void CPlant::Reset()
{
	m_splinters.Hide();
	CLevelActor::Reset();
	// Cleared here and not in Activate, so a spent plant that sleeps and wakes again is still
	// spent.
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
	m_splinters.Update(FrameMs());
	m_pool.CleanMsgPool();
}

void CPlant::Draw()
{
	CLevelActor::Draw();
	m_splinters.Draw();
}

bool CPlant::IsAutoAimingTarget(int)
{
	return m_nAnim == LvPlanetPlantAnim::idle;
}

bool CPlant::IsDovoNear() const
{
	const CDovo* puppy = CDovo::OfLevel(Level());
	// Measured from the x in the level record, both ends included: a plant recorded at 1000 has
	// the puppy near from 900 to 1100. Without a puppy the answer is no.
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
	// Goes by the animation and not by m_bSpent, which is set only once the last splinter is gone;
	// the puppy is let go as soon as the spit begins.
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
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_PLANT, hero), ATTACK_PLANT);
			// Stops at the first hero touched, so one call hurts one hero at most.
			return true;
		}
	return false;
}

void CPlant::IsBindDovo()
{
	CDovo* puppy = CDovo::OfLevel(Level());
	if (!puppy || !IsCollisionWithActor(puppy))
		return;
	// The link is set before the message goes out, so it is in place while the puppy handles it.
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
	m_splinters.Burst(m_fPosX, m_fPosY);
}

void CPlant::MoveSplinters(float ms)
{
	// Move answers false when no splinter is left in flight, and that is what ends the digesting
	// state.
	if (!m_splinters.Move(ms))
		m_bSpent = true;
}
