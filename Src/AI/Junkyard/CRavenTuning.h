#pragma once
// The raven's tuning: its flight, swoop, peck and hurt speeds, distances and
// times, and how many feathers it sheds, from the script's "raven_property"
// table.
struct CRavenTuning
{
	float targetOffsetY = 100.f;
	float flySpeedX = 300.f;
	float flySpeedY = 300.f;
	float flyUpYDistance = 70.f;
	float turnDistance = 35.f;
	float startSwoopDownMaxXDistance = 50.f;
	float startSwoopDownMaxYDistance = 240.f;
	float startSwoopDownMinYDistance = 50.f;
	float forceStartSwoopDownXDistance = 15.f;
	float prepareSwoopDownSpeedX = 300.f;
	float prepareSwoopDownSpeedY = 300.f;
	float prepareSwoopDownAccelerateX = 1000.f;
	float prepareSwoopDownAccelerateY = 1000.f;
	float swoopDownSpeedX = 200.f;
	float swoopDownSpeedY = 200.f;
	float swoopDownAccelerateX = 250.f;
	float swoopDownAccelerateY = 250.f;
	float stopSwoopDownYDistance = 25.f;
	float peckRange = 40.f;
	float peckOffsetX = 0.f;
	float peckOffsetY = 70.f;
	float flyAwaySpeedX = 300.f;
	float flyAwaySpeedY = 300.f;
	float hurtSpeed = 100.f;
	float hurtTime = 700.f;
	float peckTime = 3001.f;
	float peckInterval = 300.f;
	int featherNum = 20;
	int featherHurtNum = 5;

	// Every member from the running script.
	void ReadFromScript();
};
