/*
 * Ties the script's names for the raven's tuning values to the members of CRavenTuning and fills
 * an instance from them. The table is fixed at compile time, and ReadFromScript hands it to the
 * generic reader with the object to fill. Callers can use the struct before that, since its
 * members start with defaults.
 */
#include "AI/Junkyard/CRavenTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kRavenTuningTable[] = "raven_property";
// Each row pairs a script key with a pointer to member, so the order of rows need not follow the
// struct. A new member needs its own row, or it stays at its default. The last two rows point to
// int members and the others to float ones.
constexpr TuningRow<CRavenTuning> kRavenTuningRows[] = {
    {"RAVEN_TARGET_OFFSET_Y", &CRavenTuning::targetOffsetY},
    {"RAVEN_FLY_SPEED_X", &CRavenTuning::flySpeedX},
    {"RAVEN_FLY_SPEED_Y", &CRavenTuning::flySpeedY},
    {"RAVEN_FLY_UP_Y_DISTANCE", &CRavenTuning::flyUpYDistance},
    {"RAVEN_TURN_DISTANCE", &CRavenTuning::turnDistance},
    {"RAVEN_START_SWOOP_DOWN_MAX_X_DISTANCE", &CRavenTuning::startSwoopDownMaxXDistance},
    {"RAVEN_START_SWOOP_DOWN_MAX_Y_DISTANCE", &CRavenTuning::startSwoopDownMaxYDistance},
    {"RAVEN_START_SWOOP_DOWN_MIN_Y_DISTANCE", &CRavenTuning::startSwoopDownMinYDistance},
    {"RAVEN_FORCE_START_SWOOP_DOWN_X_DISTANCE", &CRavenTuning::forceStartSwoopDownXDistance},
    {"RAVEN_PREPARE_SWOOP_DOWN_SPEED_X", &CRavenTuning::prepareSwoopDownSpeedX},
    {"RAVEN_PREPARE_SWOOP_DOWN_SPEED_Y", &CRavenTuning::prepareSwoopDownSpeedY},
    {"RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_X", &CRavenTuning::prepareSwoopDownAccelerateX},
    {"RAVEN_PREPARE_SWOOP_DOWN_ACCELERATE_Y", &CRavenTuning::prepareSwoopDownAccelerateY},
    {"RAVEN_SWOOP_DOWN_SPEED_X", &CRavenTuning::swoopDownSpeedX},
    {"RAVEN_SWOOP_DOWN_SPEED_Y", &CRavenTuning::swoopDownSpeedY},
    {"RAVEN_SWOOP_DOWN_ACCELERATE_X", &CRavenTuning::swoopDownAccelerateX},
    {"RAVEN_SWOOP_DOWN_ACCELERATE_Y", &CRavenTuning::swoopDownAccelerateY},
    {"RAVEN_STOP_SWOOP_DOWN_Y_DISTANCE", &CRavenTuning::stopSwoopDownYDistance},
    {"RAVEN_PECK_RANGE", &CRavenTuning::peckRange},
    {"RAVEN_PECK_OFFSET_X", &CRavenTuning::peckOffsetX},
    {"RAVEN_PECK_OFFSET_Y", &CRavenTuning::peckOffsetY},
    {"RAVEN_FLY_AWAY_SPEED_X", &CRavenTuning::flyAwaySpeedX},
    {"RAVEN_FLY_AWAY_SPEED_Y", &CRavenTuning::flyAwaySpeedY},
    {"RAVEN_HURT_SPEED", &CRavenTuning::hurtSpeed},
    {"RAVEN_HURT_TIME", &CRavenTuning::hurtTime},
    {"RAVEN_PECK_TIME", &CRavenTuning::peckTime},
    {"RAVEN_PECK_INTERVAL", &CRavenTuning::peckInterval},
    {"FEATHER_NUM", &CRavenTuning::featherNum},
    {"FEATHER_HURT_NUM", &CRavenTuning::featherHurtNum},
};
} // namespace

// Writes into this object in place, so values changed since the last read can be replaced by the
// script's.
void CRavenTuning::ReadFromScript()
{
	ReadTuning<CRavenTuning>(*this, kRavenTuningTable, kRavenTuningRows);
}
