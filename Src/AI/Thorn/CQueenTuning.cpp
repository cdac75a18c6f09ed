/*
 * Ties each script name to a struct member through a member pointer, so one call reads them all; a
 * new value needs both a member and a row.
 */
#include "AI/Thorn/CQueenTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kQueenTuningTable[] = "queen_params";
constexpr TuningRow<CQueenTuning> kQueenTuningRows[] = {
    {"QUEEN_INTERVAL", &CQueenTuning::interval},      {"QUEEN_MAX_SWARM", &CQueenTuning::maxSwarm},
    {"QUEEN_HURT_TIME", &CQueenTuning::hurtTime},     {"QUEEN_PREPARE_MIN", &CQueenTuning::prepareMin},
    {"QUEEN_PREPARE_MAX", &CQueenTuning::prepareMax},
};
} // namespace

void CQueenTuning::ReadFromScript()
{
	ReadTuning<CQueenTuning>(*this, kQueenTuningTable, kQueenTuningRows);
}
