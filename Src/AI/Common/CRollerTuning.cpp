/*
 * Ties the script's names to the members of the roller's tuning, so that one table-driven read
 * fills them.
 */
#include "AI/Common/CRollerTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kRollerTuningTable[] = "roller_params";
// A new member needs a row here to be read.
constexpr TuningRow<CRollerTuning> kRollerTuningRows[] = {
    {"ROLLER_FALL_SPEED", &CRollerTuning::fallSpeed},
    {"ROLLER_PHYSICS_TOP", &CRollerTuning::physicsTop},
    {"ROLLER_PHYSICS_HEIGHT", &CRollerTuning::physicsHeight},
};
} // namespace

void CRollerTuning::ReadFromScript()
{
	ReadTuning<CRollerTuning>(*this, kRollerTuningTable, kRollerTuningRows);
}
