#pragma once

// The hero's charged shot: one beam sprite turned to the shot's direction
// about the gun.
#include "AI/Effects/CEffect.h"
#include "AI/Effects/CSpritePool.h"

class CBigShootEffect final : public CEffect
{
public:
	CBigShootEffect() : CEffect(EFFECT_BIG_SHOOT) {}

	bool LoadEffect() override { return m_pool.Load("data/2d/lv_common/big_shot.celpack", 1, 0); }
	void UnloadEffect() override { m_pool.Unload(); }
	void Update(float ms) override;
	void Draw() override { m_pool.Draw(); }
	using CEffect::Play;
	// Plays only when idle; (dirA, dirB) is the shot's direction.
	void Play(float x, float y, float z, float dirA, float dirB);

	AnimObject2D& GetSprite() { return m_pool.GetSprite(0); }
	float GetDirA() const { return m_fDirA; }
	float GetDirB() const { return m_fDirB; }

private:
	CSpritePool m_pool;
	float m_fDirA = 0.f;
	float m_fDirB = 0.f;
};
