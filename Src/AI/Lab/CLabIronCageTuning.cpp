/*
 * Reads the cage's two waits and its travel speed from the script. CLabIronCage has to refill its
 * speed and wait tables afterwards, since they hold copies.
 */
#include "AI/Lab/CLabIronCageTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kIronCageTuningTable[] = "lab_params";
constexpr TuningRow<CLabIronCageTuning> kIronCageTuningRows[] = {
    {"IRON_CAGE_PAUSE_TIME", &CLabIronCageTuning::pauseTime},
    {"IRON_CAGE_EVENT_TIME", &CLabIronCageTuning::eventTime},
    {"IRON_CAGE_MOVE_SPEED", &CLabIronCageTuning::moveSpeed},
};
} // namespace

void CLabIronCageTuning::ReadFromScript()
{
	ReadTuning<CLabIronCageTuning>(*this, kIronCageTuningTable, kIronCageTuningRows);
}
