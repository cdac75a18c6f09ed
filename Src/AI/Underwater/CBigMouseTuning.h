#pragma once
// The big rat's tuning from the script's "big_mouse" table: its running and
// fleeing speeds and the pause between its trigger and its first run.
struct CBigMouseTuning
{
	int moveSpeed = 400;
	int leavingSpeed = 600;
	float moveAfterDoorOpenTime = 1000.f;

	// Every member from the running script.
	void ReadFromScript();
};
