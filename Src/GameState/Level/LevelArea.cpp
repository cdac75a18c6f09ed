/*
 * Builds the level rectangle, scaling only its first corner: scale 2 with extent {10, 90, 20, 80}
 * starts at (20, 40).
 */
#include "GameState/Level/LevelArea.h"

zov::core::rect<float> LevelArea::Compute(float scale, const float* extent, int rightFringe, int bottomFringe)
{
	const float k = scale;
	const float left = extent ? k * extent[0] : 0.f;
	const float top = extent ? k * extent[2] : 0.f;
	return zov::core::rect<float>(left, top, static_cast<float>(rightFringe),
	                              static_cast<float>(bottomFringe));
}
