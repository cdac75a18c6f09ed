/*
 * Fills the office worker's tuning from one script table, through rows that pair each script key
 * with a member.
 */
#include "AI/Lava/COfficeWorkTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kOfficeWorkTuningTable[] = "officework_params";
// Rows take int and float members alike, so the intervals can be float while speeds and distances
// stay whole numbers. A member without a row keeps its default from the header, so a new tunable
// must be added in both places.
constexpr TuningRow<COfficeWorkTuning> kOfficeWorkTuningRows[] = {
    {"OFFICEWORK_SPEED_X", &COfficeWorkTuning::speedX},
    {"OFFICEWORK_MONEY_MOVE_SPEED_X", &COfficeWorkTuning::moneyMoveSpeedX},
    {"OFFICEWORK_GRAVITY_Y", &COfficeWorkTuning::gravityY},
    {"OFFICEWORK_SHOOT_X", &COfficeWorkTuning::shootX},
    {"OFFICEWORK_BACK_X", &COfficeWorkTuning::backX},
    {"OFFICEWORK_SHOOT_INTERVAL", &COfficeWorkTuning::shootInterval},
    {"OFFICEWORK_FLY_MONEY_INTERVAL", &COfficeWorkTuning::flyMoneyInterval},
    {"OFFICEWORK_FLY_DISPERSE_DISTANCE", &COfficeWorkTuning::flyDisperseDistance},
    {"OFFICEWORK_MONEY_DISPERSE_SPEED_X", &COfficeWorkTuning::moneyDisperseSpeedX},
    {"OFFICEWORK_MONEY_DISPERSE_SPEED_Y", &COfficeWorkTuning::moneyDisperseSpeedY},
    {"OFFICEWORK_MONEY_RESISTANCE_X", &COfficeWorkTuning::moneyResistanceX},
    {"OFFICEWORK_MONEY_RESISTANCE_Y", &COfficeWorkTuning::moneyResistanceY},
};
} // namespace

void COfficeWorkTuning::ReadFromScript()
{
	ReadTuning<COfficeWorkTuning>(*this, kOfficeWorkTuningTable, kOfficeWorkTuningRows);
}
