#pragma once

// A short sprite effect played by type through the effect manager: one
// object per type and manager, playing while any of its sprites is busy, so
// idle effects cost neither update nor draw.
#include "core/zovTypes.h"

class IActorLevel;

class CEffect
{
public:
	enum RQ_EFFECT_TYPE : zov::s32
	{
		EFFECT_WHIP = 1,
		EFFECT_SMOKE = 2,
		EFFECT_SHOOT = 3,
		EFFECT_BONUS = 4,
		EFFECT_BIG_SHOOT = 5,
		EFFECT_DOG_HP_BONUS = 6,
		EFFECT_TYRE = 7,
		EFFECT_SNOW_SHOOT = 8,
		EFFECT_SNOW_WHIP = 9,
		EFFECT_DIE = 11,
		EFFECT_DUST = 13,
		EFFECT_BOMB = 14,
		EFFECT_BUBBLES = 15,
		EFFECT_STONE = 16,
		EFFECT_MAGGOT_SHOOT = 17,
		EFFECT_DUST_2 = 18
	};

	explicit CEffect(RQ_EFFECT_TYPE type) : m_eType(type) {}
	virtual ~CEffect() = default;
	CEffect(const CEffect&) = delete;
	CEffect& operator=(const CEffect&) = delete;

	// Creates and loads the sprites; false (nothing kept) when a bank does not load.
	virtual bool LoadEffect() = 0;
	virtual void UnloadEffect() = 0;
	virtual void Update(float ms) = 0;
	virtual void Draw() = 0;
	virtual void Play(float /*x*/, float /*y*/, float /*z*/, int /*flags*/) {}
	virtual void SetScale(float /*sx*/, float /*sy*/) {}
	virtual void ClearAll() {}

	RQ_EFFECT_TYPE GetType() const { return m_eType; }
	bool IsPlaying() const { return m_bPlaying; }
	// The level the effect plays in (its manager's); null outside a level.
	IActorLevel* Level() const { return m_pLevel; }
	void SetLevel(IActorLevel* level) { m_pLevel = level; }

protected:
	RQ_EFFECT_TYPE m_eType;
	bool m_bPlaying = false;

private:
	IActorLevel* m_pLevel = nullptr;
};
