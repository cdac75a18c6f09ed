/*
 * Fills the belt's tuning from the script in one call, by way of a table that ties each script key
 * to a member.
 */
#include "AI/Junkyard/CConveyBeltTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kConveyBeltTuningTable[] = "conveybelt_property";
// A new member needs a row here, or ReadFromScript passes it by. The key follows the script's
// spelling, not the member's: CYLINDER_RADIO fills cylinderRadius.
constexpr TuningRow<CConveyBeltTuning> kConveyBeltTuningRows[] = {
    {"SLICE_NUM", &CConveyBeltTuning::sliceNum},
    {"CYLINDER_SLICE", &CConveyBeltTuning::cylinderSlice},
    {"INCLINE_RATE", &CConveyBeltTuning::inclineRate},
    {"CYLINDER_RADIO", &CConveyBeltTuning::cylinderRadius},
    {"BELT_WIDTH", &CConveyBeltTuning::beltWidth},
    {"SLICE_HEIGHT", &CConveyBeltTuning::sliceHeight},
    {"POSITION_X", &CConveyBeltTuning::positionX},
    {"POSITION_Y", &CConveyBeltTuning::positionY},
    {"ROLL_SPEED", &CConveyBeltTuning::rollSpeed},
    {"STUFF_INIT_VELOCITY_Y", &CConveyBeltTuning::stuffInitVelocityY},
    {"STUFF_BROKEN_VELOCITY_X", &CConveyBeltTuning::stuffBrokenVelocityX},
    {"STUFF_BROKEN_VELOCITY_Y", &CConveyBeltTuning::stuffBrokenVelocityY},
    {"STUFF_INTERVAL_SLICE_NUM", &CConveyBeltTuning::stuffIntervalSliceNum},
    {"STUFF_INACTIVE_POS_Y", &CConveyBeltTuning::stuffInactivePosY},
};
} // namespace

void CConveyBeltTuning::ReadFromScript()
{
	ReadTuning<CConveyBeltTuning>(*this, kConveyBeltTuningTable, kConveyBeltTuningRows);
}
