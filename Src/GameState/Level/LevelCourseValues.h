#pragma once
// The level table's values a running level keeps for itself: its kind, the
// players it is played by and its hit-point factor per difficulty. Copied
// from the current level as the level loads, so its actors ask the level,
// not the game.
#include "Game/LevelType.h"

#include <array>

struct LevelCourseValues
{
	int type = LEVEL_TYPE_NONE;
	int maxPlayers = 1;
	// Easy, normal, hard, "original".
	std::array<float, 4> difficulty{1.f, 1.f, 1.f, 1.f};

	// The current level's, as the level table and the menus left them.
	static LevelCourseValues FromCurrentLevel();
	// The factor of the saved difficulty (normal's for one outside the four).
	float DifficultyFactor() const;
};
