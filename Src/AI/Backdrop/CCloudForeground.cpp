/*
 * Places, drifts, refills and retires cloud sprites around the view. Each slot keeps a sprite
 * position in the world and an offset whose Y is the height above the view's bottom; sideways
 * drift is added to both, while the sprite's Y is rebuilt from the offset. New sprites are placed
 * through PlaceAtRightEdge, and StartAtOffset then moves them to the side that needs filling.
 */
#include "AI/Backdrop/CCloudForeground.h"

#include "Common/Math.h"

#include <algorithm>

void CCloudForeground::PlaceAtRightEdge(int slot, float min, float max, const zov::core::rect<float>& view)
{
	const float w = view.getWidth(), h = view.getHeight();
	const float half = static_cast<float>(FrameWidth(slot)) / 2.f;
	m_offsets[slot] = {w + half,
	                   static_cast<float>(Math::Rand(static_cast<int>(h * min), static_cast<int>(h * max)))};
	AnimObject2D& sprite = m_sprites[slot];
	sprite.m_fPosX = view.LowerRightCorner.X + half;
	sprite.m_fPosY = view.LowerRightCorner.Y - m_offsets[slot].Y;
	// A zero depth factor or view height has no still line: the whole drift.
	float factor = 1.f;
	// The drift shrinks to zero at the still line and turns round above it. With a depth of 0.5, a
	// height of 0.25 of the view gives factor 0.5, 0.5 gives 0 and 0.75 gives -0.5.
	if (m_fDepth != 0.f && h > 0.f)
		factor = (m_fDepth - m_offsets[slot].Y / h) / m_fDepth;
	m_slotVelocity[slot].X = factor * m_velocity.X;
}

void CCloudForeground::SetAnimInitPosition(int slot, float min, float max)
{
	zov::core::rect<float> view;
	if (GetView(view))
		PlaceAtRightEdge(slot, min, max, view);
}

void CCloudForeground::UpdateAnimPosition(int slot, const zov::core::vector2df& velocity, float ms)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return;
	const float dx = velocity.X * ms / 1000.f;
	AnimObject2D& sprite = m_sprites[slot];
	m_offsets[slot].X += dx;
	sprite.m_fPosX += dx;
	// Y follows the view's bottom edge, so vertical camera movement carries the cloud along and
	// velocity.Y has no effect here.
	sprite.m_fPosY = view.LowerRightCorner.Y - m_offsets[slot].Y;
	sprite.m_fPosZ = 0.f;
}

void CCloudForeground::StartAtOffset(float offsetX, const zov::core::rect<float>& view)
{
	const int slot = ActiveAnim();
	if (slot < 0)
		return;
	// ActiveAnim has already set the height, the drift and a right edge position; only X is
	// replaced, so this must come after it.
	m_offsets[slot].X = offsetX;
	m_sprites[slot].m_fPosX = view.UpperLeftCorner.X + offsetX;
}

void CCloudForeground::UpdateAnimBuffer()
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return;
	const float r = static_cast<float>(RandInterval());
	const float left = view.UpperLeftCorner.X, right = view.LowerRightCorner.X;
	// Starting from the view's own edges means that an empty pool, or one with no sprite outside,
	// counts as a gap of 0 and fills both sides.
	float leftmost = left, rightmost = right;
	for (int i = 0; i < POOL_SIZE; ++i)
		if (IsActive(i))
		{
			leftmost = std::min(leftmost, m_sprites[i].m_fPosX);
			rightmost = std::max(rightmost, m_sprites[i].m_fPosX);
		}
	// With a drift of -50 and an interval of 2000, the new cloud starts at -100 - 400 = -500 here,
	// and at the width plus 500 on the right.
	if (left - leftmost < 400.f)
		StartAtOffset(r * m_velocity.X / 1000.f - 400.f, view);
	if (rightmost - right < 400.f)
		StartAtOffset(r * m_velocity.X / -1000.f + 400.f + view.getWidth(), view);
}

bool CCloudForeground::CheckInactive(int slot)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return false;
	const AnimObject2D& sprite = m_sprites[slot];
	const float w = CurrentFrameWidth(slot);
	return sprite.m_fPosX < view.UpperLeftCorner.X - w || sprite.m_fPosX > view.LowerRightCorner.X + w;
}

float CCloudForeground::CurrentFrameWidth(int slot) const
{
	const AnimObject2D& sprite = m_sprites[slot];
	const int frame =
	    sprite.GetCelbankPtr() ? sprite.GetCelbankPtr()->GetFrameFromAFrame(sprite.m_nAnim, 0) : 0;
	return static_cast<float>(sprite.GetFrameWidth(frame));
}
