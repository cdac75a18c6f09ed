#pragma once
// The gem carrier's tuning from the script's "gem_transfer_params" table: the
// elevator's and the lift's speeds (px/s, negative rises), the standing times
// before a lift starts and a pad lights up and the lift's delay (ms), the
// share of the roll speed an idle gem carries a hero at, and the roll speed.
struct CGemTransferTuning
{
	float transferUpSpeed = -100.f;
	float transferDownSpeed = 150.f;
	float rollUpSpeed = -100.f;
	float rollDownSpeed = 20.f;
	int rollTriggerTime = 800;
	int transferTriggerTime = 500;
	int rollDelayTime = 200;
	float rollMoveInitRate = 0.3f;
	float transferInitRate = 0.7f;
	float rollSpeed = 480.f;

	// Every member from the running script.
	void ReadFromScript();
};
