/*
 * Ties the gate's script keys to their members by member pointer; CGate::RefreshLua calls
 * ReadFromScript, so a refresh renews the speeds and the height together.
 */
#include "AI/Lava/CGateTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kGateTuningTable[] = "gate_params";
constexpr TuningRow<CGateTuning> kGateTuningRows[] = {
    {"GATE_MOVE_UP_SPEED", &CGateTuning::moveUpSpeed},
    {"GATE_MOVE_ACCELERATION", &CGateTuning::moveAcceleration},
    {"GATE_MOVE_DOWN_SPEED", &CGateTuning::moveDownSpeed},
    {"GATE_MOVE_HEIGHT", &CGateTuning::moveHeight},
};
} // namespace

void CGateTuning::ReadFromScript()
{
	ReadTuning<CGateTuning>(*this, kGateTuningTable, kGateTuningRows);
}
