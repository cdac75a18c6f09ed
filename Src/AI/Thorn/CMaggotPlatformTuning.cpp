/*
 * Fills the maggot chain's tuning from the running script by walking a table of keys and members.
 */
#include "AI/Thorn/CMaggotPlatformTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
using T = CMaggotPlatformTuning;
constexpr char kMaggotPlatformTuningTable[] = "maggot_platform_params";
// Whole-number members (times, run lengths) and float ones (speeds, distances, pulls) share this
// table. The interval rows must stay in rising order of value in the script, since the code tests
// the bands one after another and the first that fits wins.
constexpr TuningRow<T> kMaggotPlatformTuningRows[] = {
    {"MAGGOT_PLATFORM_LOW_INTERVAL", &T::lowInterval},
    {"MAGGOT_PLATFORM_MID_INTERVAL", &T::midInterval},
    {"MAGGOT_PLATFORM_HIGH_INTERVAL", &T::highInterval},
    {"MAGGOT_PLATFORM_LOW_SPEED", &T::lowSpeed},
    {"MAGGOT_PLATFORM_MID_SPEED", &T::midSpeed},
    {"MAGGOT_PLATFORM_HIGH_SPEED", &T::highSpeed},
    {"MAGGOT_PLATFORM_LOW_NORMAL", &T::lowNormal},
    {"MAGGOT_PLATFORM_MID_NORMAL", &T::midNormal},
    {"MAGGOT_PLATFORM_HIGH_NORMAL", &T::highNormal},
    {"MAGGOT_PLATFORM_LOW_THORN", &T::lowThorn},
    {"MAGGOT_PLATFORM_MID_THORN", &T::midThorn},
    {"MAGGOT_PLATFORM_HIGH_THORN", &T::highThorn},
    {"MAGGOT_PLATFORM_DISTANCE_X", &T::distanceX},
    {"MAGGOT_PLATFORM_MAX_DISTANCE_Y", &T::maxDistanceY},
    {"MAGGOT_PLATFORM_ACCELERATE_Y", &T::accelerateY},
    {"MAGGOT_PLATFORM_DEAD_ACCELERATE_Y", &T::deadAccelerateY},
};
} // namespace

void CMaggotPlatformTuning::ReadFromScript()
{
	ReadTuning<T>(*this, kMaggotPlatformTuningTable, kMaggotPlatformTuningRows);
}
