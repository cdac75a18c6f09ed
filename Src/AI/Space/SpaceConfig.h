#pragma once
// The race's tuning, shared by the race manager, its objects, the rival and
// the rocket hero: the values hold their start values until the manager reads
// the "SpaceObjectCfg" table (once a run, again under the refresh switch).
#include "Common/ShellGlobals.h"

struct SpaceConfig
{
	inline static float HUD_WHOLE_DISTANCE = -37000.f;
	inline static float SPACE_CAMERA_MAX_DISTANCE = 20000.f;
	inline static unsigned WORM_INVINCIBLE_DURATION = 3;
	inline static unsigned WORM_INSANE_SPEED_DURATION = 3;
	inline static float SPACE_WORM_NORMAL_SPEED = -3000.f;
	inline static float SPACE_WORM_NORMAL_ACCELERATE = -1400.f;
	inline static float SPACE_WORM_NORMAL_DECELERATE = -2800.f;
	inline static float SPACE_WORM_ACCEBALL_DECELERATE = -2800.f;
	inline static float SPACE_WORM_MAX_SPEED = -8000.f;
	inline static float SPACE_WORM_INSANE_SPEED = -12000.f;
	inline static float SPACE_GORVANE_NORMAL_SPEED = -6000.f;
	inline static float SPACE_GORVANE_NORMAL_ACCELERATE = 0.f;
	inline static float SPACE_GORVANE_MAX_SPEED = -6000.f;
	inline static float SPACE_GORVANE_SPEED_PERCENT_EASY = 0.6f;
	inline static float SPACE_GORVANE_SPEED_PERCENT_NORMAL = 0.75f;
	inline static float SPACE_GORVANE_SPEED_PERCENT_HARD = 0.9f;
	inline static float SPACE_ROCK_AVOID_DISTANCE = 1000.f;
	inline static float SPACE_BALL_AVOID_DISTANCE = 2000.f;
	inline static float SPACE_BALL_COLLIDE_DISTANCE = 500.f;
	inline static float SPACE_RINGS_LAST_DIS = -2000.f;
	inline static int HUD_CROW_DISTANCE_TO_LEFT_EDGE = 116;
	inline static int HUD_BONUS_DISTANCE_TO_TOP_EDGE = 104;
	inline static int HUD_RULER_TOP = 74;
	inline static int HUD_BONUS_LEFT = SCREEN_WIDTH / 6 + 116;
	inline static int HUD_SHEILD_RIGHT = SCREEN_WIDTH - 146;

	// Reads the table unless it was read already (or the refresh switch is on).
	static void Load();
	// Back to the start values and unread (tests).
	static void ResetToStartValues();

	inline static bool s_bLoaded = false;
};
