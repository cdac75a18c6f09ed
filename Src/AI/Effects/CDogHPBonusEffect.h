#pragma once

// Small health sprites thrown out by a defeated enemy: they home in on the
// hero who earned them and heal the main player they touch.
#include "AI/Effects/CEffect.h"
#include "AI/Effects/CSpritePool.h"
#include "generated/LvCommonBonusAnim.h"

#include <array>

class CWorm;

class CDogHPBonusEffect final : public CEffect
{
public:
	static constexpr int POOL_SIZE = 10;
	static constexpr int ANIM = LvCommonBonusAnim::hp_small;
	static constexpr int BONUS_KIND_HP_SMALL = 0;

	struct SEntry
	{
		float vx = 0.f, vy = 0.f;
		float ax = 0.f, ay = 0.f;
	};

	CDogHPBonusEffect() : CEffect(EFFECT_DOG_HP_BONUS) {}

	bool LoadEffect() override;
	void UnloadEffect() override { m_pool.Unload(); }
	// Needs its level and a target; without them nothing moves.
	void Update(float ms) override;
	void Draw() override;
	void ClearAll() override;
	// A null hero plays nothing.
	using CEffect::Play;
	void Play(float x, float y, float z, CWorm* hero);
	// The level calls this before deleting a hero.
	void ForgetHero(const CWorm* hero);

	CSpritePool& GetPool() { return m_pool; }
	SEntry& GetEntry(int i) { return m_entries[i]; }
	CWorm* GetTarget() const { return m_pTarget; }

private:
	CSpritePool m_pool;
	std::array<SEntry, POOL_SIZE> m_entries{};
	CWorm* m_pTarget = nullptr;
};
