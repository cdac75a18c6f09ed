#include "AI/Common/CBalloon.h"

#include "AI/Common/CBalloonStates.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/WormGround.h"
#include "Sound/CSoundManager.h"
#include "SoundIds.h"

CBalloon::CBalloon()
{
	m_Type = RQ_MESSAGE_TAG_BALLOON;
	CBalloon::Init();
}

bool CBalloon::Init()
{
	CActor::Init();
	m_nMaxHP = GetMaxHPFromLua<int>("BALLOON");
	SetHP(m_nMaxHP);
	GetSprite().m_bAnimating = true;
	RefreshLua();
	return true;
}

bool CBalloon::InitFromRecord(const ActorRecord& record)
{
	const bool ok = CLevelActor::InitFromRecord(record);
	m_vStartPos = GetHomePoint();
	return ok;
}

void CBalloon::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CBalloon::Reset()
{
	m_bFalling = m_bLanded = false;
	m_bFinished = false;
	CleanAttackerInfo();
	SetHP(m_nMaxHP);
	ResetToRecord();
}

void CBalloon::Activate()
{
	ActivateShown();
	ChangeState(CBalloonFloating::GetSingletonPtr());
}

void CBalloon::Update(float ms)
{
	m_fFrameMs = ms;
	GetSprite().Update(ms);
	CStateMachine::Update();
	m_messages.CleanMsgPool();
}

bool CBalloon::IsCollisionWithHero(CActor* hero)
{
	if (!hero)
		return false;
	if (!hero->m_bVisible)
		return false;
	return GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld());
}

void CBalloon::Burst()
{
	m_V = m_A = {};
	m_bFalling = false;
	if (IActorLevel* level = IActorLevel::GetCurrent())
		level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
	if (CSoundManager* sound = CSoundManager::msSingleton)
		sound->PlaySound(SoundId::FART4, 0, true);
	m_bFinished = true;
	SetHP(0);
	Remove();
}

void CBalloon::FallTo(float y)
{
	float floor = 0.f;
	if (m_V.Y > 0.f && CWormGround::FindFloor(m_fPosX, m_fPosY - 1.f, y + 0.01f, floor))
	{
		m_bLanded = true;
		m_V.Y = 0.f;
		y = floor;
	}
	SetPosition(m_fPosX, y, m_fPosZ);
}

bool CBalloon::CheckInActivate(const zov::core::rect<float>& view)
{
	if (m_bFinished)
		return IsActive();
	if (!IsActive())
		return false;
	const zov::core::vector2df c = view.getCenter();
	zov::core::rect<int> box = GetActorColBoxInWorld();
	box = box - zov::core::vector2d<int>(int(c.X), int(c.Y));
	const float r = m_Tuning.radius;
	const bool inside = float(box.LowerRightCorner.X) >= ACTOR_DEFAULT_INACTIVATE_BOX_LEFT - r &&
	                    float(box.UpperLeftCorner.X) <= ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT + r &&
	                    float(box.LowerRightCorner.Y) >= ACTOR_DEFAULT_INACTIVATE_BOX_TOP - r &&
	                    float(box.UpperLeftCorner.Y) <= ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM + r;
	if (inside)
		return false;
	// A falling organ leaving the area is gone for good.
	if (GetSprite().m_nAnim == kAnimFalling)
	{
		m_bFinished = true;
		SetHP(0);
		Remove();
	}
	return true;
}
