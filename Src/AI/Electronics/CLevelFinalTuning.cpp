/*
 * Connects the closing scene's tuning struct to its script table. Each row ties a key to the float
 * member it fills, and ReadFromScript passes the rows to the shared reader, which writes into this
 * object.
 */
#include "AI/Electronics/CLevelFinalTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kLevelFinalTuningTable[] = "level_final_params";
// Keys are matched as text, so their spelling has to agree with the script's, including the
// lowercase l in COW_MOO_INTERVAl_TIME. The members have defaults in the struct, so a member
// without a row simply keeps its default.
constexpr TuningRow<CLevelFinalTuning> kLevelFinalTuningRows[] = {
    {"COW_INIT_OFFSET_X", &CLevelFinalTuning::cowInitOffsetX},
    {"COW_INIT_OFFSET_Y", &CLevelFinalTuning::cowInitOffsetY},
    {"COW_FALL_OFFSET_Y", &CLevelFinalTuning::cowFallOffsetY},
    {"COW_FALL_ACC_Y", &CLevelFinalTuning::cowFallAccY},
    {"COW_MOO_INTERVAl_TIME", &CLevelFinalTuning::cowMooIntervalTime},
    {"CROWN_INIT_OFFSET_Y", &CLevelFinalTuning::crownInitOffsetY},
    {"CROWN_FALL_SPEED_X", &CLevelFinalTuning::crownFallSpeedX},
    {"CROWN_FALL_SPEED_Y", &CLevelFinalTuning::crownFallSpeedY},
    {"CROWN_FALL_ACC_Y", &CLevelFinalTuning::crownFallAccY},
    {"BEAUTY_FALL_DOWN_SPEED_Y", &CLevelFinalTuning::beautyFallDownSpeedY},
    {"BEAUTY_FALL_DOWN_ACC_Y", &CLevelFinalTuning::beautyFallDownAccY},
    {"BAX_FINAL_RUN_SPEED_X", &CLevelFinalTuning::baxRunSpeedX},
    {"BAX_FINAL_WALK_SPEED_X", &CLevelFinalTuning::baxWalkSpeedX},
    {"BAX_FINAL_BEAUTY_DISTANCE", &CLevelFinalTuning::baxBeautyDistance},
    {"BAX_FINAL_STAND_OFFSET_X", &CLevelFinalTuning::baxStandOffsetX},
};
} // namespace

void CLevelFinalTuning::ReadFromScript()
{
	ReadTuning<CLevelFinalTuning>(*this, kLevelFinalTuningTable, kLevelFinalTuningRows);
}
