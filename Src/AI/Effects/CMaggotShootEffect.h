#pragma once

// The maggot's shot: one death-puff sprite played in place.
#include "AI/Effects/CGeneralEffect.h"
#include "generated/LvCommonEffectDieAnim.h"

class CMaggotShootEffect final : public CGeneralEffect
{
public:
	CMaggotShootEffect()
	    : CGeneralEffect(EFFECT_MAGGOT_SHOOT, "data/2d/lv_common/effect_die.celpack",
	                     LvCommonEffectDieAnim::die, 1)
	{
	}
};
