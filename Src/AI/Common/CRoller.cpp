/*
 * Sets up a roller drum from its record and bank and gives it a sensor box that sits apart from
 * its drawn position. Init reads the tuning, so it has to run before InitFromRecord, which falls
 * back on the tuned speed and derives the box's width and offset. LoadRes then takes the radius
 * from the first frame.
 */
#include "AI/Common/CRoller.h"

#include "AI/Common/CRollerStates.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "Common/ErrorLog.h"

CRoller::CRoller()
{
	CRoller::Init();
}

bool CRoller::Init()
{
	CActor::Init();
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	m_Type = RQ_MESSAGE_TAG_ROLLER;
	return true;
}

bool CRoller::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	const auto& w = record.words;
	const float speed = w[kWordFallSpeed];
	// A speed of -1 or below means the tuned one; 0 is kept as given.
	m_fFallSpeed = speed <= -1.f ? m_Tuning.fallSpeed : speed;
	const float left = w[ActorRecord::LEFT_END] <= 0 ? kDefaultLeft : float(w[ActorRecord::LEFT_END]);
	const float right = w[ActorRecord::RIGHT_END] <= 0 ? kDefaultRight : float(w[ActorRecord::RIGHT_END]);
	m_fSliceWidth = right - left;
	// With both ends unset the slice is 720 - 170 = 550 wide and its centre lies 170 + 275 = 445
	// right of the start.
	m_vPhysicsOffset = {left + m_vStartPos.X + m_fSliceWidth / 2,
	                    m_vStartPos.Y + m_Tuning.physicsTop + m_Tuning.physicsHeight / 2};
	return true;
}

bool CRoller::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	TakeRadioFromBank();
	return true;
}

void CRoller::TakeRadioFromBank()
{
	// The half is a whole number: a frame 1 high gives 0 and is refused.
	const int half = GetFrameHeight(0) / 2;
	if (float(half) < kMinRadio)
	{
		// The hero's roll divides by the radius.
		LogError("roller bank: frame 0 is %d high; radius kept at %g", GetFrameHeight(0), double(m_fRadio));
		return;
	}
	m_fRadio = float(half);
}

void CRoller::Activate()
{
	CLevelActor::Activate();
	SetAnimation(0, -1, true);
	ChangeState(CRollerInit::GetSingletonPtr());
}

void CRoller::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

zov::core::vector2df CRoller::GetPhysicsPos()
{
	// The offset was taken at the start position, so adding the distance moved since then keeps
	// the box with the drum.
	return m_vPhysicsOffset + (GetWorldPos() - m_vStartPos);
}

void CRoller::CreatePhysics(b2World* world)
{
	const zov::core::vector2df at = GetPhysicsPos();
	ActorSensorBody body(*this, world, at.X, at.Y);
	if (!body)
		return;
	m_ShapeProperties = {this, 0, 0};
	m_pShape = body.AddBox(m_fSliceWidth, m_Tuning.physicsHeight, GroundKind::Roller, &m_ShapeProperties);
	body.Finish();
}
