/*
 * Gives a platform a five-sided slide body cut from its frame's box, and keeps it out of play
 * while it is hidden. Reset and CheckActivate both go by the hidden flag, so a level reset neither
 * shows nor wakes a hidden platform.
 */
#include "AI/Common/CSlidePlatform.h"

#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"

bool CSlidePlatform::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_nAutoAimingMask = 0;
	m_bHidden = record.words[kWordActivate] == 0;
	m_bVisible = m_bAnimating = !m_bHidden;
	return true;
}

void CSlidePlatform::Reset()
{
	CLevelActor::Reset();
	m_bVisible = !m_bHidden;
}

void CSlidePlatform::Activate()
{
	CLevelActor::Activate();
	// The record's frame, or the first one.
	if (m_nStartFrameID < 0)
		SetAnimation(0, -1, true);
}

bool CSlidePlatform::CheckActivate(float cx, float cy)
{
	return !m_bHidden && CLevelActor::CheckActivate(cx, cy);
}

void CSlidePlatform::CreatePhysics(b2World* world)
{
	ActorSensorBody body(*this, world);
	if (!body)
		return;
	const zov::core::rect<int> b = GetActorColBox();
	const int L = b.UpperLeftCorner.X, T = b.UpperLeftCorner.Y, R = b.LowerRightCorner.X,
	          B = b.LowerRightCorner.Y;
	// With T = 0 and B = 80, m is 10, the shoulders y1 lie at 27 and the peak at 10 - 5 = 5. The
	// bottom edge covers the middle half of the width.
	const int m = T + (B - T) / 8;
	const int y1 = m + (B - m) / 4;
	m_ShapeProperties = {this, 0, 0};
	m_pShape = body.Add({{float(L), float(y1)},
	                     {float(L + (R - L) / 2), float(m - (B - m) / 14)},
	                     {float(R), float(y1)},
	                     {float(R - (R - L) / 4), float(B)},
	                     {float(L + (R - L) / 4), float(B)}},
	                    GroundKind::SlideDown, &m_ShapeProperties);
	body.Finish();
}
