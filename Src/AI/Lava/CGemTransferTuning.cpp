/*
 * Connects the gem carrier's script keys with its members, speeds and rates as floats and times as
 * whole milliseconds.
 */
#include "AI/Lava/CGemTransferTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kGemTransferTuningTable[] = "gem_transfer_params";
// The key names do not follow the kinds: the TRANSFER speeds drive elevators, while the TRANSFER
// trigger time and rate belong to pads. GEM_ROLL_DELAY_TIME serves both the lift's rise and a
// pad's trigger.
constexpr TuningRow<CGemTransferTuning> kGemTransferTuningRows[] = {
    {"GEM_TRANSFER_UP_SPEED", &CGemTransferTuning::transferUpSpeed},
    {"GEM_TRANSFER_DOWN_SPEED", &CGemTransferTuning::transferDownSpeed},
    {"GEM_ROLL_UP_SPEED", &CGemTransferTuning::rollUpSpeed},
    {"GEM_ROLL_DOWN_SPEED", &CGemTransferTuning::rollDownSpeed},
    {"GEM_ROLL_TRIGGER_TIME", &CGemTransferTuning::rollTriggerTime},
    {"GEM_TRANSFER_TRIGGER_TIME", &CGemTransferTuning::transferTriggerTime},
    {"GEM_ROLL_DELAY_TIME", &CGemTransferTuning::rollDelayTime},
    {"GEM_ROLL_MOVE_INIT_V_RATE", &CGemTransferTuning::rollMoveInitRate},
    {"GEM_TRANSFER_INIT_V_RATE", &CGemTransferTuning::transferInitRate},
    {"GEM_ROLL_SPEED", &CGemTransferTuning::rollSpeed},
};
} // namespace

void CGemTransferTuning::ReadFromScript()
{
	ReadTuning<CGemTransferTuning>(*this, kGemTransferTuningTable, kGemTransferTuningRows);
}
