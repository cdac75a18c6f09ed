/*
 * Fills the maggot's hurt time and attack range from the running script through a table of keys
 * and members.
 */
#include "AI/Thorn/CMaggotTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kMaggotTuningTable[] = "maggot_params";
constexpr TuningRow<CMaggotTuning> kMaggotTuningRows[] = {
    {"MAGGOT_HURT_TIME", &CMaggotTuning::hurtTime},
    {"MAGGOT_ATTACK_RANGE", &CMaggotTuning::attackRange},
};
} // namespace

void CMaggotTuning::ReadFromScript()
{
	ReadTuning<CMaggotTuning>(*this, kMaggotTuningTable, kMaggotTuningRows);
}
