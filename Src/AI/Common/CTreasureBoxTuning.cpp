/*
 * Fills the treasure box's gravity from a single script key through the shared row reader, then
 * drops the fraction.
 */
#include "AI/Common/CTreasureBoxTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kTreasureBoxTuningTable[] = "wormcfg01";
constexpr TuningRow<CTreasureBoxTuning> kTreasureBoxTuningRows[] = {
    {"WORM_G", &CTreasureBoxTuning::treasureGravity},
};
} // namespace

void CTreasureBoxTuning::ReadFromScript()
{
	ReadTuning<CTreasureBoxTuning>(*this, kTreasureBoxTuningTable, kTreasureBoxTuningRows);
	// Truncates toward zero: 980.9 becomes 980.
	treasureGravity = static_cast<float>(static_cast<int>(treasureGravity));
}
