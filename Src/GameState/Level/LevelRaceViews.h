#pragma once
// The space race's split screen: the starfield, then each hero's view in its
// own strip of the screen with the world centred in it.
#include <functional>

class SpaceBackground;
class IActorLevel;

class LevelRaceViews
{
public:
	// drawActors draws the level's actors into the view being drawn.
	static void Draw(const IActorLevel* level, SpaceBackground& stars, int heroCount,
	                 const std::function<void()>& drawActors);
};
