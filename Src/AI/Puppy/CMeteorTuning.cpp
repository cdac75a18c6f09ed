/*
 * Ties the names in the script's meteor table to the float members of CMeteorTuning, so one call
 * to ReadFromScript refreshes the whole set.
 */
#include "AI/Puppy/CMeteorTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kMeteorTuningTable[] = "meteor_params";
// Every member of the struct has its row here, and a new one needs its own to be read from the
// script. The names are keys, so a spelling such as SCONED has to stay the same as in the script.
constexpr TuningRow<CMeteorTuning> kMeteorTuningRows[] = {
    {"METEOR_STONE_TIME", &CMeteorTuning::stoneTime},
    {"METEOR_STONE_INTERVAL", &CMeteorTuning::interval},
    {"METEOR_STONE_INTERVAL_DAMPING", &CMeteorTuning::intervalDamping},
    {"METEOR_STONE_MIN_INTERVAL", &CMeteorTuning::minInterval},
    {"METEOR_MIDDLE_STONE_START", &CMeteorTuning::middleStart},
    {"METEOR_BIG_STONE_START", &CMeteorTuning::bigStart},
    {"METEOR_MIDDLE_STONE_SECOND_START", &CMeteorTuning::middleSecondStart},
    {"METEOR_LITTLE_STONE_SECOND_START", &CMeteorTuning::littleSecondStart},
    {"METEOR_STONE_SIN_PARAM_LITTLE", &CMeteorTuning::sinLittle},
    {"METEOR_STONE_SIN_PARAM_MIDDLE", &CMeteorTuning::sinMiddle},
    {"METEOR_STONE_SIN_PARAM_BIG", &CMeteorTuning::sinBig},
    {"METEOR_STONE_SIN_SCONED_MIDDLE", &CMeteorTuning::secondMiddle},
    {"METEOR_STONE_SIN_SCONED_LITTLE", &CMeteorTuning::secondLittle},
    {"METEOR_STONE_SPEED", &CMeteorTuning::stoneSpeed},
};
} // namespace

void CMeteorTuning::ReadFromScript()
{
	ReadTuning<CMeteorTuning>(*this, kMeteorTuningTable, kMeteorTuningRows);
}
