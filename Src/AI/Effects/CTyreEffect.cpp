/*
 * Throws tyres from the pool and moves them itself, with each velocity at the same index as its
 * sprite. A tyre goes idle by falling out of the level, not by its animation ending, so Update
 * does not use the pool's own.
 */
#include "AI/Effects/CTyreEffect.h"

#include "AI/Framework/IActorLevel.h"
#include "Common/Math.h"

bool CTyreEffect::LoadEffect()
{
	if (!m_pool.Load("data/2d/lv_scrapton/tyres.celpack", POOL_SIZE, 0))
		return false;
	for (int i = 0; i < POOL_SIZE; ++i)
		m_pool.GetSprite(i).SetAnimation(0, -1, true);
	return true;
}

void CTyreEffect::Play(float x, float y, float z, int /*flags*/)
{
	if (m_pool.GetCount() == 0)
		return;
	const int n = Math::Rand() % 4;
	for (int i = 0; i < n; ++i)
	{
		const int slot = m_pool.GetNextSlot();
		AnimObject2D& tyre = m_pool.GetSprite(slot);
		// The slot is not advanced here, so the remaining tries meet the same busy tyre and throw
		// nothing.
		if (CSpritePool::IsBusy(tyre))
			continue;
		m_bPlaying = true;
		CSpritePool::StartAt(tyre, x, y, z);
		const float vx = static_cast<float>((Math::Rand() % 10 - 5) * 120);
		const float vy = static_cast<float>((Math::Rand() % 10) * -110);
		m_velocity[slot] = zov::core::vector2df(vx, vy);
		m_pool.SetNextSlot((slot + 1) % POOL_SIZE);
	}
}

void CTyreEffect::Update(float ms)
{
	const IActorLevel* level = Level();
	const float t = ms / 1000.f;
	bool busy = false;
	for (int i = 0; i < m_pool.GetCount(); ++i)
	{
		AnimObject2D& tyre = m_pool.GetSprite(i);
		if (!CSpritePool::IsBusy(tyre))
			continue;
		zov::core::vector2df& v = m_velocity[i];
		const float oldVy = v.Y;
		v.Y += GRAVITY * t;
		// Mean of old and new speed: from -440 over 0.1 s the speed becomes -240 and the tyre
		// rises 34.
		const float y = tyre.m_fPosY + t * (oldVy + v.Y) / 2.f;
		if (!level || y >= level->GetLevelArea().LowerRightCorner.Y)
		{
			CSpritePool::Show(tyre, false);
			continue;
		}
		tyre.m_fPosX += t * v.X;
		tyre.m_fPosY = y;
		tyre.m_fPosZ = 0.f;
		tyre.Update(ms);
		busy = true;
	}
	m_bPlaying = busy;
}
