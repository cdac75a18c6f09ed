#pragma once
// The long tongue's tuning from the script's "longtongue_params" table: how
// near a hero brings it out of the ground and within lash reach (px, each
// axis), how long a hit keeps it under (ms), and the bounce a lash gives the
// hero (his hurt state reads those three keys itself).
struct CLongTongueTuning
{
	int inOutGround = 400;
	int attackRange = 150;
	int hurtDelay = 2000;
	int bounceSpeedX = 500;
	int bounceSpeedY = 600;
	float bounceResistenceRate = 0.9f;

	// Every member from the running script.
	void ReadFromScript();
};
