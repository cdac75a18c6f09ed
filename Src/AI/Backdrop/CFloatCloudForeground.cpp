/*
 * Floating clouds take their height and drift from the cloud placement but then move by world
 * position alone, without being tied again to the view's bottom. Play spreads them over the view's
 * width.
 */
#include "AI/Backdrop/CFloatCloudForeground.h"

#include "Common/Math.h"

#include <cmath>

void CFloatCloudForeground::SetAnimInitPosition(int slot, float min, float max)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return;
	PlaceAtRightEdge(slot, min, max, view);
	m_offsets[slot].X = 0.f;
}

bool CFloatCloudForeground::CheckInactive(int slot)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return false;
	const AnimObject2D& sprite = m_sprites[slot];
	// The margin covers the start points UpdateAnimBuffer uses, which would otherwise be retired
	// at once: a drift of -50 and a longest interval of 2000 give 100 + 400 plus the frame width,
	// and such a cloud starts 500 outside.
	const float margin = CurrentFrameWidth(slot) +
	                     std::fabs(m_velocity.X * static_cast<float>(m_nIntervalMax) / 1000.f) + 400.f;
	return sprite.m_fPosX < view.UpperLeftCorner.X - margin ||
	       sprite.m_fPosX > view.LowerRightCorner.X + margin;
}

void CFloatCloudForeground::Play(int count)
{
	zov::core::rect<float> view;
	if (count <= 0 || !GetView(view))
		return;
	const float step = view.getWidth() / static_cast<float>(count);
	for (int i = 0; i < count && i < POOL_SIZE; ++i)
	{
		const int slot = ActiveAnim();
		if (slot < 0)
			break;
		// Each cloud gets its own strip plus a random part of it: a width of 800 and a count of 4
		// put the third at 400 or more.
		m_offsets[slot].X =
		    static_cast<float>(i) * step + static_cast<float>(Math::Rand(static_cast<int>(step)));
		m_sprites[slot].m_fPosX = view.UpperLeftCorner.X + m_offsets[slot].X;
		m_sprites[slot].m_fPosZ = 0.f;
		AddStarted(slot);
	}
}
