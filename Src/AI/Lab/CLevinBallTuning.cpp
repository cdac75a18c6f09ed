/*
 * Fills the trigger delay from the script through a one-row table that ties the script's key to
 * the struct's member.
 */
#include "AI/Lab/CLevinBallTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kLevinBallTuningTable[] = "lab_params";
constexpr TuningRow<CLevinBallTuning> kLevinBallTuningRows[] = {
    {"LEVIN_BALL_TRIGGER_DELAY_TIME", &CLevinBallTuning::triggerDelayTime},
};
} // namespace

void CLevinBallTuning::ReadFromScript()
{
	ReadTuning<CLevinBallTuning>(*this, kLevinBallTuningTable, kLevinBallTuningRows);
}
