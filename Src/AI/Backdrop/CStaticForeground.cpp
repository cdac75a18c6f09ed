/*
 * Keeps one overlay going by starting an animation whenever slot 0 is idle. A sprite's own
 * position stays at zero and is swapped for the screen centre only while it draws.
 */
#include "AI/Backdrop/CStaticForeground.h"

#include "Common/ShellGlobals.h"

void CStaticForeground::UpdateAnimBuffer()
{
	if (!IsActive(0))
		ActiveAnim();
}

bool CStaticForeground::CheckInactive(int slot)
{
	zov::core::rect<float> view;
	if (!GetView(view))
		return false;
	// UpdateAnimPosition holds the offset at 0, which lies inside both bounds, so the overlay is
	// not retired for leaving the view.
	return m_offsets[slot].X < -100.f || m_offsets[slot].X > view.getWidth() + 100.f;
}

void CStaticForeground::UpdateAnimPosition(int slot, const zov::core::vector2df&, float)
{
	m_offsets[slot].X = 0.f;
	AnimObject2D& sprite = m_sprites[slot];
	sprite.m_fPosX = sprite.m_fPosY = sprite.m_fPosZ = 0.f;
}

void CStaticForeground::Draw()
{
	for (int i = 0; i < POOL_SIZE; ++i)
	{
		if (!IsActive(i))
			continue;
		AnimObject2D& sprite = m_sprites[i];
		const float x = sprite.m_fPosX, y = sprite.m_fPosY;
		sprite.m_fPosX = SCREEN_WIDTH / 2.f;
		sprite.m_fPosY = SCREEN_HEIGHT / 2.f;
		sprite.Draw();
		sprite.m_fPosX = x;
		sprite.m_fPosY = y;
	}
}
