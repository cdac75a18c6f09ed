#pragma once
// How the rope opponent of the duel's later rounds fights a hero who does not
// watch it, from the script's "flox_params" table: where it hangs at his back,
// how it gets there and how long it waits before its first drop.
struct CFloxTuning
{
	// How far behind the hero it hangs.
	float comeBehind = 120.f;
	// How high over him it passes when it is before his face.
	float passOver = 250.f;
	// How far a wall throws a dashing hero back: near the wall he faces it
	// keeps this much farther off.
	float wallThrowReach = 400.f;
	// How long it waits at the top before its first drop, in ms.
	int startWait = 700;

	// Every member from the running script.
	void ReadFromScript();
};
