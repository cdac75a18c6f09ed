#pragma once

// Holds at most one effect per type, in the order they were pushed, and
// updates and draws the playing ones. The level state fills one while
// loading; the hero keeps his own for the whip and the charged shot.
#include "AI/Effects/CEffect.h"

#include <memory>
#include <vector>

class CEffectManager final
{
public:
	CEffectManager() = default;
	~CEffectManager() { Release(); }
	CEffectManager(const CEffectManager&) = delete;
	CEffectManager& operator=(const CEffectManager&) = delete;

	// True when the type is held or was created and loaded; false for a type
	// without an effect class or whose sprites do not load.
	bool Push(CEffect::RQ_EFFECT_TYPE type);
	// The held effect of that type, or null.
	CEffect* GetEffect(CEffect::RQ_EFFECT_TYPE type) const;
	void Update(float ms);
	void Draw();
	// Every effect's ClearAll.
	void Reset();
	// Unloads and deletes every effect.
	void Release();

	// The effect class of a type, not loaded; null for a type without one.
	static std::unique_ptr<CEffect> Create(CEffect::RQ_EFFECT_TYPE type);
	// The level the effects pushed from now on play in.
	void SetLevel(IActorLevel* level) { m_pLevel = level; }

private:
	std::vector<std::unique_ptr<CEffect>> m_effects;
	IActorLevel* m_pLevel = nullptr;
};
