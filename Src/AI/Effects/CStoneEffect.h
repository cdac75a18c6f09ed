#pragma once

// A type kept for the levels that push it: loads, plays and draws nothing.
#include "AI/Effects/CEffect.h"

class CStoneEffect final : public CEffect
{
public:
	CStoneEffect() : CEffect(EFFECT_STONE) {}
	bool LoadEffect() override { return true; }
	void UnloadEffect() override {}
	void Update(float) override {}
	void Draw() override {}
};
