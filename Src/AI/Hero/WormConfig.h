#pragma once
// The hero's tuning from the Lua table "wormcfg01", read once per run (again
// when the development refresh switch is set), with the defaults the game
// needs where the script leaves a value out.
#include <map>
#include <string>

class CWormConfig
{
public:
	// The values in force, read on first use.
	static const CWormConfig& Get();
	// Reads the table again from the running script.
	static void Refresh();

	// A key of the table by its name; 0 for a key the table lacks.
	float Value(const char* key) const;

	float G = 0.f;
	float RunSpeed = 0.f;
	float BareMoveSpeed = 0.f;
	float HangSpeedX = 0.f;
	float JumpSpeedY = 0.f;
	float BareJumpSpeedY = 0.f;
	float MaxFallSpeedY = 0.f;
	float InvincibleTime = 0.f;
	// Milliseconds per shot of a burst; 30 when the script gives none.
	float ShootInterval = 30.f;
	// Ground layer numbers below this in magnitude are walkable layers; 100
	// when the script gives none.
	int GroundLayerRange = 100;
	// Already multiplied: WORM_MAX_HP x WORM_MAX_HP_MULTIPLE.
	int MaxHP = 1000;

private:
	void Read();
	std::map<std::string, float> m_values;
};
