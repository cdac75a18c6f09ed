/*
 * Fills the tuning struct from two script tables, using rows that pair a script key with the
 * member it sets.
 */
#include "AI/Electronics/CDvdTowerTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kDvdTowerTuningTable[] = "elect_elements_params";
// A member without a row here or in the hero's list keeps its default of 0.
constexpr TuningRow<CDvdTowerTuning> kDvdTowerTuningRows[] = {
    {"JUMP_HEIGHT", &CDvdTowerTuning::jumpHeight},
    {"JUMP_INTERVAL_TIME", &CDvdTowerTuning::jumpIntervalTime},
    {"SHOOT_TIMES_BEFORE_JUMP", &CDvdTowerTuning::shootTimesBeforeJump},
    {"JUMP_WAIT_STATE_TIME", &CDvdTowerTuning::jumpWaitTime},
    {"SHOOT_WAIT_STATE_TIME", &CDvdTowerTuning::shootWaitTime},
    {"DVDTOWER_ACTIVE_RANGE_X", &CDvdTowerTuning::activeRangeX},
    {"DVDTOWER_ACTIVE_RANGE_Y", &CDvdTowerTuning::activeRangeY},
    {"DISK_FLY_V_X", &CDvdTowerTuning::discSpeed},
};
// Gravity sits in a different script table, so it needs its own row list and a second read.
constexpr char kDvdTowerHeroTuningTable[] = "wormcfg01";
constexpr TuningRow<CDvdTowerTuning> kDvdTowerHeroTuningRows[] = {
    {"WORM_G", &CDvdTowerTuning::heroGravity},
};
} // namespace

void CDvdTowerTuning::ReadFromScript()
{
	ReadTuning<CDvdTowerTuning>(*this, kDvdTowerTuningTable, kDvdTowerTuningRows);
	ReadTuning<CDvdTowerTuning>(*this, kDvdTowerHeroTuningTable, kDvdTowerHeroTuningRows);
}
