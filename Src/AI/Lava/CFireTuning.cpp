/*
 * Binds each key of the fire table to one CFireTuning member by a row of name and member pointer,
 * so a single ReadTuning call fills the whole struct.
 */
#include "AI/Lava/CFireTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kFireTuningTable[] = "fire_params";
constexpr TuningRow<CFireTuning> kFireTuningRows[] = {
    {"ROLL_FIRE_ACTIVATE_RANGE", &CFireTuning::rollFireActivateRange},
    {"LINE_FIRE_INTERVAL_TIME", &CFireTuning::lineFireIntervalTime},
    {"SPOUT_FIRE_INTERVAL_TIME", &CFireTuning::spoutFireIntervalTime},
    {"RANDOM_FIRE_INTERVAL_TIME_RANGE", &CFireTuning::randomFireIntervalTimeRange},
};
} // namespace

void CFireTuning::ReadFromScript()
{
	ReadTuning<CFireTuning>(*this, kFireTuningTable, kFireTuningRows);
}
