#pragma once
// The lava fires' tuning from the script's "fire_params" table: how near a
// hero wakes a rolling fire (px), and the line fire's spawn interval, the
// spout's smoulder and the random burst's longest pause (ms).
struct CFireTuning
{
	float rollFireActivateRange = 50.f;
	int lineFireIntervalTime = 450;
	int spoutFireIntervalTime = 1000;
	int randomFireIntervalTimeRange = 10000;

	// Every member from the running script.
	void ReadFromScript();
};
