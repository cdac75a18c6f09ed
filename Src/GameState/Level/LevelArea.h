#pragma once
// The rectangle of the level the camera and actors may use: its first corner
// is the scenery's extent scaled by the level's factor (its rules' area
// scale), its second the level table's right and bottom fringes.
#include "core/rect.h"

class LevelArea
{
public:
	// extent: the four extent values of the scenery, or null without scenery
	// (the first corner is then the origin).
	static zov::core::rect<float> Compute(float scale, const float* extent, int rightFringe,
	                                      int bottomFringe);
};
