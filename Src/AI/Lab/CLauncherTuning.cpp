/*
 * Fills the launcher's tuning from two script tables, one for the burst interval and ball speed
 * and one for gravity, each with its own row list and ReadTuning call because a call takes a
 * single table name.
 */
#include "AI/Lab/CLauncherTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kLauncherTuningTable[] = "lab_params";
constexpr TuningRow<CLauncherTuning> kLauncherTuningRows[] = {
    {"SEND_INTERVAL_TIME", &CLauncherTuning::intervalTime},
    {"LAUNCHER_BALL_SPEED", &CLauncherTuning::ballSpeed},
};
constexpr char kLauncherGravityTuningTable[] = "wormcfg01";
constexpr TuningRow<CLauncherTuning> kLauncherGravityTuningRows[] = {
    {"WORM_G", &CLauncherTuning::gravity},
};
} // namespace

void CLauncherTuning::ReadFromScript()
{
	ReadTuning<CLauncherTuning>(*this, kLauncherTuningTable, kLauncherTuningRows);
	ReadTuning<CLauncherTuning>(*this, kLauncherGravityTuningTable, kLauncherGravityTuningRows);
}
