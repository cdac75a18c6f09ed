/*
 * Runs a chain of rising balls, where m_nCurrent is the newest and its height decides when the
 * next one starts. Hidden balls still move and keep the chain going.
 */
#include "AI/Backdrop/CLabBallForeground.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundLineUnder.h"

void CLabBallForeground::UpdateAnimBuffer()
{
	zov::core::rect<float> view;
	if (!GetView(view) || !CurrentNearBottom(view))
		return;
	const float r = static_cast<float>(RandInterval());
	const int old = m_nCurrent;
	const int slot = ActiveAnim();
	if (slot < 0)
		return;
	m_nCurrent = slot;
	// Only Y is taken from the previous ball; X keeps its own random draw. A drift of -50 and an
	// interval of 2000 put the new ball 100 lower.
	m_sprites[slot].m_fPosY = m_sprites[old].m_fPosY + r * m_velocity.Y / -1000.f;
}

bool CLabBallForeground::CheckInactive(int slot)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return false;
	return m_sprites[slot].m_fPosY <= view.UpperLeftCorner.Y - static_cast<float>(FrameHeight(slot)) / 2.f;
}

void CLabBallForeground::Play(int count)
{
	if (count < 0)
	{
		// A negative slot makes CurrentNearBottom false, so no ball follows, while those already
		// rising finish their way.
		m_nCurrent = count;
		return;
	}
	zov::core::rect<float> view;
	if (!GetView(view))
		return;
	const int slot = ActiveAnim();
	m_nCurrent = slot;
	if (slot < 0)
		return;
	m_sprites[slot].m_fPosY = view.LowerRightCorner.Y + static_cast<float>(FrameHeight(slot));
	m_sprites[slot].m_fPosZ = 0.f;
	AddStarted(slot);
}

bool CLabBallForeground::IsShown(int slot) const
{
	if (!m_pLevel)
		return true;
	const AnimObject2D& ball = m_sprites[slot];
	// The ball's lower edge is what must have a ground line under it.
	const float bottom = ball.m_fPosY + static_cast<float>(FrameHeight(slot)) / 2.f;
	// The line search only reads the level's lines.
	return GroundLineUnder::Find(const_cast<IActorLevel*>(m_pLevel), ball.m_fPosX, bottom).has_value();
}
