#include "AI/Backdrop/CLabBallForeground.h"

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
