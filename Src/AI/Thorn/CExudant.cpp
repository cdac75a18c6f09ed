/*
 * Runs a thrown blob as a pooled actor whose m_free flag decides whether it may wake, whether it
 * counts as dead and when it goes back to sleep. Make builds it hidden and free, Throw places it
 * and clears the flag, and Activate starts its state machine. Free, or leaving play, returns it to
 * the pool. Ground contact works through m_landed, which the states read.
 */
#include "AI/Thorn/CExudant.h"

#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/Kit/PoolRecord.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Thorn/CExudantStates.h"
#include "generated/SoundIds.h"

CExudant::CExudant()
{
	m_Type = RQ_MESSAGE_TAG_EXUDANT;
	m_bAnimating = true;
	CExudant::RefreshLua();
}

std::unique_ptr<CExudant> CExudant::Make(const CActor& owner, int kind)
{
	auto blob = CActor::BuildIn<CExudant>(owner.Level());
	if (!blob->InitFromRecord(PoolRecord(owner, CLASS_ID)) || !blob->LoadRes())
		return nullptr;
	blob->m_kind = kind;
	blob->Free();
	return blob;
}

void CExudant::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("EXUDANT", Level());
	SetHP(m_nMaxHP);
}

bool CExudant::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	StartStill(*this, record);
	return true;
}

// Health and m_nFlag are held across the base reset, so both come out with the values they had
// before it.
void CExudant::Reset()
{
	const int hp = GetHP();
	const int flag = m_nFlag;
	CLevelActor::Reset();
	SetHP(hp);
	m_nFlag = flag;
}

void CExudant::Activate()
{
	// The thrower's velocity and pull stay.
	const zov::core::vector2df v = m_V, a = m_A;
	CLevelActor::Activate();
	SetV(v);
	SetA(a);
	m_nFlags = m_bFace2Right ? 1 : 0;
	ChangeState(CExudantInit::GetSingletonPtr());
}

bool CExudant::CheckInActivate(const zov::core::rect<float>& view)
{
	// A free blob that is still active leaves play whatever the view is; a thrown one is left to
	// the base's test. Leaving either way frees it for another throw.
	const bool out = m_free ? m_bActive : CLevelActor::CheckInActivate(view);
	if (out)
		Free();
	return out;
}

void CExudant::Throw(float x, float y, const zov::core::vector2df& v, const zov::core::vector2df& a,
                     bool sound)
{
	// The throw point also becomes the start position, where SplashedToInit puts the blob back
	// after it lands.
	m_vStartPos.set(x, y);
	SetPosition(x, y, m_fPosZ);
	SetV(v);
	SetA(a);
	m_free = false;
	m_bVisible = true;
	m_bAnimating = true;
	if (sound)
		Sfx::Play(SoundId::BUBBLES3);
}

void CExudant::Free()
{
	m_free = true;
	m_bAnimating = false;
	m_bVisible = false;
}

bool CExudant::IsCollisionWithHero(int index)
{
	CWorm* hero = Hero(index);
	return !IsEgg() && hero && hero->IsActive() &&
	       Overlap(GetActorColBoxInWorld(), hero->GetActorColBoxInWorld());
}

bool CExudant::Attack()
{
	// The search stops at the first hit: when two heroes touch the blob at once, only the lower
	// index is hurt by this call.
	for (int i = 0; i < HeroCount(); ++i)
		if (IsCollisionWithHero(i))
		{
			CWorm* hero = Hero(i);
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_VENOM, hero), ATTACK_VENOM);
			return true;
		}
	return false;
}

void CExudant::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	GroundPush::Land(*this, other, point, GroundKind::Ground, m_landed);
}
