/*
 * Fills the dog's tuning from the script by pairing each key with a pointer to the member it sets,
 * so a new setting needs a member and a row here.
 */
#include "AI/Junkyard/CDogTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kDogTuningTable[] = "dog_params";
constexpr TuningRow<CDogTuning> kDogTuningRows[] = {
    {"DOG_RUN_SPEED_X", &CDogTuning::runSpeedX},
    {"DOG_RUN_SPEED_Y", &CDogTuning::runSpeedY},
    {"DOG_DISTANCE_START_TO_HOP", &CDogTuning::distanceStartToHop},
    {"DOG_DISTANCE_START_TO_RUN_X", &CDogTuning::distanceStartToRunX},
    {"DOG_DISTANCE_START_TO_RUN_Y", &CDogTuning::distanceStartToRunY},
};
} // namespace

void CDogTuning::ReadFromScript()
{
	ReadTuning<CDogTuning>(*this, kDogTuningTable, kDogTuningRows);
}
