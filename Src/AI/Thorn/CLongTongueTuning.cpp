/*
 * Fills the long tongue's tuning from the running script. Each row ties a script key to the member
 * it sets, so a new value needs a member with a default and a row here; a member without a row
 * keeps its default.
 */
#include "AI/Thorn/CLongTongueTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kLongTongueTuningTable[] = "longtongue_params";
constexpr TuningRow<CLongTongueTuning> kLongTongueTuningRows[] = {
    {"LONGTONGUE_INOUT_GROUND", &CLongTongueTuning::inOutGround},
    {"LONGTONGUE_ATTACK_RANGE", &CLongTongueTuning::attackRange},
    {"LONGTONGUE_HURT_DELAY", &CLongTongueTuning::hurtDelay},
    {"LONGTONGUE_BAX_HURT_BOUNCE_SPEED_X", &CLongTongueTuning::bounceSpeedX},
    {"LONGTONGUE_BAX_HURT_BOUNCE_SPEED_Y", &CLongTongueTuning::bounceSpeedY},
    {"LONGTONGUE_BAX_HURT_BOUNCE_RESISTENCE_RATE", &CLongTongueTuning::bounceResistenceRate},
};
} // namespace

void CLongTongueTuning::ReadFromScript()
{
	ReadTuning<CLongTongueTuning>(*this, kLongTongueTuningTable, kLongTongueTuningRows);
}
