#pragma once
// The race's shared tuning, from the "SpaceObjectCfg" table: the course's
// length before the level's own records fix it, how far ahead the tube is
// shown, how far behind the last object the finish lies, and the rocket's
// speeds that the hero, the rival and the speed ball all go by.
struct CSpaceRaceTuning
{
	// The finish line (x10 along the race); the manager replaces it with the
	// level's farthest record plus ringsLastDistance.
	float wholeDistance = -37000.f;
	float cameraMaxDistance = 20000.f;
	float ringsLastDistance = -2000.f;
	float wormNormalSpeed = -3000.f;
	float wormMaxSpeed = -8000.f;
	float wormInsaneSpeed = -12000.f;
	// The slow-down after a speed ball's rush (negated where used).
	float wormBallDecelerate = -2800.f;
	// Seconds a speed ball's rush lasts.
	int insaneSpeedDuration = 3;
	// On easy, rocks line both walls of the tube this far apart (x10 along
	// the race; 0 lays none), from the first of them on: a player who keeps
	// off the walls meets none of them, one who leans against a wall all the
	// race meets them all.
	float wallRockSpacingEasy = 0.f;
	float wallRockFirstEasy = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};
