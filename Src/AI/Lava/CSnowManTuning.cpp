/*
 * Fills the snowman's tuning from the script through a table that ties each script name to the
 * place its value goes. Plain members are given by member pointer, while the three fireball
 * heights go through small functions.
 */
#include "AI/Lava/CSnowManTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
// A member pointer can name the whole array but not one element of it, so each height needs a
// function that returns a reference.
float& FirstOffset(CSnowManTuning& t)
{
	return t.fireballOffset[0];
}
float& SecondOffset(CSnowManTuning& t)
{
	return t.fireballOffset[1];
}
float& ThirdOffset(CSnowManTuning& t)
{
	return t.fireballOffset[2];
}

constexpr char kSnowManTuningTable[] = "snowman_params";
constexpr TuningRow<CSnowManTuning> kSnowManTuningRows[] = {
    {"SNOWMAN_FIRE_TIME", &CSnowManTuning::fireTime},
    {"FIRE_INTERVAL_TIME", &CSnowManTuning::fireIntervalTime},
    {"FIREBALL_VELOCITY_X", &CSnowManTuning::fireballVelocityX},
    {"FIREBALL_VELOCITY_Y", &CSnowManTuning::fireballVelocityY},
    {"FIRST_FIREBALL_OFFSET", FirstOffset},
    {"SECOND_FIREBALL_OFFSET", SecondOffset},
    {"THIRD_FIREBALL_OFFSET", ThirdOffset},
    {"SNOWMAN_WAIT_TIME_ONE", &CSnowManTuning::waitTimeOne},
    {"SNOWMAN_WAIT_TIME_TWO", &CSnowManTuning::waitTimeTwo},
    {"SNOWMAN_WAIT_TIME_THREE", &CSnowManTuning::waitTimeThree},
    {"SNOWMAN_RANDOM_POS_MIN", &CSnowManTuning::randomPosMin},
    {"SNOWMAN_RANDOM_POS_MAX", &CSnowManTuning::randomPosMax},
    {"SNOWMAN_RANDOM_POS_Y", &CSnowManTuning::randomPosY},
};
} // namespace

void CSnowManTuning::ReadFromScript()
{
	ReadTuning<CSnowManTuning>(*this, kSnowManTuningTable, kSnowManTuningRows);
}
