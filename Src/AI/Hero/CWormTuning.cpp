/*
 * Fills the hero's tuning from script tables through rows that pair a key with a member pointer.
 * ReadFromScript reads his own table, then three tables of other actors through ReadIfScripted,
 * cuts the listed members to whole numbers and last derives the values that need a default. That
 * order matters, because the defaults are chosen from the cut numbers. Value looks a key up by
 * name among the rows of his own table and returns what the member holds after all those steps.
 */
#include "AI/Hero/CWormTuning.h"

#include "AI/Framework/TuningTable.h"
#include "Common/ErrorLog.h"

#include <cstring>
#include <initializer_list>
#include <span>

namespace
{
constexpr char kWormTuningTable[] = "wormcfg01";
// A new key of this table needs a row here as well as a member: the row is what both the reading
// and Value go by. If the value must be whole, the member also belongs in kWormIntegerMembers.
constexpr TuningRow<CWormTuning> kWormTuningRows[] = {
    {"WORM_G", &CWormTuning::g},
    {"WORM_RUN_SPEED", &CWormTuning::runSpeed},
    {"WORM_BARE_MOVE_SPEED", &CWormTuning::bareMoveSpeed},
    {"WORM_HANG_SPEED_X", &CWormTuning::hangSpeedX},
    {"WORM_KEY_POINT_Y_OFFSET_SLOPE", &CWormTuning::keyPointYOffsetSlope},
    {"WORM_INVINCIBLE_TIME", &CWormTuning::invincibleTime},
    {"WORM_MAX_FALL_SPEED_Y", &CWormTuning::maxFallSpeedY},
    {"WORM_GROUND_LAYER_RANGE", &CWormTuning::groundLayerRange},
    {"WORM_SUBMARINE_STAND_OFFSET_X", &CWormTuning::submarineStandOffsetX},
    {"WORM_SUBMARINE_STAND_OFFSET_Y", &CWormTuning::submarineStandOffsetY},
    {"WORM_HERCULES_PUNCH_OUT_SPEED_X", &CWormTuning::herculesPunchOutSpeedX},
    {"WORM_HERCULES_PUNCH_OUT_SPEED_Y", &CWormTuning::herculesPunchOutSpeedY},
    {"WORM_HERCULES_PUNCH_OUT_ACCE_X", &CWormTuning::herculesPunchOutAcceX},
    {"WORM_HERCULES_PUNCH_OUT_ACCE_Y", &CWormTuning::herculesPunchOutAcceY},
    {"WORM_START_IDLE_ANIM_MIN_TIME", &CWormTuning::startIdleAnimMinTime},
    {"WORM_START_IDLE_ANIM_MAX_TIME", &CWormTuning::startIdleAnimMaxTime},
    {"WORM_BOUNCE_HURT_SPEED", &CWormTuning::bounceHurtSpeed},
    {"WORM_BOUNCE_SPEED_MOD", &CWormTuning::bounceSpeedMod},
    {"WORM_BOUNCE_SPEED_INC_X", &CWormTuning::bounceSpeedIncX},
    {"WORM_BOUNCE_SPEED_DEC_X", &CWormTuning::bounceSpeedDecX},
    {"WORM_BOUNCE_SPEED_X_MAX", &CWormTuning::bounceSpeedXMax},
    {"WORM_BOUNCE_SPEED_INC_Y", &CWormTuning::bounceSpeedIncY},
    {"WORM_JUMP_SPEED_Y", &CWormTuning::jumpSpeedY},
    {"WORM_BARE_JUMP_SPEED_Y", &CWormTuning::bareJumpSpeedY},
    {"WORM_VALVE_SPEED_Y", &CWormTuning::valveSpeedY},
    {"WORM_SUPER_JUMP_SPEED_Y", &CWormTuning::superJumpSpeedY},
    {"WORM_SUPER_JUMP_SPEED_Y_NORMAL", &CWormTuning::superJumpSpeedYNormal},
    {"WORM_SUPER_JUMP_SPEED_Y_FAST", &CWormTuning::superJumpSpeedYFast},
    {"WORM_RUN_JUMP_SPEED_X", &CWormTuning::runJumpSpeedX},
    {"WORM_JUMP_SPEED_X", &CWormTuning::jumpSpeedX},
    {"WORM_BARE_JUMP_SPEED_X", &CWormTuning::bareJumpSpeedX},
    {"WORM_HELICOPTER_START_SPEED_Y", &CWormTuning::helicopterStartSpeedY},
    {"WORM_HELICOPTER_SPEED_Y", &CWormTuning::helicopterSpeedY},
    {"WORM_HELICOPTER_START_CHECK_KEY_TIME", &CWormTuning::helicopterStartCheckKeyTime},
    {"WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_DEFAULT", &CWormTuning::jumpCenterSpeedOffsetLimitDefault},
    {"WORM_JUMP_CENTER_SPEED_CONSTANT", &CWormTuning::jumpCenterSpeedConstant},
    {"WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_START", &CWormTuning::jumpCenterSpeedOffsetLimitStart},
    {"WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_A", &CWormTuning::jumpCenterSpeedOffsetLimitA},
    {"WORM_JUMP_LINEAR_ADJUST_AX_SLOW", &CWormTuning::jumpLinearAdjustAxSlow},
    {"WORM_JUMP_LINEAR_ADJUST_AX_NORMAL", &CWormTuning::jumpLinearAdjustAxNormal},
    {"WORM_JUMP_LINEAR_ADJUST_AX_FAST", &CWormTuning::jumpLinearAdjustAxFast},
    {"WORM_JUMP_SLIDE_FAST_SPEED_X", &CWormTuning::jumpSlideFastSpeedX},
    {"WORM_JUMP_SLIDE_FAST_SPEED_Y", &CWormTuning::jumpSlideFastSpeedY},
    {"WORM_JUMP_SLIDE_FAST_OFFSET_LIMIT", &CWormTuning::jumpSlideFastOffsetLimit},
    {"WORM_SLIDE_UP_MAX_SPEED", &CWormTuning::slideUpMaxSpeed},
    {"WORM_SLIDE_UP_A", &CWormTuning::slideUpA},
    {"WORM_SLIDE_HIT_DOWN_SPEED", &CWormTuning::slideHitDownSpeed},
    {"WORM_SLIDE_HIT_DOWN_TIME", &CWormTuning::slideHitDownTime},
    {"WORM_SLIDE_X_SPEED", &CWormTuning::slideXSpeed},
    {"WORM_SLIDE_START_FALL_SPEED", &CWormTuning::slideStartFallSpeed},
    {"WORM_SLIDE_GROUND_RUN_ACCELERATE", &CWormTuning::slideGroundRunAccelerate},
    {"WORM_SLIDE_FRICTION_COEFFICIENT_BASE", &CWormTuning::slideFrictionCoefficientBase},
    {"WORM_SLIDE_FRICTION_COEFFICIENT_MAX", &CWormTuning::slideFrictionCoefficientMax},
    {"WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_A", &CWormTuning::slideFrictionCoefficientSpeedFactorA},
    {"WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_B", &CWormTuning::slideFrictionCoefficientSpeedFactorB},
    {"WORM_SLIDE_FRICTION_COEFFICIENT_SPEED_FACTOR_MAX",
     &CWormTuning::slideFrictionCoefficientSpeedFactorMax},
    {"WORM_SLIDE_PAUSE_SLIDE_TIME", &CWormTuning::slidePauseSlideTime},
    {"WORM_SLIDE_PAUSE_MAX_SPEED_Y", &CWormTuning::slidePauseMaxSpeedY},
    {"WORM_SLIDE_FAST_DEFAULT_SPEED_OFFSET_LIMIT", &CWormTuning::slideFastDefaultSpeedOffsetLimit},
    {"WORM_SLIDE_FAST_DEFAULT_ACCELERATE", &CWormTuning::slideFastDefaultAccelerate},
    {"WORM_SLIDE_FAST_OFFSET_LIMIT_A", &CWormTuning::slideFastOffsetLimitA},
    {"WORM_SLIDE_FAST_RUN_A", &CWormTuning::slideFastRunA},
    {"WORM_BARE_SLIDE_FAST_RUN_A", &CWormTuning::bareSlideFastRunA},
    {"WORM_SWING_LEAVING_SPEED_X", &CWormTuning::swingLeavingSpeedX},
    {"WORM_SWING_LEAVING_SPEED_OFFSET_LIMIT", &CWormTuning::swingLeavingSpeedOffsetLimit},
    {"WORM_SWING_LEAVING_SPEED_Y_NORMAL", &CWormTuning::swingLeavingSpeedYNormal},
    {"WORM_SWING_LEAVING_SPEED_Y_FAST", &CWormTuning::swingLeavingSpeedYFast},
    {"WORM_SHOOT_INTERVAL", &CWormTuning::shootInterval},
    {"WORM_MAX_HP", &CWormTuning::maxHp},
    {"WORM_MAX_HP_MULTIPLE", &CWormTuning::maxHpMultiple},
};
// The peck's length comes from the raven's own table.
constexpr char kWormPeckTuningTable[] = "raven_property";
// This key is out of reach of Value, which searches the main rows alone; use the member. It is not
// in the integer list, so a fraction survives.
constexpr TuningRow<CWormTuning> kWormPeckTuningRows[] = {
    {"RAVEN_PECK_TIME", &CWormTuning::ravenPeckTime},
};
// The hurt rows of the long tongue and the plant read their tables.
constexpr char kWormLongTongueTuningTable[] = "longtongue_params";
// The two speeds are cut to whole numbers later, but the rate must stay out of that list: a rate
// such as 0.5 would become 0.
constexpr TuningRow<CWormTuning> kWormLongTongueTuningRows[] = {
    {"LONGTONGUE_BAX_HURT_BOUNCE_SPEED_X", &CWormTuning::longTongueBounceSpeedX},
    {"LONGTONGUE_BAX_HURT_BOUNCE_SPEED_Y", &CWormTuning::longTongueBounceSpeedY},
    {"LONGTONGUE_BAX_HURT_BOUNCE_RESISTENCE_RATE", &CWormTuning::longTongueBounceResistenceRate},
};
constexpr char kWormPlantTuningTable[] = "plant_params";
// Kept apart from the main rows because each call of ReadIfScripted handles one table with its own
// rows.
constexpr TuningRow<CWormTuning> kWormPlantTuningRows[] = {
    {"PLANT_ATTACK_SPEED", &CWormTuning::plantAttackSpeed},
};

// A table of another actor: read when the script has it, else its members
// stay 0 (a level script without that actor).
void ReadIfScripted(CWormTuning& tuning, const char* table, std::span<const TuningRow<CWormTuning>> rows)
{
	// Cleared before the checks, so that a value from an earlier read does not outlive a change to
	// a script without this table. The std::get demands that each row given here names a float
	// member.
	for (const TuningRow<CWormTuning>& row : rows)
		tuning.*std::get<float CWormTuning::*>(row.member) = 0.f;
	// Without a Lua state the zeros just written are the result.
	if (!L)
		return;
	// lua_getglobal pushes one value even for an unknown name (nil), so the pop below must run in
	// either case to leave the stack level for ReadTuning. The name counts as present only when it
	// is a global function.
	lua_getglobal(L, table);
	const bool scripted = lua_isfunction(L, -1);
	lua_pop(L, 1);
	if (scripted)
		ReadTuning<CWormTuning>(tuning, table, rows);
}

// Members read as integers; the rest keep their fractions.
constexpr float CWormTuning::*kWormIntegerMembers[] = {
    &CWormTuning::g,
    &CWormTuning::runSpeed,
    &CWormTuning::bareMoveSpeed,
    &CWormTuning::hangSpeedX,
    &CWormTuning::invincibleTime,
    &CWormTuning::maxFallSpeedY,
    &CWormTuning::jumpSpeedY,
    &CWormTuning::bareJumpSpeedY,
    &CWormTuning::shootInterval,
    &CWormTuning::maxHp,
    &CWormTuning::maxHpMultiple,
    // The tongue's keys are whole numbers in its own table.
    &CWormTuning::longTongueBounceSpeedX,
    &CWormTuning::longTongueBounceSpeedY,
};
} // namespace

void CWormTuning::ReadFromScript()
{
	// The main table is read without the presence check that the other actors' tables get.
	ReadTuning<CWormTuning>(*this, kWormTuningTable, kWormTuningRows);
	ReadIfScripted(*this, kWormPeckTuningTable, kWormPeckTuningRows);
	ReadIfScripted(*this, kWormLongTongueTuningTable, kWormLongTongueTuningRows);
	ReadIfScripted(*this, kWormPlantTuningTable, kWormPlantTuningRows);
	// The cast cuts toward zero: 12.9 becomes 12 and -12.9 becomes -12. It must come before the
	// checks below, so that an interval of 0.5 turns into 0 and gets the default instead of a very
	// short interval.
	for (float CWormTuning::*member : kWormIntegerMembers)
		this->*member = static_cast<float>(static_cast<int>(this->*member));
	// The shoot state divides by the interval: a missing or zero value would
	// fire without end.
	burstShotInterval = shootInterval;
	// Only the derived burstShotInterval is replaced; shootInterval, and with it Value for its
	// key, keeps what was read.
	if (burstShotInterval <= 0.f)
	{
		LogError("%s: WORM_SHOOT_INTERVAL missing or not positive, using 30 ms", kWormTuningTable);
		burstShotInterval = 30.f;
	}
	// Layered ground numbers below this in magnitude are walkable layers; at 0
	// every plain ground (layer 0) would be a layer switch he falls through.
	walkableLayerRange = static_cast<int>(groundLayerRange);
	// The range is cut here and not in the integer list, so groundLayerRange keeps its fraction. A
	// range of 0.5 becomes 0 and ends up as 100, while 50.7 becomes 50.
	if (walkableLayerRange <= 0)
	{
		LogError("%s: WORM_GROUND_LAYER_RANGE missing or not positive, using 100", kWormTuningTable);
		walkableLayerRange = 100;
	}
	// Steering speeds the script leaves out steer at the running speed.
	for (float* speed : {&jumpSpeedX, &runJumpSpeedX, &bareJumpSpeedX})
		if (*speed <= 0.f)
			*speed = runSpeed;
	// Each factor has its own default, tested after the cut to whole numbers. A script with 150
	// and no multiple gives 150 x 10 = 1500, one with neither gives 100 x 10 = 1000.
	const int hp = maxHp > 0.f ? static_cast<int>(maxHp) : 100;
	const int multiple = maxHpMultiple > 0.f ? static_cast<int>(maxHpMultiple) : 10;
	maxHitPoints = hp * multiple;
	// From here on maxHp is the product and no longer the script's number: with 100 and 10, Value
	// for WORM_MAX_HP returns 1000. Multiplying it by maxHpMultiple again would count the multiple
	// twice.
	maxHp = static_cast<float>(maxHitPoints);
}

// The key must not be null, as strcmp reads it. A result of 0 may mean an unknown key or a member
// that is 0. Steering speeds come back with their fallback: a missing WORM_JUMP_SPEED_X yields the
// running speed.
float CWormTuning::Value(const char* key) const
{
	for (const TuningRow<CWormTuning>& row : kWormTuningRows)
		if (std::strcmp(row.key, key) == 0)
			return this->*std::get<float CWormTuning::*>(row.member);
	return 0.f;
}
