/*
 * Fills a CSubmarineTuning from the script by pairing each script key with a pointer to the member
 * it sets. ReadFromScript hands the object, the table's name and the rows to the shared ReadTuning
 * helper.
 */
#include "AI/Underwater/CSubmarineTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSubmarineTuningTable[] = "submarine_params";
// A new member needs a row here, or it keeps its in-class default whatever the script holds. Rows
// bind by member and not by position, so their order need not follow the struct. One row type
// serves both the float members and the int collisionDamage.
constexpr TuningRow<CSubmarineTuning> kSubmarineTuningRows[] = {
    {"SUBMARINE_CHECK_IN_X1", &CSubmarineTuning::checkInX1},
    {"SUBMARINE_CHECK_IN_Y1", &CSubmarineTuning::checkInY1},
    {"SUBMARINE_CHECK_IN_X2", &CSubmarineTuning::checkInX2},
    {"SUBMARINE_CHECK_IN_Y2", &CSubmarineTuning::checkInY2},
    {"SUBMARINE_ENGINE_LEFT_X_OFFSET", &CSubmarineTuning::engineLeftXOffset},
    {"SUBMARINE_ENGINE_RIGHT_X_OFFSET", &CSubmarineTuning::engineRightXOffset},
    {"SUBMARINE_ENGINE_ACC", &CSubmarineTuning::engineAcc},
    {"SUBMARINE_WATER_ACC", &CSubmarineTuning::waterAcc},
    {"SUBMARINE_ENGINE_ANGLE_INC", &CSubmarineTuning::engineAngleInc},
    {"SUBMARINE_SPEED_MAX", &CSubmarineTuning::speedMax},
    {"SUBMARINE_START_TICKER", &CSubmarineTuning::startTicker},
    {"SUBMARINE_MAX_TICKER", &CSubmarineTuning::maxTicker},
    {"SUBMARINE_CHARGE_MULTIPLIER", &CSubmarineTuning::chargeMultiplier},
    {"SUBMARINE_CHARGE_END_SPEED_X", &CSubmarineTuning::chargeEndSpeedX},
    {"SUBMARINE_COLLISION_MIN_SPEED_DIFFERENCE", &CSubmarineTuning::collisionMinSpeedDifference},
    {"SUBMARINE_COLLISION_DAMAGE", &CSubmarineTuning::collisionDamage},
    {"SUBMARINE_COLLISION_GRACE_TIME", &CSubmarineTuning::collisionGraceTime},
    {"SUBMARINE_WORM_BUBBLE_OFFSET_X", &CSubmarineTuning::wormBubbleOffsetX},
    {"SUBMARINE_WORM_BUBBLE_OFFSET_Y", &CSubmarineTuning::wormBubbleOffsetY},
};
} // namespace

void CSubmarineTuning::ReadFromScript()
{
	ReadTuning<CSubmarineTuning>(*this, kSubmarineTuningTable, kSubmarineTuningRows);
}
