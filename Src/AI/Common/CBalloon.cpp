/*
 * Holds what the balloon's states share: the circle's centre, the frame time, the received
 * messages and the falling and landed flags. An update advances the sprite and then runs the
 * current state, which moves the balloon. While it falls, ground contacts arrive through
 * CheckCollision, which just sets m_bLanded; the dead state acts on that flag and calls Burst.
 */
#include "AI/Common/CBalloon.h"

#include "AI/Common/CBalloonStates.h"
#include "AI/Effects/CEffect.h"
#include "AI/Framework/ActorState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Framework/RQMessage.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"
#include "generated/SoundIds.h"

CBalloon::CBalloon()
{
	m_Type = RQ_MESSAGE_TAG_BALLOON;
	CBalloon::Init();
}

bool CBalloon::Init()
{
	CActor::Init();
	m_nMaxHP = GetMaxHPFromLua<int>("BALLOON", Level());
	SetHP(m_nMaxHP);
	GetSprite().m_bAnimating = true;
	RefreshLua();
	return true;
}

bool CBalloon::InitFromRecord(const ActorRecord& record)
{
	const bool ok = CLevelActor::InitFromRecord(record);
	// The home point becomes the centre of the circle, not a point on it.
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
	// The states' Update takes no time, so they read it from here; it must be set before the state
	// machine runs.
	m_fFrameMs = ms;
	GetSprite().Update(ms);
	CStateMachine::Update();
	// Emptied after the state has read them, so a message counts for one update.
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
	// Clearing m_bFalling also ends the movement in the dead state's Update.
	m_bFalling = false;
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
	Sfx::Play(SoundId::FART4);
	m_bFinished = true;
	SetHP(0);
	Remove();
}

void CBalloon::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	if (!other || !point || point->separation == 0.f || !m_bFalling)
		return;
	if (auto* props = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(other)); props && props->owner)
		return;
	// Y grows downwards, so a negative normal is a surface facing up; walls and ceilings do not
	// land it.
	const float ny = point->normal.y;
	m_bLanded = ny < 0.f;
	// A slope steeper than 60 degrees lands it where it is.
	if (ny > -0.5f)
		return;
	m_V.Y = 0.f;
	// Lifts it out of the ground: a normal of -1 with a separation of -3 moves it up by 3.
	SetPosition(m_fPosX, m_fPosY - ny * point->separation, 0.f);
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
	// The area grows by the circle's radius, so circling near its edge does not by itself switch
	// the balloon off.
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
