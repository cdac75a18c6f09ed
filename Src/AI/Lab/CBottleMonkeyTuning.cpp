/*
 * Fills the bottle monkey's tuning from the script through a table that pairs each script key with
 * the member it sets.
 */
#include "AI/Lab/CBottleMonkeyTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kBottleMonkeyTuningTable[] = "lab_params";
// ReadFromScript hands over just these rows, so a new member needs its own row to be read.
constexpr TuningRow<CBottleMonkeyTuning> kBottleMonkeyTuningRows[] = {
    {"ATTACK_DISTANCE", &CBottleMonkeyTuning::attackDistance},
    {"PURSUE_DISTANCE", &CBottleMonkeyTuning::pursueDistance},
    {"PURSUE_VELOCITY", &CBottleMonkeyTuning::pursueVelocity},
    {"HURT_BACK_VELOCITY", &CBottleMonkeyTuning::hurtBackVelocity},
    {"RUNAWAY_VELOCITY_X", &CBottleMonkeyTuning::runAwayVelocityX},
    {"RUNAWAY_VELOCITY_Y", &CBottleMonkeyTuning::runAwayVelocityY},
    {"THROW_INTERVAL_TIME", &CBottleMonkeyTuning::throwIntervalTime},
};
} // namespace

void CBottleMonkeyTuning::ReadFromScript()
{
	ReadTuning<CBottleMonkeyTuning>(*this, kBottleMonkeyTuningTable, kBottleMonkeyTuningRows);
}
