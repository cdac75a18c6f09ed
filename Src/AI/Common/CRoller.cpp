#include "AI/Common/CRoller.h"

#include "AI/Common/CRollerStates.h"
#include "AI/Common/SensorBody.h"
#include "Common/ConfigValue.h"
#include "Common/ErrorLog.h"
#include "Game/Box2DAdapter.h"

bool CRoller::Init(const ActorRecord& record)
{
	if (!CPlaceholderActor::Init(record))
		return false;
	m_nAutoAimingMask = 0;
	m_hasCollision = true;
	RefreshLua();
	const float speed = record.words[kWordFallSpeed];
	m_fFallSpeed = speed <= -1.f ? ROLLER_FALL_SPEED : speed;
	const float left = record.words[ActorRecord::LEFT_END];
	const float right = record.words[ActorRecord::RIGHT_END];
	m_fLeft = left <= 0.f ? kDefaultLeft : left;
	m_fSliceWidth = (right <= 0.f ? kDefaultRight : right) - m_fLeft;
	m_vPhysicsOffset = {m_fLeft + m_home.X + m_fSliceWidth / 2,
	                    m_home.Y + ROLLER_PHYSICS_TOP + ROLLER_PHYSICS_HEIGHT / 2};
	return true;
}

bool CRoller::LoadRes()
{
	if (!CPlaceholderActor::LoadRes())
		return false;
	const int half = m_sprite.GetFrameHeight(0) / 2;
	if (float(half) < kMinRadio)
	{
		LogError("roller bank: frame 0 is %d high; radius kept at %g", m_sprite.GetFrameHeight(0),
		         double(ROLLER_RADIO));
		return true;
	}
	ROLLER_RADIO = float(half);
	return true;
}

void CRoller::Activate()
{
	CPlaceholderActor::Activate();
	m_sprite.SetAnimation(0, -1, true);
	m_sprite.m_bAnimating = true;
	m_V = m_A = {};
	ChangeState(CRollerInit::GetSingletonPtr());
}

void CRoller::Update(float ms)
{
	CPlaceholderActor::Update(ms);
	if (IsActive())
		CStateMachine::Update();
}

void CRoller::RefreshLua()
{
	if (s_bLuaRead && !g_bForceRefreshLua)
		return;
	s_bLuaRead = true;
	ROLLER_FALL_SPEED = getConfigValue<float>("ROLLER_FALL_SPEED", "roller_params");
	ROLLER_PHYSICS_TOP = getConfigValue<float>("ROLLER_PHYSICS_TOP", "roller_params");
	ROLLER_PHYSICS_HEIGHT = getConfigValue<float>("ROLLER_PHYSICS_HEIGHT", "roller_params");
}

zov::core::vector2df CRoller::GetPhysicsPos()
{
	return m_vPhysicsOffset + (GetWorldPos() - m_home);
}

void CRoller::CreatePhysics(b2World* world)
{
	const zov::core::vector2df at = GetPhysicsPos();
	if (!m_pBody)
		m_pBody = SensorBody::Create(world, at.X, at.Y);
	if (!m_pBody)
		return;
	m_ShapeProperties = {this, 0, 0};
	m_pShape =
	    SensorBody::AddBox(m_pBody, m_fSliceWidth, ROLLER_PHYSICS_HEIGHT, kCategory, &m_ShapeProperties);
	box2d_adapter::SetMassFromShapes(m_pBody);
	box2d_adapter::SetUserData(m_pBody, this);
}
