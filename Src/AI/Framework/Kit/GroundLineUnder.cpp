/*
 * Scans each segment of the level's lines and keeps the smallest height at or below the point,
 * with y growing downwards.
 */
#include "AI/Framework/Kit/GroundLineUnder.h"

#include "AI/Framework/IActorLevel.h"
#include "Game/Physics/LinePhysics.h"

#include <algorithm>

std::optional<float> GroundLineUnder::Find(IActorLevel* level, float x, float y)
{
	CLinePhysics* lines = LinePhysicsOf(level);
	if (!lines)
		return std::nullopt;
	std::optional<float> best;
	for (int i = 0; i < lines->GetLineInfoPoolSize(); ++i)
	{
		const Line2DInfo* line = lines->GetLine(i);
		if (!line || line->points.begin() == line->points.end())
			continue;
		auto it = line->points.begin();
		for (auto next = it + 1; next != line->points.end(); ++it, ++next)
		{
			// A negative distance means a line above the point. From y = 100, distances 30 and 12
			// give 130, then 112, and 112 is returned.
			float d = 0.f;
			// A flat segment answers for any x: only those spanning x count.
			if (x < std::min(it->x, next->x) || x > std::max(it->x, next->x) ||
			    !CLinePhysics::GetPoint2LineDisInY({x, y}, *it, *next, d) || d < 0.f)
				continue;
			if (!best || y + d < *best)
				best = y + d;
		}
	}
	return best;
}
