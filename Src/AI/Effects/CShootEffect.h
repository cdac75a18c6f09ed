#pragma once

// Bullet hit sparks: a pool of ten sprites played around the hit point,
// jittered by up to 10 units each way.
#include "AI/Effects/CEffect.h"
#include "AI/Effects/CSpritePool.h"
#include "core/vector2d.h"

class CShootEffect final : public CEffect
{
public:
	static constexpr int POOL_SIZE = 10;

	CShootEffect(RQ_EFFECT_TYPE type, const char* path) : CEffect(type), m_szPath(path) {}

	bool LoadEffect() override { return m_pool.Load(m_szPath, POOL_SIZE, 0); }
	void UnloadEffect() override { m_pool.Unload(); }
	void Update(float ms) override { m_bPlaying = m_pool.Update(ms); }
	// Ends with the Graphics service back in fresh-material mode, which the
	// spark's material renderer leaves changed.
	void Draw() override;
	void Play(float x, float y, float z, int flags) override;
	// The first argument is unused; bit 0 of flags mirrors the sprite.
	void Play(float ignored, const zov::core::vector2df& point, int flags);

	CSpritePool& GetPool() { return m_pool; }

private:
	CSpritePool m_pool;
	const char* m_szPath;
};
