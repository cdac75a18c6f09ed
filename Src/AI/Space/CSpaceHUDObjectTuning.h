#pragma once
// The race HUD's layout, from the race's "SpaceObjectCfg" table, in design
// pixels: the rival's marker from the left edge (one player), the counters
// from the top, the ruler's top, the bubble counter's left and the shield
// counter's right.
#include "Common/ShellGlobals.h"

struct CSpaceHUDObjectTuning
{
	int crowDistanceToLeftEdge = 116;
	int bonusDistanceToTopEdge = 104;
	int rulerTop = 74;
	int bonusLeft = SCREEN_WIDTH / 6 + 116;
	int shieldRight = SCREEN_WIDTH - 146;

	// Every member from the running script.
	void ReadFromScript();
};
