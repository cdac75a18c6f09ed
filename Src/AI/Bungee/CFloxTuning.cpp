/*
 * Fills the opponent's tuning from its script table by pairing each script name with a member; a
 * new member needs a row here to be read.
 */
#include "AI/Bungee/CFloxTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kFloxTuningTable[] = "flox_params";
constexpr TuningRow<CFloxTuning> kFloxTuningRows[] = {
    {"FLOX_COME_BEHIND", &CFloxTuning::comeBehind},
    {"FLOX_PASS_OVER", &CFloxTuning::passOver},
    {"FLOX_WALL_THROW_REACH", &CFloxTuning::wallThrowReach},
    {"FLOX_START_WAIT", &CFloxTuning::startWait},
};
} // namespace

void CFloxTuning::ReadFromScript()
{
	ReadTuning<CFloxTuning>(*this, kFloxTuningTable, kFloxTuningRows);
}
