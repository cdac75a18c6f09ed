#include "AI/Effects/CGeneralEffect.h"

void CGeneralEffect::Play(float x, float y, float z, int flags)
{
	// A busy sprite keeps its facing: only a started one is mirrored.
	if (AnimObject2D* sprite = m_pool.Start(x, y, z))
	{
		CSpritePool::SetFlip(*sprite, flags);
		m_bPlaying = true;
	}
}

void CGeneralEffect::SetScale(float sx, float sy)
{
	for (int i = 0; i < m_pool.GetCount(); ++i)
		m_pool.GetSprite(i).GetRenderFX().SetScale(sx, sy);
}
