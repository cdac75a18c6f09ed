/*
 * Binds script keys to the integer fields of the HUD layout through member pointers, so one
 * ReadTuning call fills the whole struct; a new field needs its own row here to be read.
 */
#include "AI/Space/CSpaceHUDObjectTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSpaceHUDObjectTuningTable[] = "SpaceObjectCfg";
constexpr TuningRow<CSpaceHUDObjectTuning> kSpaceHUDObjectTuningRows[] = {
    {"HUD_CROW_DISTANCE_TO_LEFT_EDGE", &CSpaceHUDObjectTuning::crowDistanceToLeftEdge},
    {"HUD_BONUS_DISTANCE_TO_TOP_EDGE", &CSpaceHUDObjectTuning::bonusDistanceToTopEdge},
    {"HUD_RULER_TOP", &CSpaceHUDObjectTuning::rulerTop},
    {"HUD_BONUS_LEFT", &CSpaceHUDObjectTuning::bonusLeft},
    {"HUD_SHEILD_RIGHT", &CSpaceHUDObjectTuning::shieldRight},
};
} // namespace

void CSpaceHUDObjectTuning::ReadFromScript()
{
	ReadTuning<CSpaceHUDObjectTuning>(*this, kSpaceHUDObjectTuningTable, kSpaceHUDObjectTuningRows);
}
