/*
 * Reads the two components of the brain's rightward hop from the script, through rows that pair a
 * key with a member pointer.
 */
#include "AI/Lab/CJumpBrainTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kJumpBrainTuningTable[] = "lab_params";
constexpr TuningRow<CJumpBrainTuning> kJumpBrainTuningRows[] = {
    {"JUMP_BRAIN_INIT_V_X", &CJumpBrainTuning::initVX},
    {"JUMP_BRAIN_INIT_V_Y", &CJumpBrainTuning::initVY},
};
} // namespace

void CJumpBrainTuning::ReadFromScript()
{
	ReadTuning<CJumpBrainTuning>(*this, kJumpBrainTuningTable, kJumpBrainTuningRows);
}
