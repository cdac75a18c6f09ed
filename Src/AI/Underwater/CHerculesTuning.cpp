/*
 * Fills the cat's tuning from the script by a table that ties script names to struct members, and
 * picks the walking speed for a difficulty.
 */
#include "AI/Underwater/CHerculesTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kHerculesTuningTable[] = "hercules_params";
// A new tuning member needs a row here, or it keeps the default from the struct.
constexpr TuningRow<CHerculesTuning> kHerculesTuningRows[] = {
    {"HERCULES_PATROL_SPEED", &CHerculesTuning::patrolSpeed},
    {"HERCULES_PATROL_SPEED_EASY", &CHerculesTuning::patrolSpeedEasy},
    {"HERCULES_PATROL_SPEED_NORMAL", &CHerculesTuning::patrolSpeedNormal},
    {"HERCULES_PATROL_SPEED_HARD", &CHerculesTuning::patrolSpeedHard},
    {"HERCULES_PATROL_RANGE", &CHerculesTuning::patrolRange},
    {"HERCULES_DEFENCE_TIME", &CHerculesTuning::defenceTime},
    {"HERCULES_G", &CHerculesTuning::g},
    {"HERCULES_PUNCH_OFFSET_X", &CHerculesTuning::punchOffsetX},
    {"HERCULES_PUNCH_OFFSET_Y", &CHerculesTuning::punchOffsetY},
};
} // namespace

void CHerculesTuning::ReadFromScript()
{
	ReadTuning<CHerculesTuning>(*this, kHerculesTuningTable, kHerculesTuningRows);
}

float CHerculesTuning::PatrolSpeed(int difficulty) const
{
	// With the defaults, difficulty 2 gives 250, while 3 or -1 falls through to the plain 200.
	switch (difficulty)
	{
	case 0:
		return patrolSpeedEasy;
	case 1:
		return patrolSpeedNormal;
	case 2:
		return patrolSpeedHard;
	default:
		return patrolSpeed;
	}
}
