/*
 * Simulates an empty suit from activation until a hero puts it on. A message sets a launch speed
 * that the next update uses up; that update first tells touching heroes of the suit, then lets the
 * base class move it, and Land settles the move against walls and ground. Setting m_bFinished
 * stops updates and messages alike, for a worn suit as for a reserve one.
 */
#include "AI/Common/CArmor.h"

#include "AI/Common/GroundContact.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WormGround.h"
#include "AI/Trigger/CTriggerSuperJump.h"
#include "Common/Math.h"

#include <cmath>

namespace
{
// Twice as wide as other actors' activation area.
const zov::core::rect<float> kArmorActivateMods(2.f * ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT,
                                                ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP,
                                                2.f * ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT,
                                                ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM);
} // namespace

CArmor::CArmor()
{
	m_Type = RQ_MESSAGE_TAG_ARMOR;
	CArmor::Init();
}

bool CArmor::Init()
{
	CActor::Init();
	m_nAutoAimingMask = 0;
	return true;
}

bool CArmor::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_nAttachActorID = record.words[kWordAttachActor];
	m_bReserve = m_nAttachActorID != -1;
	if (m_bReserve)
	{
		m_bAnimating = false;
		m_bFinished = true;
	}
	return true;
}

void CArmor::Reset()
{
	CLevelActor::Reset();
	m_bOnGround = false;
	m_fFriction = 0.f;
	m_fJumpSpeed = 0.f;
	if (m_bReserve)
	{
		m_bAnimating = false;
		m_bFinished = true;
	}
}

bool CArmor::CheckActivate(float cx, float cy)
{
	return CheckActivateWith(cx, cy, kArmorActivateMods);
}

void CArmor::Activate()
{
	CLevelActor::Activate();
	m_bAnimating = m_bVisible = true;
	m_A = {0.f, kGravity};
	m_fJumpSpeed = 0.f;
	SetAnimation(0, 1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
}

void CArmor::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (!m_bActive || m_bFinished || msg.nTag != RQ_MESSAGE_TAG_TRIGGER_SUPER_JUMP)
		return;
	// The launch speed is the sending pad's own; only an upward one counts.
	const auto* pad = dynamic_cast<const CTriggerSuperJump*>(static_cast<const CTrigger*>(msg.pSender));
	// A pad with speed -900 gives -900; one with 0 or a downward speed, or a sender that is no
	// pad, gives -1200.
	m_fJumpSpeed = pad && pad->GetSpeed() < 0 ? float(pad->GetSpeed()) : kDefaultJumpSpeed;
}

// The flag decides between two heroes landing together: the first gets true, the second false.
bool CArmor::PutOnArmor()
{
	if (m_bFinished)
		return false;
	m_bFinished = true;
	m_bVisible = false;
	return true;
}

bool CArmor::ShouldNotify(CWorm* hero)
{
	if (!hero || !hero->IsBare())
		return false;
	const float vy = hero->GetV().Y;
	return !std::isnan(vy) && vy > 0.f &&
	       hero->GetActorColBoxInWorld().isRectCollided(GetActorColBoxInWorld());
}

void CArmor::CheckAndSendArmorNotify()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CWorm* hero = level->GetMainWorm(i); ShouldNotify(hero))
		{
			RQ_MESSAGE_PACK pack{RQ_MESSAGE_TAG_ARMOR, -1, 0, 0, this};
			hero->ReceiveMsg(pack);
		}
}

CArmor* CArmor::Notified(CMessagePool& pool)
{
	const RQ_MESSAGE_PACK* msg = pool.GetMsg(0, RQ_MESSAGE_TAG_ARMOR, -1);
	return msg ? static_cast<CArmor*>(static_cast<CActor*>(msg->pSender)) : nullptr;
}

void CArmor::Update(float ms)
{
	if (!m_bActive || m_bFinished)
		return;
	if (HasEnded())
	{
		const int count = GetNumAnimations();
		// Any other animation is followed by 0, and 0 by a random draw; with no animations, 0 is
		// set without drawing.
		SetAnimation(m_nAnim != 0 || count < 1 ? 0 : Math::Rand(count - 1), 1, true);
	}
	CheckAndSendArmorNotify();
	CleanAttackerInfo();
	if (std::fabs(double(m_fJumpSpeed)) > 0.1)
	{
		// The launch replaces the whole velocity, sideways motion included.
		m_V = {0.f, m_fJumpSpeed};
		m_bOnGround = false;
	}
	if (!m_bReserve && m_bOnGround)
		m_A.X = m_fFriction * m_V.X;
	m_fJumpSpeed = 0.f;
	// The state moves it; the ground it meets on the way decides where it stays.
	const float fromX = m_fPosX, fromY = m_fPosY;
	CLevelActor::Update(ms);
	float x = m_fPosX;
	const float y = m_fPosY;
	// Goes back so that Land can compare the old place, in the members, with the new one, in its
	// arguments.
	SetPosition(fromX, fromY, m_fPosZ);
	// A walkway carries the suit lying on it.
	if (m_bOnGround)
		x += GroundContact::CarrySpeed(fromX, fromY) * float(GetFrameTime()) / 1000.f;
	Land(x, y);
}

// Walls come before the floor, since a wall may change x and the floor is looked up at the x that
// remains.
void CArmor::Land(float x, float y)
{
	// A wall stops the suit at its side; in the air it drops from there.
	const zov::core::rect<int> box = GetActorColBox();
	const float half = float(box.LowerRightCorner.X - box.UpperLeftCorner.X) / 2.f;
	const float middle = m_fPosY + float(box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2.f;
	if (GroundContact::StopAtWall(m_fPosX, x, middle, half) && !m_bOnGround)
		m_V = {0.f, 0.f};
	float floor = 0.f;
	// The search runs from 1 above the old height to 0.01 below the new one, so a suit resting
	// exactly on a floor at 500 still finds it.
	if (m_V.Y > 0.f && CWormGround::FindFloor(x, m_fPosY - 1.f, y + 0.01f, floor))
	{
		// A reserve suit settles on the floor without counting as grounded, so it neither slides
		// nor rides a walkway.
		m_bOnGround = !m_bReserve;
		y = floor;
		if (m_bOnGround && m_V.Y > kHardLandingSpeed)
		{
			// A hard landing slides on, always forward, braking.
			m_V = {std::sqrt(m_V.X * m_V.X + m_V.Y * m_V.Y), 0.f};
			// Landing at (600, 800) slides at 1000 with the factor 1000 / 250 - 8 = -4, from which
			// the next Update makes an acceleration of -4000.
			m_fFriction = m_V.X / 250.f - 8.f;
		}
		else
			m_V.Y = 0.f;
	}
	else if (m_V.Y < 0.f)
		m_bOnGround = false;
	SetPosition(x, y, m_fPosZ);
}
