/*
 * Fills the three distances from the script table by key and then lets the nested race values read
 * themselves, so one call refreshes both.
 */
#include "AI/Space/CSpaceObjectTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSpaceObjectTuningTable[] = "SpaceObjectCfg";
constexpr TuningRow<CSpaceObjectTuning> kSpaceObjectTuningRows[] = {
    {"SPACE_ROCK_AVOID_DISTANCE", &CSpaceObjectTuning::rockAvoidDistance},
    {"SPACE_BALL_AVOID_DISTANCE", &CSpaceObjectTuning::ballAvoidDistance},
    {"SPACE_BALL_COLLIDE_DISTANCE", &CSpaceObjectTuning::ballCollideDistance},
};
} // namespace

void CSpaceObjectTuning::ReadFromScript()
{
	ReadTuning<CSpaceObjectTuning>(*this, kSpaceObjectTuningTable, kSpaceObjectTuningRows);
	race.ReadFromScript();
}
