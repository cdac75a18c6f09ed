#pragma once
// The hero's tuning from the script's "wormcfg01" table: one member per key
// (the keys read as integers keep no fraction), and the values derived from
// them with the defaults that keep him playable where the script leaves one
// out.
struct CWormTuning
{
	float g = 0.f;
	float runSpeed = 0.f;
	float bareMoveSpeed = 0.f;
	float hangSpeedX = 0.f;
	float keyPointYOffsetSlope = 0.f;
	float invincibleTime = 0.f;
	float maxFallSpeedY = 0.f;
	float groundLayerRange = 0.f;
	float submarineStandOffsetX = 0.f;
	float submarineStandOffsetY = 0.f;
	float herculesPunchOutSpeedX = 0.f;
	float herculesPunchOutSpeedY = 0.f;
	float herculesPunchOutAcceX = 0.f;
	float herculesPunchOutAcceY = 0.f;
	float startIdleAnimMinTime = 0.f;
	float startIdleAnimMaxTime = 0.f;
	float bounceHurtSpeed = 0.f;
	float bounceSpeedMod = 0.f;
	float bounceSpeedIncX = 0.f;
	float bounceSpeedDecX = 0.f;
	float bounceSpeedXMax = 0.f;
	float bounceSpeedIncY = 0.f;
	float jumpSpeedY = 0.f;
	float bareJumpSpeedY = 0.f;
	float valveSpeedY = 0.f;
	float superJumpSpeedY = 0.f;
	float superJumpSpeedYNormal = 0.f;
	float superJumpSpeedYFast = 0.f;
	float runJumpSpeedX = 0.f;
	float jumpSpeedX = 0.f;
	float bareJumpSpeedX = 0.f;
	float helicopterStartSpeedY = 0.f;
	float helicopterSpeedY = 0.f;
	float helicopterStartCheckKeyTime = 0.f;
	float jumpCenterSpeedOffsetLimitDefault = 0.f;
	float jumpCenterSpeedConstant = 0.f;
	float jumpCenterSpeedOffsetLimitStart = 0.f;
	float jumpCenterSpeedOffsetLimitA = 0.f;
	float jumpLinearAdjustAxSlow = 0.f;
	float jumpLinearAdjustAxNormal = 0.f;
	float jumpLinearAdjustAxFast = 0.f;
	float jumpSlideFastSpeedX = 0.f;
	float jumpSlideFastSpeedY = 0.f;
	float jumpSlideFastOffsetLimit = 0.f;
	float slideUpMaxSpeed = 0.f;
	float slideUpA = 0.f;
	float slideHitDownSpeed = 0.f;
	float slideHitDownTime = 0.f;
	float slideXSpeed = 0.f;
	float slideStartFallSpeed = 0.f;
	float slideGroundRunAccelerate = 0.f;
	float slideFrictionCoefficientBase = 0.f;
	float slideFrictionCoefficientMax = 0.f;
	float slideFrictionCoefficientSpeedFactorA = 0.f;
	float slideFrictionCoefficientSpeedFactorB = 0.f;
	float slideFrictionCoefficientSpeedFactorMax = 0.f;
	float slidePauseSlideTime = 0.f;
	float slidePauseMaxSpeedY = 0.f;
	float slideFastDefaultSpeedOffsetLimit = 0.f;
	float slideFastDefaultAccelerate = 0.f;
	float slideFastOffsetLimitA = 0.f;
	float slideFastRunA = 0.f;
	float bareSlideFastRunA = 0.f;
	float swingLeavingSpeedX = 0.f;
	float swingLeavingSpeedOffsetLimit = 0.f;
	float swingLeavingSpeedYNormal = 0.f;
	float swingLeavingSpeedYFast = 0.f;
	float shootInterval = 0.f;
	// Milliseconds a raven's peck holds him (the raven's RAVEN_PECK_TIME); 0
	// in a script without the raven, where a peck's damage is taken at once.
	float ravenPeckTime = 0.f;
	// The long tongue's lash throws him (its longtongue_params): px/s sideways
	// and up, and the rate his sideways speed dies out at (both 0 without it).
	float longTongueBounceSpeedX = 0.f;
	float longTongueBounceSpeedY = 0.f;
	float longTongueBounceResistenceRate = 0.f;
	// The plant's bite pushes him at its attack speed (its plant_params, px/s).
	float plantAttackSpeed = 0.f;
	// Already multiplied by maxHpMultiple once read.
	float maxHp = 0.f;
	float maxHpMultiple = 0.f;

	// Milliseconds per shot of a burst; 30 when the script gives none.
	float burstShotInterval = 30.f;
	// Ground layer numbers below this in magnitude are walkable layers; 100
	// when the script gives none.
	int walkableLayerRange = 100;
	// WORM_MAX_HP x WORM_MAX_HP_MULTIPLE.
	int maxHitPoints = 1000;

	// Every member from the running script, then the derived values.
	void ReadFromScript();
	// A key of the table by its name; 0 for a key the table lacks.
	float Value(const char* key) const;
};
