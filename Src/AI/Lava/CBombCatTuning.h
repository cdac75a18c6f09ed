#pragma once
// The bomb cat's tuning from the script's "bomb_cat_params" table: the
// sinkers it owns and their rain (ms, px), how long it hides between throws
// (ms), and where and how fast its bomb leaves it (px, px/s).
struct CBombCatTuning
{
	int fallSinkerNumber = 10;
	int sinkerIntervalTime = 200;
	float sinkerOffset = 100.f;
	int catThrowIntervalTime = 15000;
	float bombInitOffsetX = 80.f;
	float bombInitOffsetY = -50.f;
	float bombInitVelocityX = 100.f;
	float bombInitVelocityY = -1000.f;

	// Every member from the running script.
	void ReadFromScript();
};
