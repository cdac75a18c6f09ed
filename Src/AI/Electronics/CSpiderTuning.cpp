/*
 * Fills the spider's tuning from the script through a table that pairs each script name with a
 * member; a new member needs its own row.
 */
#include "AI/Electronics/CSpiderTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSpiderTuningTable[] = "spider_params";
constexpr TuningRow<CSpiderTuning> kSpiderTuningRows[] = {
    {"SPIDER_HURT_TIME", &CSpiderTuning::hurtTime},
    {"SPIDER_FALL_G", &CSpiderTuning::fallG},
};
} // namespace

void CSpiderTuning::ReadFromScript()
{
	ReadTuning<CSpiderTuning>(*this, kSpiderTuningTable, kSpiderTuningRows);
}
