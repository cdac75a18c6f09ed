/*
 * Binds four script keys to the centipede's range fields through member pointers, so a single
 * ReadTuning call fills the struct; a new field needs its own row here to be read.
 */
#include "AI/Thorn/CCentipedeTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kCentipedeTuningTable[] = "centipede_params";
constexpr TuningRow<CCentipedeTuning> kCentipedeTuningRows[] = {
    {"CENTIPEDE_ATTACK_RANGE_X", &CCentipedeTuning::attackRangeX},
    {"CENTIPEDE_ATTACK_RANGE_Y", &CCentipedeTuning::attackRangeY},
    {"CENTIPEDE_ACTIVATE_RANGE_X", &CCentipedeTuning::activateRangeX},
    {"CENTIPEDE_ACTIVATE_RANGE_Y", &CCentipedeTuning::activateRangeY},
};
} // namespace

void CCentipedeTuning::ReadFromScript()
{
	ReadTuning<CCentipedeTuning>(*this, kCentipedeTuningTable, kCentipedeTuningRows);
}
