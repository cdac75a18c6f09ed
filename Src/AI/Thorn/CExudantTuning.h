#pragma once
// The throws of the thorn creatures' blobs, from the script's
// "exudant_params" table (px/s, px/s^2): the vulnus's spit, the maggot's
// volley ranges and the queen's dying spray. The blob itself uses none;
// its thrower reads them.
struct CExudantTuning
{
	float venomSpeedX = 300.f;
	float venomSpeedX1 = -600.f;
	float venomSpeedX2 = 600.f;
	float eggSpeedX = 200.f;
	float eggSpeedX1 = -400.f;
	float eggSpeedX2 = 400.f;
	float accelerateY = 1500.f;
	float accelerateYQueen = 1500.f;
	float venomSpeedXQueen = 600.f;
	float venomSpeedY1Queen = -1500.f;
	float venomSpeedY2Queen = -500.f;

	// Every member from the running script.
	void ReadFromScript();
};
