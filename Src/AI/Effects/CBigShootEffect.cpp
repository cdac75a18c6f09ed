/*
 * Shows one beam sprite at the gun, turned to the shot, and hides it when its animation ends; a
 * call while the beam is still showing is ignored.
 */
#include "AI/Effects/CBigShootEffect.h"

#include "core/quaternion.h"

#include <cmath>
#include <numbers>

void CBigShootEffect::Play(float x, float y, float z, float dirA, float dirB)
{
	if (m_pool.GetCount() == 0)
		return;
	AnimObject2D& sprite = m_pool.GetSprite(0);
	if (CSpritePool::IsBusy(sprite))
		return;
	m_bPlaying = true;
	sprite.SetAnimation(0, 1, true);
	CSpritePool::StartAt(sprite, x, y, z);
	m_fDirA = dirA;
	m_fDirB = dirB;
	zov::core::quaternion q;
	// A shot with dirA 1 and dirB 0 has an atan2 of pi / 2, so it gets no turn.
	q.fromAngleAxis(std::atan2(dirA, dirB) - std::numbers::pi_v<float> / 2.f,
	                zov::core::vector3df(0.f, 0.f, -1.f));
	RenderFX& fx = sprite.GetRenderFX();
	fx.SetRotate(q);
	fx.m_pivotX = x;
	fx.m_pivotY = y;
}

void CBigShootEffect::Update(float ms)
{
	if (m_pool.GetCount() == 0)
		return;
	AnimObject2D& sprite = m_pool.GetSprite(0);
	sprite.Update(ms);
	if (CSpritePool::IsBusy(sprite) && sprite.HasEnded())
	{
		m_bPlaying = false;
		CSpritePool::Show(sprite, false);
	}
}
