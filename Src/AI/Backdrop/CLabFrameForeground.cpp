/*
 * Keeps a vertical chain of sprites in which m_nCurrent is the newest, lowest member. Play stacks
 * the first ones from the top of the view, and UpdateAnimBuffer hangs one more below the newest as
 * it nears the bottom edge.
 */
#include "AI/Backdrop/CLabFrameForeground.h"

#include "Common/Math.h"

void CLabFrameForeground::SetAnimInitPosition(int slot, float min, float max)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return;
	const float w = view.getWidth();
	AnimObject2D& sprite = m_sprites[slot];
	// The position range is a share of the view's width: 0.25 to 0.75 of 800 draws between 200 and
	// 600.
	sprite.m_fPosX = static_cast<float>(Math::Rand(static_cast<int>(w * min), static_cast<int>(w * max)));
	sprite.m_fPosY = view.UpperLeftCorner.Y - static_cast<float>(FrameHeight(slot)) / 2.f;
	m_slotVelocity[slot] = m_velocity;
}

bool CLabFrameForeground::CurrentNearBottom(const zov::core::rect<float>& view) const
{
	if (m_nCurrent < 0 || m_nCurrent >= POOL_SIZE)
		return false;
	// With a view bottom of 600 and a frame height of 200, this turns true once the sprite's Y is
	// 600 or less.
	const float y = m_sprites[m_nCurrent].m_fPosY + static_cast<float>(FrameHeight(m_nCurrent)) / 2.f;
	return y <= view.LowerRightCorner.Y + 100.f;
}

void CLabFrameForeground::UpdateAnimBuffer()
{
	zov::core::rect<float> view;
	if (!GetView(view) || !CurrentNearBottom(view))
		return;
	const int old = m_nCurrent;
	const int slot = ActiveAnim();
	// When the pool is full m_nCurrent stays as it is, so the join is tried again next frame.
	if (slot < 0)
		return;
	m_nCurrent = slot;
	m_sprites[slot].m_fPosX = m_sprites[old].m_fPosX;
	m_sprites[slot].m_fPosY = m_sprites[old].m_fPosY + static_cast<float>(FrameHeight(old));
}

bool CLabFrameForeground::CheckInactive(int slot)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return false;
	return m_sprites[slot].m_fPosY < view.UpperLeftCorner.Y - static_cast<float>(FrameHeight(slot));
}

void CLabFrameForeground::Play(int count)
{
	zov::core::rect<float> view;
	if (count <= 0 || !GetView(view))
		return;
	const int fh = FrameHeight(0);
	int n = count;
	// Enough frames to cover the view and no more: 600 / 250 + 1 = 3.4 gives 3. A zero frame
	// height skips the division.
	if (fh > 0 && view.getHeight() / static_cast<float>(fh) + 1.f < static_cast<float>(count))
		n = static_cast<int>(view.getHeight() / static_cast<float>(fh) + 1.f);
	for (int i = 0; i < n && i < POOL_SIZE; ++i)
	{
		const int slot = ActiveAnim();
		if (slot < 0)
			break;
		m_sprites[slot].m_fPosY = view.UpperLeftCorner.Y + static_cast<float>(i * fh);
		m_nCurrent = slot;
		AddStarted(slot);
	}
}
