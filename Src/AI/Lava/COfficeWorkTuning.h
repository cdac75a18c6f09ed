#pragma once
// The office worker's tuning from the script's "officework_params" table:
// his walk, the bundle he throws and the bills it sheds (px, px/s, px/s^2,
// ms).
struct COfficeWorkTuning
{
	int speedX = 300;
	int moneyMoveSpeedX = 1000;
	int gravityY = 2000;
	int shootX = 300;
	int backX = 300;
	float shootInterval = 3000.f;
	float flyMoneyInterval = 300.f;
	int flyDisperseDistance = 300;
	int moneyDisperseSpeedX = 80;
	int moneyDisperseSpeedY = 80;
	int moneyResistanceX = 800;
	int moneyResistanceY = 500;

	// Every member from the running script.
	void ReadFromScript();
};
