#pragma once

// Tyres thrown up out of a junk pile: each play throws up to three, which
// fall under gravity until they leave the bottom of the level.
#include "AI/Effects/CEffect.h"
#include "AI/Effects/CSpritePool.h"
#include "core/vector2d.h"

#include <array>

class CTyreEffect final : public CEffect
{
public:
	static constexpr int POOL_SIZE = 10;
	static constexpr float GRAVITY = 2000.f; // units per second squared

	CTyreEffect() : CEffect(EFFECT_TYRE) {}

	bool LoadEffect() override;
	void UnloadEffect() override { m_pool.Unload(); }
	// Without a level the tyres have nothing to fall out of and stop.
	void Update(float ms) override;
	void Draw() override { m_pool.Draw(); }
	// Tries 0 to 3 tyres; flags are unused.
	void Play(float x, float y, float z, int flags) override;

	CSpritePool& GetPool() { return m_pool; }
	zov::core::vector2df& GetVelocity(int slot) { return m_velocity[slot]; }

private:
	CSpritePool m_pool;
	std::array<zov::core::vector2df, POOL_SIZE> m_velocity{};
};
