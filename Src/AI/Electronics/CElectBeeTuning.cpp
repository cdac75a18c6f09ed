/*
 * Binds the electric bee's tuning struct to its script table. Each row pairs a script key with a
 * pointer to the float member it fills, and ReadFromScript hands the whole list to the shared
 * table reader along with the object to write into.
 */
#include "AI/Electronics/CElectBeeTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kElectBeeTuningTable[] = "electbee_params";
// A new tuning value needs both a member in the struct and a row here; a member without a row
// keeps its 0 default.
constexpr TuningRow<CElectBeeTuning> kElectBeeTuningRows[] = {
    {"ELECTBEE_TARGET_OFFSET_X", &CElectBeeTuning::targetOffsetX},
    {"ELECTBEE_TARGET_OFFSET_Y", &CElectBeeTuning::targetOffsetY},
    {"ELECTBEE_CHASE_SPEED", &CElectBeeTuning::chaseSpeed},
    {"ELECTBEE_CHASE_ACC", &CElectBeeTuning::chaseAcc},
    {"ELECTBEE_FLYUP_SPEED_X", &CElectBeeTuning::flyUpSpeedX},
    {"ELECTBEE_FLYUP_SPEED_Y", &CElectBeeTuning::flyUpSpeedY},
    {"ELECTBEE_FLYUP_DISTANCE", &CElectBeeTuning::flyUpDistance},
    {"ELECTBEE_READY_DISTANCE", &CElectBeeTuning::readyDistance},
    {"ELECTBEE_RANGE_X", &CElectBeeTuning::rangeX},
    {"ELECTBEE_RANGE_Y", &CElectBeeTuning::rangeY},
    {"ELECTBEE_WAIT_TIME", &CElectBeeTuning::waitTime},
    {"ELECTBEE_HURT_TIME", &CElectBeeTuning::hurtTime},
    {"ELECTBEE_READY_SPEED", &CElectBeeTuning::readySpeed},
    {"ELECTBEE_READY_ACC", &CElectBeeTuning::readyAcc},
    {"ELECTBEE_ATTACK_SPEED", &CElectBeeTuning::attackSpeed},
    {"ELECTBEE_ATTACK_ACC", &CElectBeeTuning::attackAcc},
};
} // namespace

void CElectBeeTuning::ReadFromScript()
{
	ReadTuning<CElectBeeTuning>(*this, kElectBeeTuningTable, kElectBeeTuningRows);
}
