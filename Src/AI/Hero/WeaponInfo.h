#pragma once
// A hero's weapons: ammunition of the four kinds, the gun's slow refill, the
// targets the present shot crossed; and the running level's damage model
// by name (CDamageTable).
#include "AI/Framework/CDamageTable.h"
#include "core/vector2d.h"

#include <vector>

class CAttackable;
class CActor;
class IActorLevel;
class CWorm;

class CWeaponInfo
{
public:
	struct HitInfo_st
	{
		CAttackable* target = nullptr;
		zov::core::vector2df point;
	};

	static constexpr int SLOW_REFILL_STEP = 333;
	static constexpr int BONUS_REFILL_STEP = 20;
	static constexpr int BONUS_REFILL_UNITS = 250;

	CWeaponInfo() { Reset(); }

	// Whip endless, gun 1000, plasma 0 (the fourth kept); no refill.
	void Reset();
	// The shot's ammunition plus the units a pending refill still brings.
	int GetActualRemaing(WP_ATTACK_TYPE kind) const;
	void SetRefilling(bool on, bool bonus);
	// Moves the refill on by this frame's milliseconds.
	void Refill(unsigned ms);
	void UpdateShootCount(int shots);
	void ClearHitList() { m_HitList.clear(); }
	// False (only the point renewed) for a target already listed.
	bool AddToHitList(CAttackable* target, const zov::core::vector2df& point);

	// The attack box of the hero's shown frame meets the target's box.
	static bool CheckAttackedWhip(CActor* hero, CAttackable* target);
	// The shot's beam against the target's box: 0 a miss, else 3 where it
	// crosses a side facing the shot, 1 a far side or a beam corner inside,
	// 2 a beam ending inside (the box centre); the point is where it hit.
	int CheckAttackedShoot(CWorm* hero, CAttackable* target, zov::core::vector2df& point,
	                       WP_ATTACK_TYPE kind);
	// The last beam's edges and box, with the development switch on.
	void DebugDraw(const IActorLevel* level);

	// The level's damage of an attack kind on the target, by the target's tag.
	static unsigned short GetDamage(const IActorLevel* level, WP_ATTACK_TYPE kind, CAttackable* target)
	{
		return CDamageTable::Of(level).Damage(kind, target);
	}
	static float GetDifficulty(const IActorLevel* level, int i)
	{
		return CDamageTable::Of(level).Difficulty(i);
	}
	static float EnemyMultiple(const IActorLevel* level) { return CDamageTable::Of(level).EnemyMultiple(); }
	static int ShootWidth(const IActorLevel* level) { return CDamageTable::Of(level).ShootWidth(); }

	int m_nAmmo[4] = {-1, 1000, 0, 0};
	bool m_bRefilling = false;
	bool m_bBonusRefill = false;
	int m_nRefillLeft = 0;
	int m_nRefillElapsed = 0;
	int m_nRefillStep = SLOW_REFILL_STEP;
	bool m_bHoldFire = false;
	std::vector<HitInfo_st> m_HitList;
	int m_nShootLine[8] = {};
	// Development switch: DebugDraw draws the last shot's beam.
	bool m_bDrawShootLine = false;
};
