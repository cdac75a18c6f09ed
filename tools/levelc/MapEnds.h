#pragma once
// Where the hero of a platform level stops at its left and right: the map's
// own ends, never past the view's reach the level table gives (its
// rightFringe), narrowed by the camera locks no actor switches that stand
// between his start and an end (their edges stop him as walls do). The
// ground must reach both, or he walks off it and falls out of the map beside
// the end; and the table's view must not reach past the map, or it shows
// what the map does not draw and he dies out of the drawn level.
#include "LevelCompiler.h"
#include "SourceFile.h"

namespace levelc
{
struct HeroEnds
{
	float left = 0.f, right = 0.f;
};

class MapEnds
{
public:
	// The level's ends for a hero starting at startX; the map is width wide.
	static HeroEnds For(const CompiledLevel& level, long width, float startX);
	// Throws Refusal at the map's root, naming the table for its fringes.
	static void Check(const SourceFile& map, const pugi::xml_node& root, const CompiledLevel& level,
	                  long width, long height, const std::string& tableScript);
};
} // namespace levelc
