#pragma once

// The whip's crack: one sprite, restarted by every play (the snow whip's)
// or played when idle (the hero's).
#include "AI/Effects/CEffect.h"
#include "AI/Effects/CSpritePool.h"
#include "generated/Lv03EffectSnowmanAnim.h"
#include "generated/LvCommonEffectWhipAnim.h"

class CWhipEffect final : public CEffect
{
public:
	CWhipEffect(RQ_EFFECT_TYPE type, const char* path)
	    : CEffect(type), m_szPath(path),
	      m_nAnim(type == EFFECT_SNOW_WHIP ? int{Lv03EffectSnowmanAnim::snow_whip}
	                                       : int{LvCommonEffectWhipAnim::crack})
	{
	}

	bool LoadEffect() override { return m_pool.Load(m_szPath, 1, m_nAnim); }
	void UnloadEffect() override { m_pool.Unload(); }
	void Update(float ms) override;
	void Draw() override { m_pool.Draw(); }
	void Play(float x, float y, float z, int flags) override;

	AnimObject2D& GetSprite() { return m_pool.GetSprite(0); }

private:
	CSpritePool m_pool;
	const char* m_szPath;
	int m_nAnim;
};
