#pragma once
// Finds the level's ground line under a point: where a beaten boss that
// passes through shapes comes to rest when it falls.
#include <optional>

class IActorLevel;

class GroundLineUnder final
{
public:
	// The height of the nearest line at or under (x, y) whose segment spans
	// x; none without a level, lines or a line under the point.
	static std::optional<float> Find(IActorLevel* level, float x, float y);
};
