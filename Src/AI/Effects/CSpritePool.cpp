/*
 * Runs a ring of reusable sprites whose animating flag marks a slot as busy. Load sizes the vector
 * once, so references to sprites hold until Unload or another Load. Update's result tells the
 * owning effect whether it is still playing.
 */
#include "AI/Effects/CSpritePool.h"

#include "Utility/CelbankRecords.h"

bool CSpritePool::Load(const char* path, int count, int anim)
{
	Unload();
	m_nAnim = anim;
	m_sprites.resize(count);
	for (AnimObject2D& sprite : m_sprites)
	{
		if (!sprite.Load(path, true))
		{
			Unload();
			return false;
		}
		sprite.SetAnimation(anim, 1, true);
		Show(sprite, false);
	}
	return true;
}

void CSpritePool::Unload()
{
	m_sprites.clear();
	m_nNext = 0;
}

void CSpritePool::Show(AnimObject2D& sprite, bool on)
{
	sprite.m_bAnimating = on;
	sprite.m_bVisible = on;
}

void CSpritePool::StartAt(AnimObject2D& sprite, float x, float y, float z)
{
	Show(sprite, true);
	sprite.m_fPosX = x;
	sprite.m_fPosY = y;
	sprite.m_fPosZ = z;
}

void CSpritePool::SetFlip(AnimObject2D& sprite, int flags)
{
	sprite.m_nFlags = (flags & CEL_FLIP_X) ? (sprite.m_nFlags | CEL_FLIP_X) : (sprite.m_nFlags & ~CEL_FLIP_X);
}

AnimObject2D* CSpritePool::Start(float x, float y, float z)
{
	if (m_sprites.empty())
		return nullptr;
	AnimObject2D& sprite = m_sprites[m_nNext];
	sprite.SetAnimation(m_nAnim, 1, false);
	// A dropped play does not advance the slot, so plays keep failing until this sprite is idle,
	// even if others are free.
	if (IsBusy(sprite))
		return nullptr;
	StartAt(sprite, x, y, z);
	m_nNext = (m_nNext + 1) % GetCount();
	return &sprite;
}

bool CSpritePool::Update(float ms)
{
	bool busy = false;
	for (AnimObject2D& sprite : m_sprites)
	{
		sprite.Update(ms);
		if (IsBusy(sprite) && sprite.HasEnded())
		{
			Show(sprite, false);
			sprite.SetAnimation(m_nAnim, 1, true);
		}
		busy = busy || IsBusy(sprite);
	}
	return busy;
}

void CSpritePool::Draw()
{
	const int n = GetCount();
	// With 8 sprites and next slot 3 the order is 3 to 7, then 0 to 2; an empty pool never reaches
	// the modulo.
	for (int i = 0; i < n; ++i)
		m_sprites[(m_nNext + i) % n].Draw();
}

void CSpritePool::StopAll()
{
	for (AnimObject2D& sprite : m_sprites)
		Show(sprite, false);
	m_nNext = 0;
}
