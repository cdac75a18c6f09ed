/*
 * Plays a single sprite in slot 0, which Update hides and rewinds when its animation ends.
 */
#include "AI/Effects/CWhipEffect.h"

void CWhipEffect::Play(float x, float y, float z, int /*flags*/)
{
	if (m_pool.GetCount() == 0)
		return;
	AnimObject2D& sprite = m_pool.GetSprite(0);
	// Forced for the snow whip, so a crack still running restarts, though it keeps its old
	// position.
	sprite.SetAnimation(m_nAnim, 1, m_eType == EFFECT_SNOW_WHIP);
	if (CSpritePool::IsBusy(sprite))
		return;
	m_bPlaying = true;
	CSpritePool::StartAt(sprite, x, y, z);
}

void CWhipEffect::Update(float ms)
{
	if (m_pool.GetCount() == 0)
		return;
	AnimObject2D& sprite = m_pool.GetSprite(0);
	sprite.Update(ms);
	if (sprite.HasEnded())
	{
		m_bPlaying = false;
		CSpritePool::Show(sprite, false);
		sprite.SetAnimation(m_nAnim, 1, true);
	}
}
