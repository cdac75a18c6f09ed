/*
 * Binds the script keys of the swarm table to the members they fill and hands the rows to the
 * shared reader, so a new value needs both a member and a row here.
 */
#include "AI/Thorn/CSwarmTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSwarmTuningTable[] = "swarm_params";
constexpr TuningRow<CSwarmTuning> kSwarmTuningRows[] = {
    {"SWARM_SPEED_X", &CSwarmTuning::speedX},
    {"SWARM_SPEED_Y", &CSwarmTuning::speedY},
    {"SWARM_ACCELERATE_X", &CSwarmTuning::accelerateX},
    {"SWARM_ACCELERATE_Y", &CSwarmTuning::accelerateY},
    {"SWARM_FLY_MID_RANGE", &CSwarmTuning::flyMidRange},
    {"SWARM_FLY_RANGE", &CSwarmTuning::flyRange},
    {"SWARM_FLY_TURN_INTERVAL", &CSwarmTuning::flyTurnInterval},
};
} // namespace

void CSwarmTuning::ReadFromScript()
{
	ReadTuning<CSwarmTuning>(*this, kSwarmTuningTable, kSwarmTuningRows);
}
