/*
 * Binds script names to the eye window's tuning members, so that one call refills them all.
 */
#include "AI/Lab/CEyeWindowTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kEyeWindowTuningTable[] = "lab_params";
// A new member needs a row here, or the script never reaches it.
constexpr TuningRow<CEyeWindowTuning> kEyeWindowTuningRows[] = {
    {"EYEBALL_V_X", &CEyeWindowTuning::eyeSpeedX},
    {"EYEBALL_V_Y", &CEyeWindowTuning::eyeSpeedY},
    {"EYEBALL_WAIT_TIME", &CEyeWindowTuning::waitTime},
    {"EYEBALL_FLY_TIME", &CEyeWindowTuning::flyTime},
};
} // namespace

void CEyeWindowTuning::ReadFromScript()
{
	ReadTuning<CEyeWindowTuning>(*this, kEyeWindowTuningTable, kEyeWindowTuningRows);
}
