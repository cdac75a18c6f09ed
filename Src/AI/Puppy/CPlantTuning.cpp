/*
 * Ties the plant's one script name, its stun time, to the matching member and reads it through the
 * shared tuning reader.
 */
#include "AI/Puppy/CPlantTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kPlantTuningTable[] = "plant_params";
constexpr TuningRow<CPlantTuning> kPlantTuningRows[] = {
    {"PLANT_HURT_TIME", &CPlantTuning::hurtTime},
};
} // namespace

void CPlantTuning::ReadFromScript()
{
	ReadTuning<CPlantTuning>(*this, kPlantTuningTable, kPlantTuningRows);
}
