/*
 * Ties the two script keys to their members and lets the shared reader fill them, one row for each
 * value.
 */
#include "AI/Thorn/CVulnusTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kVulnusTuningTable[] = "vulnus_params";
constexpr TuningRow<CVulnusTuning> kVulnusTuningRows[] = {
    {"VULNUS_INTERVAL", &CVulnusTuning::interval},
    {"VULNUS_MAX_SWARM", &CVulnusTuning::maxSwarm},
};
} // namespace

void CVulnusTuning::ReadFromScript()
{
	ReadTuning<CVulnusTuning>(*this, kVulnusTuningTable, kVulnusTuningRows);
}
