/*
 * Plays jittered sparks from the pool; the three-coordinate Play drops z and forwards to the
 * other.
 */
#include "AI/Effects/CShootEffect.h"

#include "3D/Graphics.h"
#include "Common/Math.h"
#include "Game/Root.h"

void CShootEffect::Play(float x, float y, float /*z*/, int flags)
{
	Play(0.f, zov::core::vector2df(x, y), flags);
}

void CShootEffect::Play(float /*ignored*/, const zov::core::vector2df& point, int flags)
{
	if (m_pool.GetCount() == 0)
		return;
	const int r1 = Math::Rand(20);
	const int r2 = Math::Rand(20);
	// Mirrored before Start, because Start moves the next slot on.
	AnimObject2D& next = m_pool.GetNext();
	CSpritePool::SetFlip(next, flags);
	// A roll of 3 puts the spark 7 units past the point.
	if (m_pool.Start(point.X + 10.f - r1, point.Y + 10.f - r2, 0.f))
		m_bPlaying = true;
}

void CShootEffect::Draw()
{
	m_pool.Draw();
	if (Graphics* graphics = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr)
		graphics->m_materialMode = Graphics::MATERIAL_MODE_FRESH;
}
