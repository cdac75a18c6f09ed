/*
 * Works out the leftmost and rightmost x at which the hero's centre stops, and refuses a level
 * whose ground misses either. For starts from the map's ends and lets camera locks move them
 * inwards. Check finds the hero among the actors, passes his start to For and tests both results
 * against the ground objects.
 */
#include "MapEnds.h"

#include "Game/LevelData/ActorClassIds.h"

#include <algorithm>
#include <cwchar>
#include <set>

namespace levelc
{
namespace
{
// How far in from an end or a lock's edge the hero's centre stops (CWorm::kEndStop).
constexpr float kHeroEndStop = 56.f;
// The level table's kind of a platform level.
constexpr int kPlatformLevel = 1;

// The ids of the triggers some actor switches.
std::set<int> SwitchedTriggers(const CompiledLevel& level)
{
	std::set<int> ids;
	// The ids follow the word at BandedTriggers, so number i sits at BandedTriggers + 1 + i. A
	// record whose triggers do not fit adds none.
	for (const ActorRecord& a : level.actors)
		for (int i = 0; i < a.TriggerCount() && a.TriggersFit(); ++i)
			ids.insert(a.words[ActorRecord::BandedTriggers + 1 + i]);
	return ids;
}

// The side a camera lock's edge holds: -1 left, 1 right, 0 neither.
int LockSide(const TriggerRecord& t)
{
	// The first "lock" element that has a "dir" decides; one without it is passed over.
	for (const TriggerRecord::Element& e : t.elements)
		if (e.name == L"lock")
			if (const wchar_t* dir = e.Attribute(L"dir"))
				return std::wcscmp(dir, L"left") == 0 ? -1 : std::wcscmp(dir, L"right") == 0 ? 1 : 0;
	return 0;
}

// Compares x only, against each object's whole span with both ends included: an object from 0 to
// 200 covers 56 whatever its height.
bool GroundUnder(const CompiledLevel& level, float x)
{
	for (const PhysicsMapObject& o : level.ground.objects)
	{
		// Without points, minmax_element would return end iterators, which must not be
		// dereferenced.
		if (o.points.empty())
			continue;
		const auto [lo, hi] =
		    std::minmax_element(o.points.begin(), o.points.end(),
		                        [](const PhysicsMapPoint& a, const PhysicsMapPoint& b) { return a.x < b.x; });
		if (lo->x <= x && x <= hi->x)
			return true;
	}
	return false;
}

std::string Whole(float v)
{
	return std::to_string(static_cast<long>(v));
}
} // namespace

HeroEnds MapEnds::For(const CompiledLevel& level, long width, float startX)
{
	float right = static_cast<float>(width);
	if (level.entry && level.entry->rightFringe > 0)
		right = std::min(right, static_cast<float>(level.entry->rightFringe));
	// A map 2000 wide with a rightFringe of 1800 gives 56 and 1744.
	HeroEnds ends{kHeroEndStop, right - kHeroEndStop};
	const std::set<int> switched = SwitchedTriggers(level);
	for (const TriggerRecord& t : level.triggers)
	{
		if (t.type != TriggerRecord::CameraLock || switched.count(t.id))
			continue;
		const float centre = (static_cast<float>(t.left) + static_cast<float>(t.right)) / 2.f;
		const int side = LockSide(t);
		// Only a lock on its own side of the start counts, and max and min keep the one nearest
		// the hero. A left lock from 300 to 340 has its centre at 320, so with a start at 500 the
		// left end becomes 376.
		if (side < 0 && centre <= startX)
			ends.left = std::max(ends.left, centre + kHeroEndStop);
		else if (side > 0 && centre >= startX)
			ends.right = std::min(ends.right, centre - kHeroEndStop);
	}
	return ends;
}

void MapEnds::Check(const SourceFile& map, const pugi::xml_node& root, const CompiledLevel& level, long width,
                    long height, const std::string& tableScript)
{
	if (!level.entry || level.entry->levelType != kPlatformLevel)
		return;
	const LevelEntry& e = *level.entry;
	if (e.rightFringe > width || e.bottomFringe > height)
		map.Refuse(root, "level " + e.name + " in " + tableScript + ": its view reaches " +
		                     std::to_string(e.rightFringe) + " x " + std::to_string(e.bottomFringe) +
		                     " (rightFringe, bottomFringe), past the map's " + std::to_string(width) + " x " +
		                     std::to_string(height) + ": it would show what the map does not draw");
	const auto hero = std::find_if(level.actors.begin(), level.actors.end(),
	                               [](const ActorRecord& a)
	                               { return a.words[ActorRecord::CLASS_ID] == actor_class::CWorm; });
	// Without a hero there is no start to measure from, so the ground check is left out.
	if (hero == level.actors.end())
		return;
	const HeroEnds ends = For(level, width, static_cast<float>(hero->words[ActorRecord::POSX]));
	for (const float end : {ends.left, ends.right})
		if (!GroundUnder(level, end))
			map.Refuse(root, "the ground does not reach the hero's " +
			                     std::string(end == ends.left ? "left" : "right") + " end at x " +
			                     Whole(end) + ": he would walk off it and fall out of the map there");
}
} // namespace levelc
