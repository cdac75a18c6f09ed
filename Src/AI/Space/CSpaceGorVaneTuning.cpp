/*
 * Fills the rival's tuning from named rows of a script table, then lets the shared race tuning
 * read its own values.
 */
#include "AI/Space/CSpaceGorVaneTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
// A member pointer cannot name an array element, so each difficulty row takes this accessor
// instead, with K as the index.
template <int K>
float& SpeedPercent(CSpaceGorVaneTuning& t)
{
	return t.speedPercent[K];
}

constexpr char kSpaceGorVaneTuningTable[] = "SpaceObjectCfg";
constexpr TuningRow<CSpaceGorVaneTuning> kSpaceGorVaneTuningRows[] = {
    {"SPACE_GORVANE_NORMAL_SPEED", &CSpaceGorVaneTuning::normalSpeed},
    {"SPACE_GORVANE_NORMAL_ACCELERATE", &CSpaceGorVaneTuning::normalAccelerate},
    {"SPACE_GORVANE_MAX_SPEED", &CSpaceGorVaneTuning::maxSpeed},
    {"SPACE_GORVANE_SPEED_PERCENT_EASY", &SpeedPercent<0>},
    {"SPACE_GORVANE_SPEED_PERCENT_NORMAL", &SpeedPercent<1>},
    {"SPACE_GORVANE_SPEED_PERCENT_HARD", &SpeedPercent<2>},
};
} // namespace

void CSpaceGorVaneTuning::ReadFromScript()
{
	ReadTuning<CSpaceGorVaneTuning>(*this, kSpaceGorVaneTuningTable, kSpaceGorVaneTuningRows);
	race.ReadFromScript();
}
