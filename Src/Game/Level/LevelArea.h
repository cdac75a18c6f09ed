#pragma once
// The rectangle of the level the camera and actors may use: its first corner
// is the scenery's extent scaled by the level's factor, its second the level
// table's right and bottom fringes.
#include "core/rect.h"

class LevelArea
{
public:
	// 3.0 on "murk_1", "murk_2" and "grimtabBoss", otherwise 16/7.
	static float Scale(const wchar_t* levelName);
	// extent: the four extent values of the scenery, or null without scenery
	// (the first corner is then the origin).
	static zov::core::rect<float> Compute(const wchar_t* levelName, const float* extent, int rightFringe,
	                                      int bottomFringe);
};
