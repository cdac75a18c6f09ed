/*
 * Creates effects by type, owns them and runs the ones that are playing. Push builds an effect
 * through Create, hands it the level and keeps it only once it has loaded; callers then fetch it
 * with GetEffect to play it. The effect's own playing flag decides whether Update and Draw reach
 * it. Release ends the life of the pointers GetEffect gave out.
 */
#include "AI/Effects/CEffectManager.h"

#include "AI/Effects/CBigShootEffect.h"
#include "AI/Effects/CBubblesEffect.h"
#include "AI/Effects/CDogHPBonusEffect.h"
#include "AI/Effects/CGeneralEffect.h"
#include "AI/Effects/CMaggotShootEffect.h"
#include "AI/Effects/CShootEffect.h"
#include "AI/Effects/CStoneEffect.h"
#include "AI/Effects/CTyreEffect.h"
#include "AI/Effects/CWhipEffect.h"
#include "generated/LvCommonBonusAnim.h"
#include "generated/LvCommonEffectBombAnim.h"
#include "generated/LvCommonEffectDieAnim.h"
#include "generated/LvCommonEffectDustAnim.h"
#include "generated/LvCommonEffectSmokeAnim.h"

std::unique_ptr<CEffect> CEffectManager::Create(CEffect::RQ_EFFECT_TYPE type)
{
	// Each enumerator has a case and there is no default, so null is left for values outside the
	// enum. Effects that take a path keep the bare pointer, which a string literal outlives.
	switch (type)
	{
	case CEffect::EFFECT_WHIP:
		return std::make_unique<CWhipEffect>(type, "data/2d/lv_common/effect_whip.celpack");
	case CEffect::EFFECT_SNOW_WHIP:
		return std::make_unique<CWhipEffect>(type, "data/2d/lv03/effect_snowman.celpack");
	case CEffect::EFFECT_SMOKE:
		return std::make_unique<CGeneralEffect>(type, "data/2d/lv_common/effect_smoke.celpack",
		                                        LvCommonEffectSmokeAnim::puff);
	case CEffect::EFFECT_BONUS:
		return std::make_unique<CGeneralEffect>(type, "data/2d/lv_common/bonus.celpack",
		                                        LvCommonBonusAnim::glint);
	case CEffect::EFFECT_DIE:
		return std::make_unique<CGeneralEffect>(type, "data/2d/lv_common/effect_die.celpack",
		                                        LvCommonEffectDieAnim::die);
	case CEffect::EFFECT_DUST:
	// Both dust types share a bank and an animation but carry their own type, so each can be held
	// with a pool of its own.
	case CEffect::EFFECT_DUST_2:
		return std::make_unique<CGeneralEffect>(type, "data/2d/lv_common/effect_dust.celpack",
		                                        LvCommonEffectDustAnim::dust);
	case CEffect::EFFECT_BOMB:
		return std::make_unique<CGeneralEffect>(type, "data/2d/lv_common/effect_bomb.celpack",
		                                        LvCommonEffectBombAnim::boom);
	case CEffect::EFFECT_SHOOT:
		return std::make_unique<CShootEffect>(type, "data/2d/lv_common/effect_bullet.celpack");
	case CEffect::EFFECT_SNOW_SHOOT:
		return std::make_unique<CShootEffect>(type, "data/2d/lv03/effect_snowman.celpack");
	case CEffect::EFFECT_BIG_SHOOT:
		return std::make_unique<CBigShootEffect>();
	case CEffect::EFFECT_DOG_HP_BONUS:
		return std::make_unique<CDogHPBonusEffect>();
	case CEffect::EFFECT_TYRE:
		return std::make_unique<CTyreEffect>();
	case CEffect::EFFECT_BUBBLES:
		return std::make_unique<CBubblesEffect>();
	case CEffect::EFFECT_STONE:
		return std::make_unique<CStoneEffect>();
	case CEffect::EFFECT_MAGGOT_SHOOT:
		return std::make_unique<CMaggotShootEffect>();
	}
	return nullptr;
}

bool CEffectManager::Push(CEffect::RQ_EFFECT_TYPE type)
{
	if (GetEffect(type))
		return true;
	std::unique_ptr<CEffect> effect = Create(type);
	if (!effect)
		return false;
	// Set before loading, and only here: a later SetLevel on the manager does not reach effects
	// already held.
	effect->SetLevel(m_pLevel);
	// On failure the local pointer deletes the effect, so a later Push of the type tries again.
	if (!effect->LoadEffect())
		return false;
	m_effects.push_back(std::move(effect));
	return true;
}

CEffect* CEffectManager::GetEffect(CEffect::RQ_EFFECT_TYPE type) const
{
	for (const std::unique_ptr<CEffect>& effect : m_effects)
		if (effect->GetType() == type)
			return effect.get();
	return nullptr;
}

void CEffectManager::Update(float ms)
{
	// The loop walks the vector itself, so nothing an effect calls from here may push to or
	// release this manager.
	for (const std::unique_ptr<CEffect>& effect : m_effects)
		if (effect->IsPlaying())
			effect->Update(ms);
}

void CEffectManager::Draw()
{
	for (const std::unique_ptr<CEffect>& effect : m_effects)
		if (effect->IsPlaying())
			effect->Draw();
}

void CEffectManager::Reset()
{
	// The base ClearAll is empty, so an effect without an override, such as CTyreEffect, plays on.
	for (const std::unique_ptr<CEffect>& effect : m_effects)
		effect->ClearAll();
}

void CEffectManager::Release()
{
	for (const std::unique_ptr<CEffect>& effect : m_effects)
		effect->UnloadEffect();
	m_effects.clear();
}
