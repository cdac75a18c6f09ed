/*
 * Makes the fan felt in two ways: a message to every hero whose box meets its own, and a physics
 * sensor derived from its collision box. The animation chosen on loading gives that box, so it has
 * to be set before the sensor is built.
 */
#include "AI/Lab/CFan.h"

#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Framework/RQMessage.h"
#include "generated/Lv05LabElementsAnim.h"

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
	// An inactive fan sends nothing; an active one repeats the message on each update, since no
	// overlap is remembered.
	if (m_bActive)
		if (const IActorLevel* level = Level())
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
	ActorSensorBody::BuildFromColBox(
	    *this, world, GroundKind::Transfer, 0, SHAPE_VALUE,
	    [](int l, int t, int r, int b) -> std::vector<b2Vec2>
	    {
		    const auto p = [](int x, int y) { return b2Vec2(static_cast<float>(x), static_cast<float>(y)); };
		    // For a box of -50..50 by -40..40 the right edge becomes 2*50+50 = 150 and the bottom
		    // 2*40+100+40 = 220; left and top stay.
		    return {p(l, t), p(2 * r - l, t), p(2 * r - l, 2 * b + 100 - t), p(l, 2 * b + 100 - t)};
	    });
}
