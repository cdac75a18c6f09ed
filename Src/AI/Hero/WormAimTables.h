#pragma once
// The hero's gun animations by aim direction (0 up, 1 up-forward, 2 forward,
// 3 down-forward, 4 down), standing and hanging, and the muzzle flash's.
#include "generated/BaxAllAnim.h"

namespace WormAimTables
{
inline constexpr int kShootStand[5] = {BaxAllAnim::shoot_up, BaxAllAnim::shoot_up_forward,
                                       BaxAllAnim::shoot_forward, BaxAllAnim::shoot_down_forward,
                                       BaxAllAnim::shoot_down};
inline constexpr int kShootBigStand[5] = {BaxAllAnim::big_shot_up, BaxAllAnim::big_shot_up_forward,
                                          BaxAllAnim::big_shot_forward, BaxAllAnim::big_shot_down_forward,
                                          BaxAllAnim::big_shot_down};
inline constexpr int kShootHang[5] = {BaxAllAnim::a52, BaxAllAnim::a50, BaxAllAnim::a48, BaxAllAnim::a46,
                                      BaxAllAnim::a44};
inline constexpr int kShootBigHang[5] = {BaxAllAnim::a60, BaxAllAnim::a59, BaxAllAnim::a58, BaxAllAnim::a57,
                                         BaxAllAnim::a56};
// Muzzle flash animations of bax_shoot_effect.
inline constexpr int kFireStand[5] = {0, 1, 4, 2, 3};
inline constexpr int kFireHang[5] = {6, 7, 10, 8, 9};

inline bool InTable(const int (&table)[5], int anim)
{
	for (int a : table)
		if (a == anim)
			return true;
	return false;
}
} // namespace WormAimTables
