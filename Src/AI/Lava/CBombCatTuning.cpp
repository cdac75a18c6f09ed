/*
 * Fills the bomb cat's tuning through a table that pairs each script key with the member it sets.
 */
#include "AI/Lava/CBombCatTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kBombCatTuningTable[] = "bomb_cat_params";
// Rows bind by member pointer, so their order is free. A new tuning member needs a row here, or it
// keeps its header default.
constexpr TuningRow<CBombCatTuning> kBombCatTuningRows[] = {
    {"FALL_SINKER_NUMBER", &CBombCatTuning::fallSinkerNumber},
    {"SINKER_INTERVAL_TIME", &CBombCatTuning::sinkerIntervalTime},
    {"SINKER_OFFSET", &CBombCatTuning::sinkerOffset},
    {"CAT_THROW_INTERVAL_TIME", &CBombCatTuning::catThrowIntervalTime},
    {"BOMB_INIT_OFFSET_X", &CBombCatTuning::bombInitOffsetX},
    {"BOMB_INIT_OFFSET_Y", &CBombCatTuning::bombInitOffsetY},
    {"BOMB_INIT_VELOCITY_X", &CBombCatTuning::bombInitVelocityX},
    {"BOMB_INIT_VELOCITY_Y", &CBombCatTuning::bombInitVelocityY},
};
} // namespace

void CBombCatTuning::ReadFromScript()
{
	ReadTuning<CBombCatTuning>(*this, kBombCatTuningTable, kBombCatTuningRows);
}
