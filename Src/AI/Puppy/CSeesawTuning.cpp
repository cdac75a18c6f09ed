/*
 * Loads the seesaw's tunable numbers by matching script names to struct members.
 */
#include "AI/Puppy/CSeesawTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSeesawTuningTable[] = "seesaw_params";
// A member without a row here is not read and keeps its default from the struct.
constexpr TuningRow<CSeesawTuning> kSeesawTuningRows[] = {
    {"SEESAW_SWAY_SPEED_ANGLE", &CSeesawTuning::swaySpeedAngle},
    {"SEESAW_SWAY_FLITTER_ANGLE", &CSeesawTuning::swayFlitterAngle},
    {"SEESAW_PHYSICS_RECTIFICATION", &CSeesawTuning::physicsRectification},
};
} // namespace

void CSeesawTuning::ReadFromScript()
{
	ReadTuning<CSeesawTuning>(*this, kSeesawTuningTable, kSeesawTuningRows);
}
