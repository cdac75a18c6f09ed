/*
 * Ties each key of the script table to the pulley member it fills and leaves the reading to the
 * shared row reader. The keys it could not find go back to the caller, and CWheel::RefreshLua logs
 * them.
 */
#include "AI/Common/CWheelTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kWheelTuningTable[] = "wheel_params";
// A new member needs a row here; without one it keeps its default and is not reported as missing.
constexpr TuningRow<CWheelTuning> kWheelTuningRows[] = {
    {"WHEEL_CHECK_HAND_X1", &CWheelTuning::handX1},
    {"WHEEL_CHECK_HAND_X2", &CWheelTuning::handX2},
    {"WHEEL_CHECK_HAND_Y1", &CWheelTuning::handY1},
    {"WHEEL_CHECK_HAND_Y2", &CWheelTuning::handY2},
    {"WHEEL_CHECK_HAND_COEFFICIENT_V", &CWheelTuning::handCoefficientV},
    {"WHEEL_AUTO_ACCELERATE", &CWheelTuning::autoAccelerate},
    {"WHEEL_AUTO_DECELERATE", &CWheelTuning::autoDecelerate},
    {"WHEEL_AUTO_SPEED_MIN", &CWheelTuning::autoSpeedMin},
    {"WHEEL_AUTO_SPEED_MAX", &CWheelTuning::autoSpeedMax},
    {"WHEEL_SPEED_X", &CWheelTuning::speedX},
    {"WHEEL_SLOW_SPEED_X", &CWheelTuning::slowSpeedX},
    {"WHEEL_ACCELERATE", &CWheelTuning::accelerate},
    {"WHEEL_G", &CWheelTuning::g},
    {"WHEEL_KEY_POINT_Y_OFFSET_SLOPE", &CWheelTuning::keyPointOffset},
};
} // namespace

std::vector<const char*> CWheelTuning::ReadFromScript()
{
	return ReadTuning<CWheelTuning>(*this, kWheelTuningTable, kWheelTuningRows);
}
