/*
 * Ties the two script names of the moving hook to its float members and reads them in one call,
 * through the shared tuning reader.
 */
#include "AI/Puppy/CMoveHookTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kMoveHookTuningTable[] = "movehook_params";
constexpr TuningRow<CMoveHookTuning> kMoveHookTuningRows[] = {
    {"MOVEHOOK_MOVE_SPEED", &CMoveHookTuning::moveSpeed},
    {"MOVEHOOK_MOVE_RANGE_UP", &CMoveHookTuning::moveRangeUp},
};
} // namespace

void CMoveHookTuning::ReadFromScript()
{
	ReadTuning<CMoveHookTuning>(*this, kMoveHookTuningTable, kMoveHookTuningRows);
}
