/*
 * Loads the saucer's tunable numbers by matching script names to struct members.
 */
#include "AI/Puppy/CUfoTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kUfoTuningTable[] = "ufo_params";
// The script is searched by these strings, so renaming one here needs the same change in the
// script's table.
constexpr TuningRow<CUfoTuning> kUfoTuningRows[] = {
    {"UFO_PURSUE_OFFSET_Y", &CUfoTuning::pursueOffsetY},     {"UFO_PURSUE_SPEED", &CUfoTuning::pursueSpeed},
    {"UFO_PURSUE_ACCE_SPEED", &CUfoTuning::pursueAcceSpeed}, {"UFO_RISE_SPEED", &CUfoTuning::riseSpeed},
    {"UFO_FALLDOWN_SPEED", &CUfoTuning::fallDownSpeed},      {"UFO_RISE_HEIGHT", &CUfoTuning::riseHeight},
};
} // namespace

void CUfoTuning::ReadFromScript()
{
	ReadTuning<CUfoTuning>(*this, kUfoTuningTable, kUfoTuningRows);
}
