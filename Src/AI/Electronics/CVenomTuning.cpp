/*
 * Fills the drop's gravity from the running script by pairing a key with its member in a table.
 */
#include "AI/Electronics/CVenomTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kVenomTuningTable[] = "elect_elements_params";
constexpr TuningRow<CVenomTuning> kVenomTuningRows[] = {
    {"VENOM_G", &CVenomTuning::gravity},
};
} // namespace

void CVenomTuning::ReadFromScript()
{
	ReadTuning<CVenomTuning>(*this, kVenomTuningTable, kVenomTuningRows);
}
