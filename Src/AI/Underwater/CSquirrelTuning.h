#pragma once
// The red monster's tuning from the script's "squirrel" table: the speed it
// would throw a hero at, kept for the data's sake (the hero's own punch-out
// speeds carry him).
struct CSquirrelTuning
{
	float throwWormV = 800.f;

	// Every member from the running script.
	void ReadFromScript();
};
