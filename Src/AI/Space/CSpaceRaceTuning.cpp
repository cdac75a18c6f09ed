/*
 * Copies the race's shared values from the script table into the struct, one row for each script
 * key and the member it fills.
 */
#include "AI/Space/CSpaceRaceTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kSpaceRaceTuningTable[] = "SpaceObjectCfg";
// A member without a row here keeps its default. insaneSpeedDuration is an int among floats, so
// the row type has to take both kinds of member.
constexpr TuningRow<CSpaceRaceTuning> kSpaceRaceTuningRows[] = {
    {"HUD_WHOLE_DISTANCE", &CSpaceRaceTuning::wholeDistance},
    {"SPACE_CAMERA_MAX_DISTANCE", &CSpaceRaceTuning::cameraMaxDistance},
    {"SPACE_RINGS_LAST_DIS", &CSpaceRaceTuning::ringsLastDistance},
    {"SPACE_WORM_NORMAL_SPEED", &CSpaceRaceTuning::wormNormalSpeed},
    {"SPACE_WORM_MAX_SPEED", &CSpaceRaceTuning::wormMaxSpeed},
    {"SPACE_WORM_INSANE_SPEED", &CSpaceRaceTuning::wormInsaneSpeed},
    {"SPACE_WORM_ACCEBALL_DECELERATE", &CSpaceRaceTuning::wormBallDecelerate},
    {"WORM_INSANE_SPEED_DURATION", &CSpaceRaceTuning::insaneSpeedDuration},
    {"SPACE_WALL_ROCK_SPACING_EASY", &CSpaceRaceTuning::wallRockSpacingEasy},
    {"SPACE_WALL_ROCK_FIRST_EASY", &CSpaceRaceTuning::wallRockFirstEasy},
};
} // namespace

void CSpaceRaceTuning::ReadFromScript()
{
	ReadTuning<CSpaceRaceTuning>(*this, kSpaceRaceTuningTable, kSpaceRaceTuningRows);
}
