/*
 * Loads the boss's fire tuning from one script table, through rows that tie each script key to a
 * member.
 */
#include "AI/Lava/CGrimtabTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kGrimtabTuningTable[] = "grim_tab_params";
// A new tunable needs both a member and a row here.
constexpr TuningRow<CGrimtabTuning> kGrimtabTuningRows[] = {
    {"ROLL_FIRE_SPEED", &CGrimtabTuning::rollFireSpeed},
    {"FINAL_FIRE_LEFT_OFFSET", &CGrimtabTuning::finalFireLeftOffset},
    {"FINAL_FIRE_RIGHT_OFFSET", &CGrimtabTuning::finalFireRightOffset},
    {"FINAL_FIRE_POS_Y", &CGrimtabTuning::finalFirePosY},
};
} // namespace

void CGrimtabTuning::ReadFromScript()
{
	ReadTuning<CGrimtabTuning>(*this, kGrimtabTuningTable, kGrimtabTuningRows);
}
