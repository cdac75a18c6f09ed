/*
 * Moves a gate between its rest height and its opening height in answer to messages. ReceiveMsg
 * only queues them; the next Update takes the sender as controller and sets the upward speed, and
 * once that controller has ended or gone inactive the speed turns downward. Activate has to come
 * first, since it records the rest height that the limits in Update are measured from.
 */
#include "AI/Lava/CGate.h"

#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lava/CGateStates.h"
#include "Game/LevelData/GroundKind.h"

namespace
{
// The activation area of a gate reaches 100 px further on each side than an
// ordinary actor's: it is wide and must be up before a hero reaches it.
constexpr float kWiden = 100.f;
constexpr std::uint16_t kTopStripDamage = 10;
} // namespace

CGate::CGate()
{
	m_Type = RQ_MESSAGE_TAG_GATE;
	CGate::Init();
}

bool CGate::Init()
{
	m_bAnimating = true;
	m_messages.CleanMsgPool();
	RefreshLua();
	return true;
}

void CGate::RefreshLua()
{
	m_tuning.ReadFromScript();
}

void CGate::Reset()
{
	CLevelActor::Reset();
	m_controller = nullptr;
	// Dropping the controller and the queued messages keeps a restarted gate from carrying on an
	// opening begun before the reset.
	m_messages.CleanMsgPool();
}

bool CGate::CheckActivate(float cx, float cy)
{
	return !IsRemoved() &&
	       CheckActivateWith(
	           cx, cy,
	           {ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT - kWiden, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP,
	            ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT + kWiden, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM});
}

bool CGate::CheckInActivate(float cx, float cy)
{
	// An inactive gate answers false, and a removed one goes wherever the view is. The sides widen
	// by the same kWiden as in CheckActivate, so the two areas keep the distance the default boxes
	// have.
	return m_bActive && (IsRemoved() || CheckInActivateWith(cx, cy,
	                                                        {ACTOR_DEFAULT_INACTIVATE_BOX_MOD_LEFT - kWiden,
	                                                         ACTOR_DEFAULT_INACTIVATE_BOX_MOD_TOP,
	                                                         ACTOR_DEFAULT_INACTIVATE_BOX_MOD_RIGHT + kWiden,
	                                                         ACTOR_DEFAULT_INACTIVATE_BOX_MOD_BOTTOM}));
}

void CGate::Activate()
{
	CLevelActor::Activate();
	m_restY = m_fPosY;
	ChangeState(CGateStateInit::GetSingletonPtr());
}

void CGate::Update(float ms)
{
	if (const RQ_MESSAGE_PACK* msg = m_messages.GetMsg(0, RQ_MESSAGE_TAG_GATE, -1))
	{
		m_controller = static_cast<CActor*>(msg->pSender);
		// Y grows downward, so rising is negative: a speed of 300 gives V.Y = -300.
		m_V.Y = -static_cast<float>(m_tuning.moveUpSpeed);
	}
	// Tested after the message, so a control that has already ended sends the gate down even in
	// the frame its message is read. The pointer is kept, so the speed is set anew each frame and
	// zeroed below at rest.
	if (m_controller && (m_controller->HasEnded() || !m_controller->m_bActive))
		m_V.Y = static_cast<float>(m_tuning.moveDownSpeed);
	CLevelActor::Update(ms);
	// Held within its travel: at rest once it falls back, never above its height.
	if (m_fPosY >= m_restY && m_V.Y > 0.f)
	{
		SetPosition(m_fPosX, m_restY, m_fPosZ);
		m_V.Y = 0.f;
	}
	else if (const float top = m_restY - static_cast<float>(m_tuning.moveHeight); m_fPosY < top)
		SetPosition(m_fPosX, top, m_fPosZ);
	// Further requests from the same frame are dropped, so none of them starts a rise later.
	m_messages.CleanMsgPool();
}

bool CGate::IsCollisionWithHero(int i)
{
	CWorm* hero = Hero(i);
	return hero && HasAttackBox() && Overlap(hero->GetActorColBoxInWorld(), GetAttackBoxInWorld());
}

void CGate::CreatePhysics(b2World* world)
{
	ActorSensorBody body(*this, world);
	if (!body)
		return;
	const zov::core::rect<int> box = GetActorColBox();
	const float l = float(box.UpperLeftCorner.X), t = float(box.UpperLeftCorner.Y);
	const float r = float(box.LowerRightCorner.X), b = float(box.LowerRightCorner.Y);
	// A tenth of the box's width is added on both sides: 200 px gives 20, so the wall reaches 20
	// px past the box and the 10 px high strip 18 px.
	const float c = float((box.LowerRightCorner.X - box.UpperLeftCorner.X) / 10);
	// The wall is plain ground to everyone; the strip on top hurts.
	m_ShapeProperties.owner = nullptr;
	m_ShapeProperties.dirMask = 0;
	m_ShapeProperties.damage = 0;
	// The strip has its own record because it carries damage while the wall's says 0.
	m_topStrip.owner = nullptr;
	m_topStrip.dirMask = 0;
	m_topStrip.damage = kTopStripDamage;
	m_pShape =
	    body.Add({{l - c, t}, {r + c, t}, {r + c, b}, {l - c, b}}, GroundKind::Solid, &m_ShapeProperties);
	body.Add({{l - c + 2, t - 10}, {r + c - 2, t - 10}, {r + c - 2, t}, {l - c + 2, t}}, GroundKind::Hurt,
	         &m_topStrip);
	body.Finish();
}
