/*
 * Ties script names to the balloon's tuning members in one list of rows, so a further script value
 * needs both a member and a row here.
 */
#include "AI/Common/CBalloonTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kBalloonTuningTable[] = "pink_organ_params";
constexpr TuningRow<CBalloonTuning> kBalloonTuningRows[] = {
    {"BALLOON_ROTATE_SPEED", &CBalloonTuning::rotateSpeed},
    {"BALLOON_RADIUS", &CBalloonTuning::radius},
    {"BALLOON_FALLING_SPEED", &CBalloonTuning::fallingSpeed},
    {"BALLOON_ACCELERATION", &CBalloonTuning::acceleration},
};
} // namespace

void CBalloonTuning::ReadFromScript()
{
	ReadTuning<CBalloonTuning>(*this, kBalloonTuningTable, kBalloonTuningRows);
}
