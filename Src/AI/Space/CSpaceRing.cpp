/*
 * Places a tube ring on a bend ahead of its player's camera, draws it in that player's view alone,
 * and recycles it once passed. A ring may activate while the hero is short of the finish;
 * InActivate marks it passed, which is what ResetIfPassed needs to hand it out again. Distances
 * fall as the race goes on, so ahead means a smaller number.
 */
#include "AI/Space/CSpaceRing.h"
#include "AI/Framework/TurnSprite.h"
#include "core/zovMath.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceObjectStates.h"
#include "AI/Space/SpaceRace.h"
#include "core/quaternion.h"
#include "generated/Lv02SpaceAnim.h"

#include <cmath>

namespace
{
// Within this depth a ring fades in from alpha 35.
constexpr float kFadeDepth = 11125.f;
} // namespace

CSpaceRing::CSpaceRing()
{
	CSpaceRing::Init();
}

bool CSpaceRing::Init()
{
	m_bFinal = false;
	return true;
}

// Refuses a ring still in use. Init clears the final mark, so SetFinal has to be called after
// this, not before.
bool CSpaceRing::ResetIfPassed(int classId, float angle, float distance, int player)
{
	if (!m_bPassed)
		return false;
	CSpaceObject::Init();
	Init();
	m_nClassID = classId;
	m_fTubeAngle = angle;
	m_fDistance = distance;
	m_nRingPlayerIndex = player;
	m_bPassed = false;
	return true;
}

bool CSpaceRing::CheckActivate(float, float)
{
	if (m_bPassed || m_bActive)
		return false;
	const CFlyWorm* hero = SpaceRace::Hero(Level(), m_nRingPlayerIndex);
	// With no hero the distance counts as 0, so the ring can still activate as long as the finish
	// is below 0.
	const float distance = hero ? hero->Distance() : 0.f;
	return distance > SpaceRace::Finish(Level(), Tuning().race);
}

void CSpaceRing::Activate()
{
	CActor::Activate();
	ChangeState(CSpaceObjectStateInit::GetSingletonPtr());
}

bool CSpaceRing::CheckInActivate(float, float)
{
	if (m_bPassed || !m_bActive)
		return false;
	return m_fDistance > GetCameraPos(Level(), m_nRingPlayerIndex) - SpaceRace::kNearDepth;
}

void CSpaceRing::InActivate()
{
	CActor::InActivate();
	m_bPassed = true;
}

void CSpaceRing::StartAnimation()
{
	SetAnimation(m_bFinal ? Lv02SpaceAnim::ring_final : Lv02SpaceAnim::ring, -1, true);
}

void CSpaceRing::CalculatePosAndScale()
{
	const float d = GetCameraPos(Level(), m_nRingPlayerIndex) - m_fDistance;
	if (!(d >= SpaceRace::kNearDepth))
	{
		// A scale of 0 is the sign by which Draw leaves the ring out.
		m_fScale = 0.f;
		return;
	}
	static const float cosX = std::cos(-zov::core::PI / 12.f), sinX = std::sin(-zov::core::PI / 12.f);
	static const float cosZ = std::cos(zov::core::PI / 12.f), sinZ = std::sin(zov::core::PI / 12.f);
	// The bend as an arc: d of 500 gives angle 0, scale 2 and position (0, 0); d of 15500 gives
	// angle 0.5, z1 of about 14400 and scale about 0.07.
	const float theta = (d - 500.f) / kBend;
	m_fTubeAngle = theta;
	const float s = std::sin(theta);
	const float c = static_cast<float>((1.0 - std::cos(static_cast<double>(theta))) * -kBend);
	const float y1 = s * kBend * sinX;
	const float z1 = 500.f + s * kBend * cosX;
	m_fScale = 1000.f / z1;
	const float sx = (c * cosZ - y1 * sinZ) * 500.f / z1;
	const float sy = (c * sinZ + y1 * cosZ) * 500.f / z1;
	SetPosition(sx, sy, m_fDistance - kBend);
	m_fDepth = m_fDistance;
	if (d <= kFadeDepth)
	{
		// Alpha drops by 1 for every 50 the ring comes nearer: 1000 beyond the near depth gives
		// 55, at the near depth 35.
		const auto alpha = static_cast<zov::u32>(static_cast<int>((d - SpaceRace::kNearDepth) / 50.f + 35.f));
		const zov::u32 colour = (alpha << 24) | 0x00FFFFFFu;
		GetRenderFX().SetColors(colour, colour, colour, colour);
	}
	else
		GetRenderFX().SetColors(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

void CSpaceRing::Draw()
{
	if (!m_bActive || SpaceRace::ViewIndex(Level()) != m_nRingPlayerIndex || m_fScale <= 0.f)
		return;
	// Past the finish the tube holds still in view until the level's fade
	// covers it: the card comes out of the dark, not out of a tube gone at once.
	zov::core::quaternion q, roll;
	q.fromAngleAxis(m_fTubeAngle, zov::core::vector3df(0.f, 1.f, 0.f));
	roll.fromAngleAxis(zov::core::PI / 12.f, zov::core::vector3df(0.f, 0.f, 1.f));
	q *= roll;
	TurnAboutItsPlace(*this, q);
	RenderFX& fx = GetRenderFX();
	fx.SetScale(m_fScale, m_fScale);
	CActor::Draw();
	fx.SetScale(1.f, 1.f);
}
