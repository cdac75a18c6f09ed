/*
 * Fills the rocket hero's tuning from the running script. ReadFromScript walks two row tables, one
 * for each script table, each row pairing a script name with the member it fills, and then lets
 * the shared race tuning read itself.
 */
#include "AI/Space/CFlyWormTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
// A pointer to member can't name one element of an array, so each sector gets its own accessor
// with the index fixed at compile time.
template <int K>
float& FlyWormAngle(CFlyWormTuning& t)
{
	return t.flyAngle[K];
}

template <int K>
float& FlyWormRotation(CFlyWormTuning& t)
{
	return t.rocketRotation[K];
}

constexpr char kFlyWormTuningTable[] = "wormcfg01";
constexpr TuningRow<CFlyWormTuning> kFlyWormTuningRows[] = {
    {"WORM_INVINCIBLE_TIME", &CFlyWormTuning::invincibleTime}, {"WORM_MAX_HP", &CFlyWormTuning::maxHp},
    {"WORM_MAX_HP_MULTIPLE", &CFlyWormTuning::maxHpMultiple},  {"WORM_FLY_ANGLE_0", &FlyWormAngle<0>},
    {"WORM_ROCKET_ROTATION_0", &FlyWormRotation<0>},           {"WORM_FLY_ANGLE_1", &FlyWormAngle<1>},
    {"WORM_ROCKET_ROTATION_1", &FlyWormRotation<1>},           {"WORM_FLY_ANGLE_2", &FlyWormAngle<2>},
    {"WORM_ROCKET_ROTATION_2", &FlyWormRotation<2>},           {"WORM_FLY_ANGLE_3", &FlyWormAngle<3>},
    {"WORM_ROCKET_ROTATION_3", &FlyWormRotation<3>},           {"WORM_FLY_ANGLE_4", &FlyWormAngle<4>},
    {"WORM_ROCKET_ROTATION_4", &FlyWormRotation<4>},           {"WORM_FLY_ANGLE_5", &FlyWormAngle<5>},
    {"WORM_ROCKET_ROTATION_5", &FlyWormRotation<5>},           {"WORM_FLY_ANGLE_6", &FlyWormAngle<6>},
    {"WORM_ROCKET_ROTATION_6", &FlyWormRotation<6>},
};
// Three single values plus an angle and a rotation for each sector: 3 + 2 x 7 = 17 rows. Changing
// kSectors without adding or removing rows stops the build.
static_assert(std::size(kFlyWormTuningRows) == 3 + 2 * CFlyWormTuning::kSectors);

constexpr char kFlyWormRaceTuningTable[] = "SpaceObjectCfg";
constexpr TuningRow<CFlyWormTuning> kFlyWormRaceTuningRows[] = {
    {"SPACE_WORM_NORMAL_ACCELERATE", &CFlyWormTuning::normalAccelerate},
    {"WORM_INVINCIBLE_DURATION", &CFlyWormTuning::shieldDuration},
};
} // namespace

void CFlyWormTuning::ReadFromScript()
{
	ReadTuning<CFlyWormTuning>(*this, kFlyWormTuningTable, kFlyWormTuningRows);
	ReadTuning<CFlyWormTuning>(*this, kFlyWormRaceTuningTable, kFlyWormRaceTuningRows);
	race.ReadFromScript();
}
