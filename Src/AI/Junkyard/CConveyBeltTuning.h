#pragma once
// The conveyor belt's tuning: the band's shape, place and roll speed, and how
// its junk is thrown, spaced and recycled, from the script's
// "conveybelt_property" table.
struct CConveyBeltTuning
{
	int sliceNum = 36;
	int cylinderSlice = 10;
	float inclineRate = 0.2f;
	float cylinderRadius = 20.f;
	float beltWidth = 870.f;
	float sliceHeight = 32.f;
	float positionX = 0.f;
	float positionY = 0.f;
	float rollSpeed = 0.f;
	float stuffInitVelocityY = -800.f;
	float stuffBrokenVelocityX = 500.f;
	float stuffBrokenVelocityY = -200.f;
	float stuffIntervalSliceNum = 10.f;
	float stuffInactivePosY = 1800.f;

	// Every member from the running script.
	void ReadFromScript();
};
