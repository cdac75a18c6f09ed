#pragma once
// What the trigger kinds ask of the running level about its main players:
// a player's box against the trigger, the side of the
// trigger's centre a player stands on, and the frame interval.
#include "core/rect.h"

class CTrigger;
class CWorm;

class TriggerPlayers final
{
public:
	// The player's collision box in the world overlaps the trigger strictly.
	static bool BoxOverlaps(const CTrigger& trigger, CWorm* hero);
	// The sign of (int)hero x minus the centre's x: 1, -1 or 0.
	static float Side(const CTrigger& trigger, const CWorm* hero);
	// Milliseconds of the frame being played (0 without a clock).
	static int FrameMs();
};
