#pragma once

// A pool of eight sprites playing one animation in place: smoke, dust, death
// puffs, explosions, bonus glints.
#include "AI/Effects/CEffect.h"
#include "AI/Effects/CSpritePool.h"

class CGeneralEffect : public CEffect
{
public:
	static constexpr int POOL_SIZE = 8;

	CGeneralEffect(RQ_EFFECT_TYPE type, const char* path, int anim, int poolSize = POOL_SIZE)
	    : CEffect(type), m_szPath(path), m_nAnim(anim), m_nPoolSize(poolSize)
	{
	}

	bool LoadEffect() override { return m_pool.Load(m_szPath, m_nPoolSize, m_nAnim); }
	void UnloadEffect() override { m_pool.Unload(); }
	void Update(float ms) override { m_bPlaying = m_pool.Update(ms); }
	void Draw() override { m_pool.Draw(); }
	// Bit 0 of flags mirrors the sprite.
	void Play(float x, float y, float z, int flags) override;
	void SetScale(float sx, float sy) override;

	CSpritePool& GetPool() { return m_pool; }

protected:
	CSpritePool m_pool;
	const char* m_szPath;
	int m_nAnim;
	int m_nPoolSize;
};
