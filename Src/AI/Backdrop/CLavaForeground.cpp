/*
 * Refills and retires lava bubbles by their offsets, which change with drift alone, so sideways
 * camera movement does not retire them.
 */
#include "AI/Backdrop/CLavaForeground.h"

#include <algorithm>

void CLavaForeground::UpdateAnimBuffer()
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return;
	const float r = static_cast<float>(RandInterval());
	const float w = view.getWidth();
	float leftmost = 0.f, rightmost = w;
	for (int i = 0; i < POOL_SIZE; ++i)
		if (IsActive(i))
		{
			leftmost = std::min(leftmost, m_offsets[i].X);
			rightmost = std::max(rightmost, m_offsets[i].X);
		}
	// A drift of -20 and an interval of 1000 start a bubble at -70, still inside the limit of -100
	// in CheckInactive.
	if (leftmost > -50.f)
		StartAtOffset(r * m_velocity.X / 1000.f - 50.f, view);
	if (rightmost - w < 50.f)
		StartAtOffset(w + 50.f + r * m_velocity.X / -1000.f, view);
}

bool CLavaForeground::CheckInactive(int slot)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return false;
	return m_offsets[slot].X < -100.f || m_offsets[slot].X > view.getWidth() + 100.f;
}
