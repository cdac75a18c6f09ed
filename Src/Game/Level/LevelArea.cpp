/*
 * Computes a level's usable rectangle from the scenery's extent and the level table's fringes.
 * Compute takes its factor from Scale, which treats a null name like an unlisted one.
 */
#include "Game/Level/LevelArea.h"

#include <cwchar>
#include <initializer_list>

float LevelArea::Scale(const wchar_t* levelName)
{
	for (const wchar_t* name : {L"murk_1", L"murk_2", L"grimtabBoss"})
		if (levelName && std::wcscmp(levelName, name) == 0)
			return 3.0f;
	return 16.f / 7.f;
}

zov::core::rect<float> LevelArea::Compute(const wchar_t* levelName, const float* extent, int rightFringe,
                                          int bottomFringe)
{
	const float k = Scale(levelName);
	// The fringes are not scaled; with factor 3, an extent[0] of 100 gives left 300.
	const float left = extent ? k * extent[0] : 0.f;
	const float top = extent ? k * extent[2] : 0.f;
	return zov::core::rect<float>(left, top, static_cast<float>(rightFringe),
	                              static_cast<float>(bottomFringe));
}
