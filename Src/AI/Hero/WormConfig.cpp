/*
 * Loads the hero's tuning from a script table into one shared object and serves it by key or by
 * field. The first Get triggers Refresh, which runs Read; later calls return the same object. Read
 * first fills the map from the key list, then derives the fields from the map, so the order of
 * those two steps matters. A refresh rewrites the object in place, so references handed out
 * earlier see the new values.
 */
#include "AI/Hero/WormConfig.h"

#include "Common/ConfigValue.h"
#include "Common/ErrorLog.h"

#include <iterator>

namespace
{
constexpr const char* kTable = "wormcfg01";
// Keys read as integers; the rest keep their fractions.
constexpr const char* kIntKeys[] = {"WORM_G",
                                    "WORM_RUN_SPEED",
                                    "WORM_BARE_MOVE_SPEED",
                                    "WORM_HANG_SPEED_X",
                                    "WORM_INVINCIBLE_TIME",
                                    "WORM_MAX_FALL_SPEED_Y",
                                    "WORM_JUMP_SPEED_Y",
                                    "WORM_BARE_JUMP_SPEED_Y",
                                    "WORM_SHOOT_INTERVAL",
                                    "WORM_MAX_HP",
                                    "WORM_MAX_HP_MULTIPLE"};
// Only keys listed here are read from the script. A new setting must be added here, or Value
// returns 0 for it just as for a missing one; naming it in kIntKeys alone has no effect.
constexpr const char* kKeys[] = {
    "WORM_G",
    "WORM_RUN_SPEED",
    "WORM_BARE_MOVE_SPEED",
    "WORM_HANG_SPEED_X",
    "WORM_KEY_POINT_Y_OFFSET_SLOPE",
    "WORM_INVINCIBLE_TIME",
    "WORM_MAX_FALL_SPEED_Y",
    "WORM_GROUND_LAYER_RANGE",
    "WORM_SUBMARINE_STAND_OFFSET_X",
    "WORM_SUBMARINE_STAND_OFFSET_Y",
    "WORM_HERCULES_PUNCH_OUT_SPEED_X",
    "WORM_HERCULES_PUNCH_OUT_SPEED_Y",
    "WORM_HERCULES_PUNCH_OUT_ACCE_X",
    "WORM_HERCULES_PUNCH_OUT_ACCE_Y",
    "WORM_START_IDLE_ANIM_MIN_TIME",
    "WORM_START_IDLE_ANIM_MAX_TIME",
    "WORM_BOUNCE_HURT_SPEED",
    "WORM_BOUNCE_SPEED_MOD",
    "WORM_BOUNCE_SPEED_INC_X",
    "WORM_BOUNCE_SPEED_DEC_X",
    "WORM_BOUNCE_SPEED_X_MAX",
    "WORM_BOUNCE_SPEED_INC_Y",
    "WORM_JUMP_SPEED_Y",
    "WORM_BARE_JUMP_SPEED_Y",
    "WORM_VALVE_SPEED_Y",
    "WORM_SUPER_JUMP_SPEED_Y",
    "WORM_SUPER_JUMP_SPEED_Y_NORMAL",
    "WORM_SUPER_JUMP_SPEED_Y_FAST",
    "WORM_RUN_JUMP_SPEED_X",
    "WORM_JUMP_SPEED_X",
    "WORM_BARE_JUMP_SPEED_X",
    "WORM_HELICOPTER_START_SPEED_Y",
    "WORM_HELICOPTER_SPEED_Y",
    "WORM_HELICOPTER_START_CHECK_KEY_TIME",
    "WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_DEFAULT",
    "WORM_JUMP_CENTER_SPEED_CONSTANT",
    "WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_START",
    "WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_A",
    "WORM_JUMP_LINEAR_ADJUST_AX_SLOW",
    "WORM_JUMP_LINEAR_ADJUST_AX_NORMAL",
    "WORM_JUMP_LINEAR_ADJUST_AX_FAST",
    "WORM_JUMP_SLIDE_FAST_SPEED_X",
    "WORM_JUMP_SLIDE_FAST_SPEED_Y",
    "WORM_JUMP_SLIDE_FAST_OFFSET_LIMIT",
    "WORM_SLIDE_UP_MAX_SPEED",
    "WORM_SLIDE_UP_A",
    "WORM_SLIDE_HIT_DOWN_SPEED",
    "WORM_SLIDE_HIT_DOWN_TIME",
    "WORM_SLIDE_X_SPEED",
    "WORM_SLIDE_START_FALL_SPEED",
    "WORM_SLIDE_GROUND_RUN_ACCELERATE",
    "WORM_SLIDE_FRICTION_COEFFICIENT_BASE",
    "WORM_SLIDE_FRICTION_COEFFICIENT_MAX",
    "WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_A",
    "WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_B",
    "WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_MAX",
    "WORM_SLIDE_PAUSE_SLIDE_TIME",
    "WORM_SLIDE_PAUSE_MAX_SPEED_Y",
    "WORM_SLIDE_FAST_DEFAULT_SPEED_OFFSET_LIMIT",
    "WORM_SLIDE_FAST_DEFAULT_ACCELERATE",
    "WORM_SLIDE_FAST_OFFSET_LIMIT_A",
    "WORM_SLIDE_FAST_RUN_A",
    "WORM_BARE_SLIDE_FAST_RUN_A",
    "WORM_SWING_LEAVING_SPEED_X",
    "WORM_SWING_LEAVING_SPEED_OFFSET_LIMIT",
    "WORM_SWING_LEAVING_SPEED_Y_NORMAL",
    "WORM_SWING_LEAVING_SPEED_Y_FAST",
    "WORM_SHOOT_INTERVAL",
    "WORM_MAX_HP",
    "WORM_MAX_HP_MULTIPLE",
};

// The key is a std::string, so the comparison is by text, not by pointer.
bool IsIntKey(const std::string& key)
{
	for (const char* k : kIntKeys)
		if (key == k)
			return true;
	return false;
}

CWormConfig g_config;
bool g_read = false;
} // namespace

const CWormConfig& CWormConfig::Get()
{
	// While the refresh switch is set, a call here reads the whole table again, not just the first
	// one.
	if (!g_read || g_bForceRefreshLua)
		Refresh();
	return g_config;
}

void CWormConfig::Refresh()
{
	g_config.Read();
	g_read = true;
}

float CWormConfig::Value(const char* key) const
{
	// Looks up with find, since operator[] would insert an entry for an unknown key and could not
	// be used in a const method.
	const auto it = m_values.find(key);
	return it == m_values.end() ? 0.f : it->second;
}

void CWormConfig::Read()
{
	m_values.clear();
	for (const char* key : kKeys)
	{
		const float v = getConfigValue<float>(key, kTable);
		// Integer keys lose their fraction toward zero (7.9 becomes 7, -7.9 becomes -7) before
		// they are stored, so the map and the fields copied from it agree.
		m_values[key] = IsIntKey(key) ? static_cast<float>(static_cast<int>(v)) : v;
	}
	G = Value("WORM_G");
	RunSpeed = Value("WORM_RUN_SPEED");
	BareMoveSpeed = Value("WORM_BARE_MOVE_SPEED");
	HangSpeedX = Value("WORM_HANG_SPEED_X");
	JumpSpeedY = Value("WORM_JUMP_SPEED_Y");
	BareJumpSpeedY = Value("WORM_BARE_JUMP_SPEED_Y");
	MaxFallSpeedY = Value("WORM_MAX_FALL_SPEED_Y");
	InvincibleTime = Value("WORM_INVINCIBLE_TIME");
	// The shoot state divides by the interval: a missing or zero value would
	// fire without end.
	ShootInterval = Value("WORM_SHOOT_INTERVAL");
	// The key is an integer one, so a script value of 0.5 has already become 0 here and takes the
	// default too. The default goes into the field only; Value still returns what was read.
	if (ShootInterval <= 0.f)
	{
		LogError("%s: WORM_SHOOT_INTERVAL missing or not positive, using 30 ms", kTable);
		ShootInterval = 30.f;
	}
	// Layered ground numbers below this in magnitude are walkable layers; at 0
	// every plain ground (layer 0) would be a layer switch he falls through.
	GroundLayerRange = static_cast<int>(Value("WORM_GROUND_LAYER_RANGE"));
	// Tested after the cast to int, so a fraction below 1 counts as not positive and gives 100.
	if (GroundLayerRange <= 0)
	{
		LogError("%s: WORM_GROUND_LAYER_RANGE missing or not positive, using 100", kTable);
		GroundLayerRange = 100;
	}
	// Each factor has its own default: with neither set the result is 100 x 10 = 1000, with only a
	// base of 80 it is 80 x 10 = 800.
	const int hp = Value("WORM_MAX_HP") > 0.f ? static_cast<int>(Value("WORM_MAX_HP")) : 100;
	const int multiple =
	    Value("WORM_MAX_HP_MULTIPLE") > 0.f ? static_cast<int>(Value("WORM_MAX_HP_MULTIPLE")) : 10;
	MaxHP = hp * multiple;
	// Stores the product under the base key, so Value and MaxHP give the same maximum. This must
	// stay after the base has been read above; a later Read starts from the script's base again,
	// so the multiple is never applied twice.
	m_values["WORM_MAX_HP"] = static_cast<float>(MaxHP);
}
