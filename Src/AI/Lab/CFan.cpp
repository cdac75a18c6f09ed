#include "AI/Lab/CFan.h"

#include "AI/Common/SensorBody.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Lv05LabElementsAnim.h"

CFan::CFan()
{
	m_Type = RQ_MESSAGE_TAG_FAN;
	CFan::Init();
}

bool CFan::Init()
{
	m_nAutoAimingMask = 0;
	m_bAnimating = true;
	return true;
}

bool CFan::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	// A record that names no animation shows the turning fan; its box
	// shapes the sensor.
	if (m_nStartAnimID < 0)
		m_nStartAnimID = Lv05LabElementsAnim::fan;
	SetAnimation(m_nStartAnimID, -1, true);
	return true;
}

void CFan::Activate()
{
	CLevelActor::Activate();
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CFan::Update(float ms)
{
	if (m_bActive)
		if (const IActorLevel* level = IActorLevel::GetCurrent())
			for (int i = 0; i < level->GetMainPlayerCount(); ++i)
			{
				CActor* hero = level->GetMainPlayerActor(i);
				if (hero && GetActorColBoxInWorld().isRectCollided(hero->GetActorColBoxInWorld()))
				{
					RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_FAN, -1, 0, 0, this};
					hero->ReceiveMsg(msg);
				}
			}
	CLevelActor::Update(ms);
}

void CFan::CreatePhysics(b2World* world)
{
	if (!world)
		return;
	if (!m_pBody)
		m_pBody = SensorBody::Create(world, m_fPosX, m_fPosY);
	if (!m_pBody)
		return;
	const zov::core::rect<int> box = GetActorColBox();
	const int l = box.UpperLeftCorner.X, t = box.UpperLeftCorner.Y;
	const int r = box.LowerRightCorner.X, b = box.LowerRightCorner.Y;
	const auto p = [](int x, int y) { return b2Vec2(static_cast<float>(x), static_cast<float>(y)); };
	m_ShapeProperties.owner = this;
	m_ShapeProperties.dirMask = 0;
	m_ShapeProperties.damage = static_cast<std::uint16_t>(SHAPE_VALUE);
	m_pShape = SensorBody::AddPolygon(
	    m_pBody, {p(l, t), p(2 * r - l, t), p(2 * r - l, 2 * b + 100 - t), p(l, 2 * b + 100 - t)},
	    SENSOR_CATEGORY, &m_ShapeProperties);
	box2d_adapter::SetMassFromShapes(m_pBody);
	box2d_adapter::SetUserData(m_pBody, this);
}
