/*
 * Shows a randomly chosen arc animation turned by the angle in its level record. The record sets
 * the angle, Activate starts the loop, and each Draw applies the turn before the base class draws.
 */
#include "AI/Electronics/CElectLightening.h"

#include "AI/Framework/TurnSprite.h"
#include "Common/Math.h"
#include "core/quaternion.h"
#include "core/zovMath.h"

CElectLightening::CElectLightening()
{
	CElectLightening::Init();
}

bool CElectLightening::Init()
{
	CActor::Init();
	SetV(0.f, 0.f);
	SetA(0.f, 0.f);
	// The remainder, 0 to 3, serves directly as the animation number in Activate.
	m_look = Math::Rand() % kLooks;
	m_nAutoAimingMask = 0;
	return true;
}

bool CElectLightening::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	// Degrees; a negative word leaves it unturned.
	const int degrees = record.words[WORD_ANGLE];
	m_angle = float(degrees < 0 ? 0 : degrees) * zov::core::DEGTORAD;
	// Rolls the look again, but leaves the angle just read.
	Init();
	return true;
}

void CElectLightening::Activate()
{
	CLevelActor::Activate();
	SetAnimation(m_look, -1, true);
	m_bAnimating = true;
	m_bVisible = true;
}

void CElectLightening::Draw()
{
	zov::core::quaternion q;
	q.fromAngleAxis(m_angle, {0.f, 0.f, 1.f});
	TurnAboutItsPlace(*this, q);
	CLevelActor::Draw();
}
