/*
 * Copies the egg cock's gravity out of the script through a one-row table pairing key and member.
 */
#include "AI/Lab/CEggCockTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kEggCockTuningTable[] = "wormcfg01";
constexpr TuningRow<CEggCockTuning> kEggCockTuningRows[] = {
    {"WORM_G", &CEggCockTuning::gravity},
};
} // namespace

void CEggCockTuning::ReadFromScript()
{
	ReadTuning<CEggCockTuning>(*this, kEggCockTuningTable, kEggCockTuningRows);
}
