/*
 * Fills the garbage truck's tuning from two script tables, pairing each script key with the struct
 * member that receives its value; one read call goes through both tables in turn.
 */
#include "AI/Junkyard/CGarbageTruckBossTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kGarbageTruckBossTuningTable[] = "garbageboss_property";
// A new tuned value needs a member in the struct and a row here. maxHp has no row in either table,
// so reading leaves it untouched.
constexpr TuningRow<CGarbageTruckBossTuning> kGarbageTruckBossTuningRows[] = {
    {"BOSS_STAMP_HP", &CGarbageTruckBossTuning::stampHp},
    {"BOSS_JUMP_HP", &CGarbageTruckBossTuning::jumpHp},
    {"BOSS_RUN_HP", &CGarbageTruckBossTuning::runHp},
    {"JUMP_SPEED_Y", &CGarbageTruckBossTuning::jumpSpeedY},
    {"POSITION_ADJUST_Y", &CGarbageTruckBossTuning::positionAdjustY},
    {"STITHY_INIT_SPEED_X", &CGarbageTruckBossTuning::stithyInitSpeedX},
    {"STITHY_INIT_SPEED_Y", &CGarbageTruckBossTuning::stithyInitSpeedY},
    {"STITHY_INIT_POS_ADJUST_Y", &CGarbageTruckBossTuning::stithyInitPosAdjustY},
    {"STITHY_BROKEN_SPEED_Y", &CGarbageTruckBossTuning::stithyBrokenSpeedY},
    {"TRUMP_BROKEN_SPEED_X", &CGarbageTruckBossTuning::trumpBrokenSpeedX},
    {"TRUMP_BROKEN_SPEED_Y", &CGarbageTruckBossTuning::trumpBrokenSpeedY},
    {"TRUCK_RUN_SPEED", &CGarbageTruckBossTuning::truckRunSpeed},
};
// Gravity has a table of its own because ReadTuning is given one table name with one set of rows.
constexpr char kGarbageTruckBossGravityTuningTable[] = "wormcfg01";
constexpr TuningRow<CGarbageTruckBossTuning> kGarbageTruckBossGravityTuningRows[] = {
    {"WORM_G", &CGarbageTruckBossTuning::gravity},
};
} // namespace

void CGarbageTruckBossTuning::ReadFromScript()
{
	ReadTuning<CGarbageTruckBossTuning>(*this, kGarbageTruckBossTuningTable, kGarbageTruckBossTuningRows);
	ReadTuning<CGarbageTruckBossTuning>(*this, kGarbageTruckBossGravityTuningTable,
	                                    kGarbageTruckBossGravityTuningRows);
}
