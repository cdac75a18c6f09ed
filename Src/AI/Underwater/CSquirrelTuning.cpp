/*
 * Loads the monster's single tuning value from the script, through a table that ties the script
 * name to the member.
 */
#include "AI/Underwater/CSquirrelTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSquirrelTuningTable[] = "squirrel";
constexpr TuningRow<CSquirrelTuning> kSquirrelTuningRows[] = {
    {"SQUIRREL_THROW_WORM_V", &CSquirrelTuning::throwWormV},
};
} // namespace

void CSquirrelTuning::ReadFromScript()
{
	ReadTuning<CSquirrelTuning>(*this, kSquirrelTuningTable, kSquirrelTuningRows);
}
