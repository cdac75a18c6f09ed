/*
 * Moves a pickup through the level while its record in the manager follows. Init obtains the
 * record's handle, Activate switches the record on, SetPosition copies each new place into it, and
 * Release gives it back. The record can vanish earlier, so it is looked up by handle and tested
 * for null at each use.
 */
#include "AI/Common/CBonusActor.h"

#include "AI/Common/GroundContact.h"
#include "AI/Hero/WormGround.h"
#include "Utility/Celbank.h"

CBonusActor::CBonusActor(EBONUS_TYPE type, BonusManager& manager) : m_rManager(manager), m_eBonusType(type)
{
	CBonusActor::Init();
}

CBonusActor::~CBonusActor()
{
	CBonusActor::Release();
}

bool CBonusActor::Init()
{
	CActor::Init();
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	// A second Init keeps the record it has; a new one starts inactive and waits for Activate.
	if (m_nBonusHandle < 0)
		m_nBonusHandle = m_rManager.AddDynamicBonus({m_eBonusType, int(m_fPosX), int(m_fPosY), 0});
	return true;
}

bool CBonusActor::LoadRes()
{
	if (!Load(BonusManager::kBankName, false))
		return false;
	m_nStartAnimID = m_rManager.GetAnimID(m_eBonusType);
	SetAnimation(m_nStartAnimID, 1, true);
	SetCurrentFrameID(0);
	// SetPosition and Update measure from this box, so it has to be loaded before the pickup is
	// placed.
	const CelRect box = m_pCelbank->GetAnimFrameBoundingRect(m_nStartAnimID, 0, 0);
	m_BoundRect = {box.left, box.top, box.right, box.bottom};
	return true;
}

void CBonusActor::Activate()
{
	m_bActive = true;
	if (stBonus* b = GetBonus())
		b->bActive = 1;
}

void CBonusActor::SetPosition(float x, float y, float z)
{
	if (stBonus* b = GetBonus())
	{
		// The record holds the sprite's origin, the actor the box's lower right corner: with that
		// corner at (20, 24), an actor at (300, 500) puts the record at (280, 476).
		b->nX = int(x - float(m_BoundRect.LowerRightCorner.X));
		b->nY = int(y - float(m_BoundRect.LowerRightCorner.Y));
	}
	CActor::SetPosition(x, y, z);
}

void CBonusActor::Update(float ms)
{
	// Fractions are cut off, so a frame of 16.7 ms counts as 16; time also runs before activation.
	m_nLifeTime += unsigned(ms);
	if (m_nLifeTime > kLifeTimeMs)
	{
		if (stBonus* b = GetBonus())
			b->bActive = 0;
		m_bFinished = true;
	}
	if (!m_bActive || m_bFinished)
		return;
	// Falls until its bottom meets the ground.
	const float s = ms / 1000.f;
	m_V.Y += m_A.Y * s;
	float y = m_fPosY + m_V.Y * s;
	float floor = 0.f;
	if (m_V.Y > 0.f && CWormGround::FindFloor(m_fPosX, m_fPosY - 1.f, y + 0.01f, floor))
	{
		y = floor;
		m_V.Y = 0.f;
		m_bOnGround = true;
	}
	float x = m_fPosX + m_V.X * s;
	// A walkway carries the pickup lying on it; a wall stops it dead.
	if (m_bOnGround)
		x += GroundContact::CarrySpeed(m_fPosX, y) * s;
	const float half = float(m_BoundRect.LowerRightCorner.X - m_BoundRect.UpperLeftCorner.X) / 2.f;
	const float middle = y + float(m_BoundRect.UpperLeftCorner.Y - m_BoundRect.LowerRightCorner.Y) / 2.f;
	// The position is the box's lower right corner.
	float centre = x - half;
	// The wall test works on the box's centre, so x is shifted by half a width for it and shifted
	// back after a stop.
	if (GroundContact::StopAtWall(m_fPosX - half, centre, middle, half))
	{
		m_V = {0.f, 0.f};
		x = centre + half;
	}
	SetPosition(x, y, m_fPosZ);
}

bool CBonusActor::Release()
{
	if (m_nBonusHandle >= 0)
		m_rManager.ReleaseDynamicBonus(m_nBonusHandle);
	// Without this, the destructor's Release would hand back the same handle again.
	m_nBonusHandle = -1;
	return CActor::Release();
}
