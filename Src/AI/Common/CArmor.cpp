#include "AI/Common/CArmor.h"

#include "AI/Common/GroundContact.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WormGround.h"
#include "AI/IEffectLevel.h"
#include "Common/Math.h"
#include "Game/LevelFiles/TriggerRecord.h"

#include <cmath>

CArmor::CArmor()
{
	m_Type = RQ_MESSAGE_TAG_ARMOR;
	m_nAutoAimingMask = 0;
}

bool CArmor::Init(const ActorRecord& record)
{
	const bool ok = CPlaceholderActor::Init(record);
	m_hasCollision = true;
	m_nAttachActorID = record.words[kWordAttachActor];
	m_bReserve = m_nAttachActorID != -1;
	if (m_bReserve)
	{
		m_sprite.m_bAnimating = false;
		m_bFinished = true;
	}
	return ok;
}

void CArmor::Reset()
{
	CPlaceholderActor::Reset();
	m_V = m_A = {};
	m_bOnGround = false;
	m_fFriction = 0.f;
	m_bFinished = m_bReserve;
	m_sprite.m_bVisible = !m_bReserve;
	m_sprite.m_bAnimating = !m_bReserve;
}

bool CArmor::CheckActivate(const zov::core::rect<float>& view)
{
	if (m_bFinished)
		return false;
	// Twice as wide as other actors' area.
	const zov::core::rect<float> wider(view.UpperLeftCorner.X - 100.f, view.UpperLeftCorner.Y,
	                                   view.LowerRightCorner.X + 100.f, view.LowerRightCorner.Y);
	return CPlaceholderActor::CheckActivate(wider);
}

void CArmor::Activate()
{
	CPlaceholderActor::Activate();
	m_sprite.m_bAnimating = m_sprite.m_bVisible = true;
	m_A = {0.f, kGravity};
	m_fJumpSpeed = 0.f;
	m_sprite.SetAnimation(0, 1, true);
}

void CArmor::ReceiveMsg(RQ_MESSAGE_PACK& msg)
{
	if (!IsActive() || m_bFinished || msg.nTag != static_cast<RQ_MESSAGE_TAG>(TriggerRecord::SuperJump))
		return;
	m_fJumpSpeed = msg.nParam1 < 0 ? float(msg.nParam1) : kDefaultJumpSpeed;
}

bool CArmor::PutOnArmor()
{
	if (m_bFinished)
		return false;
	m_bFinished = true;
	m_sprite.m_bVisible = false;
	return true;
}

bool CArmor::ShouldNotify(CWorm* hero)
{
	if (!hero || !hero->m_bBare)
		return false;
	const float vy = hero->GetV().Y;
	return !std::isnan(vy) && vy > 0.f &&
	       hero->GetActorColBoxInWorld().isRectCollided(GetActorColBoxInWorld());
}

void CArmor::CheckAndSendArmorNotify()
{
	IEffectLevel* level = IEffectLevel::GetCurrent();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CWorm* hero = level->GetMainPlayer(i); ShouldNotify(hero))
		{
			RQ_MESSAGE_PACK pack;
			pack.nTag = RQ_MESSAGE_TAG_ARMOR;
			pack.pSender = this;
			hero->ReceiveMsg(pack);
		}
}

void CArmor::Update(float ms)
{
	if (!IsActive() || m_bFinished)
		return;
	if (m_sprite.HasEnded())
	{
		const int count = m_sprite.GetNumAnimations();
		m_sprite.SetAnimation(m_sprite.m_nAnim != 0 || count < 1 ? 0 : Math::Rand(count - 1), 1, true);
	}
	CheckAndSendArmorNotify();
	CleanAttackerInfo();
	if (std::fabs(double(m_fJumpSpeed)) > 0.1)
	{
		m_V = {0.f, m_fJumpSpeed};
		m_bOnGround = false;
	}
	if (!m_bReserve && m_bOnGround)
		m_A.X = m_fFriction * m_V.X;
	m_fJumpSpeed = 0.f;
	const float s = ms / 1000.f;
	m_V += m_A * s;
	float x = m_fPosX + m_V.X * s;
	// A walkway carries the suit lying on it.
	if (m_bOnGround)
		x += GroundContact::CarrySpeed(m_fPosX, m_fPosY) * s;
	Land(x, m_fPosY + m_V.Y * s);
	CPlaceholderActor::Update(ms);
}

void CArmor::Land(float x, float y)
{
	// A wall stops the suit at its side; in the air it drops from there.
	const zov::core::rect<int> box = GetActorColBox();
	const float half = float(box.LowerRightCorner.X - box.UpperLeftCorner.X) / 2.f;
	const float middle = m_fPosY + float(box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2.f;
	if (GroundContact::StopAtWall(m_fPosX, x, middle, half) && !m_bOnGround)
		m_V = {0.f, 0.f};
	float floor = 0.f;
	if (m_V.Y > 0.f && CWormGround::FindFloor(x, m_fPosY - 1.f, y + 0.01f, floor))
	{
		m_bOnGround = !m_bReserve;
		y = floor;
		if (m_bOnGround && m_V.Y > kHardLandingSpeed)
		{
			// A hard landing slides on, always forward, braking.
			m_V = {std::sqrt(m_V.X * m_V.X + m_V.Y * m_V.Y), 0.f};
			m_fFriction = m_V.X / 250.f - 8.f;
		}
		else
			m_V.Y = 0.f;
	}
	else if (m_V.Y < 0.f)
		m_bOnGround = false;
	SetPosition(x, y, m_fPosZ);
}
