// A hurting ground throws the hero off it and takes his keys until the hurt
// has played out. Thrown straight up off a flat bed of thorns he comes down
// on the same thorns, is thrown again, and bounces on one spot until his
// health is gone. So from every point of every upward face of every hurting
// polygon of a built level, the throw its push directions give must carry him
// off the hurting ground onto ground he can stand on (or out of the level,
// which ends his life at once), clear of the pit walls on the way.
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormTuning.h"
#include "Common/LuaBootstrap.h"
#include "Game/LevelData/GroundKind.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/Physics/ShapeProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace hurt_areas
{
// The hurt state's damping of the sideways push; his body keeps his feet
// half its radius off a pit's wall, and they must land beyond the thorns' edge.
constexpr double kDamping = -CWormStateHurt::kPushResistanceRate, kStep = 0.016, kInset = 14, kClear = 4;
constexpr double kMaxFlight = 3.0;
// Feet this close below a ground's top are lifted onto it, not stopped.
constexpr double kStepUp = 16;
constexpr unsigned kStandable = GroundKind::Ground | GroundKind::Solid | GroundKind::Tyre |
                                GroundKind::Slide | GroundKind::SlideDown | GroundKind::SlideDownFast |
                                GroundKind::Roller;

struct P
{
	double x, y;
};

struct Polygon
{
	std::vector<P> points; // clockwise on the y-down screen
	unsigned category = 0;
	int mask = 0;
};

struct Level
{
	std::vector<Polygon> hurt, ground;
	std::vector<std::vector<P>> slopes; // walking lines
	double bottom = 0;                  // below all ground: out of the level
};

bool Inside(const std::vector<P>& poly, P p)
{
	// Convex and clockwise on screen: p is right of no edge.
	for (std::size_t i = 0; i < poly.size(); ++i)
	{
		const P a = poly[i], b = poly[(i + 1) % poly.size()];
		if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0)
			return false;
	}
	return true;
}

// The height of the segment's walking edge at x, if the segment spans x.
std::optional<double> HeightAt(P a, P b, double x)
{
	if (a.x > b.x)
		std::swap(a, b);
	if (x < a.x || x > b.x || a.x == b.x)
		return std::nullopt;
	return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// The height of the polygon's upper edge at x (it spans x).
double TopAt(const Polygon& g, double x)
{
	double top = 1e9;
	for (std::size_t i = 0; i < g.points.size(); ++i)
		if (const auto h = HeightAt(g.points[i], g.points[(i + 1) % g.points.size()], x))
			top = std::min(top, *h);
	return top;
}

// Whether feet moving from `from` to `to` come down through a walking edge.
bool LandsOn(const Level& level, P from, P to)
{
	auto crosses = [&](P a, P b)
	{
		const auto h0 = HeightAt(a, b, from.x), h1 = HeightAt(a, b, to.x);
		return h0 && h1 && from.y <= *h0 && to.y >= *h1;
	};
	for (const Polygon& g : level.ground)
		for (std::size_t i = 0; i < g.points.size(); ++i)
		{
			const P a = g.points[i], b = g.points[(i + 1) % g.points.size()];
			if (b.x > a.x && crosses(a, b)) // clockwise: left-to-right edges face up
				return true;
		}
	for (const auto& line : level.slopes)
		for (std::size_t i = 0; i + 1 < line.size(); ++i)
			if (crosses(line[i], line[i + 1]))
				return true;
	return false;
}

// The hero's throw off a hurting ground and his fall, from the game's own
// tuning (WORM_BOUNCE_HURT_SPEED, WORM_G in game_config.lua).
struct HeroThrow
{
	double speed = 0, gravity = 0;

	static HeroThrow FromGameConfig()
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		EXPECT_EQ(0, luaL_dofile(L, QM_DATA_SRC_DIR "/scripts/game_config.lua")) << lua_tostring(L, -1);
		CWormTuning tuning;
		tuning.ReadFromScript();
		lua_close(L);
		L = nullptr;
		return {tuning.bounceHurtSpeed, tuning.g};
	}
};

// Empty when a hero thrown from `start` by the push `dir` comes down clear of
// every hurting polygon; else why not.
std::string Throw(const HeroThrow& hero, const Level& level, P start, P dir)
{
	P p = start, v{dir.x * hero.speed, dir.y * hero.speed};
	for (double t = 0; t < kMaxFlight; t += kStep)
	{
		v.x += -kDamping * v.x * kStep;
		v.y += hero.gravity * kStep;
		const P next{p.x + v.x * kStep, p.y + v.y * kStep};
		if (next.y > level.bottom)
			return {}; // out of the level: his life ends at once
		for (const Polygon& h : level.hurt)
			if (v.y > 0 && Inside(h.points, next))
				return "comes down on the thorns again at x " + std::to_string(int(next.x));
		if (v.y > 0 && LandsOn(level, p, next))
		{
			for (const Polygon& h : level.hurt)
			{
				double left = 1e9, right = -1e9, top = 1e9;
				for (const P q : h.points)
					left = std::min(left, q.x), right = std::max(right, q.x), top = std::min(top, q.y);
				if (next.x > left - kClear && next.x < right + kClear && top > next.y - 16 &&
				    top < next.y + 64)
					return "lands on the edge of the thorns at x " + std::to_string(int(next.x));
			}
			return {};
		}
		for (const Polygon& g : level.ground)
			if (Inside(g.points, next) && next.y - TopAt(g, next.x) > kStepUp)
				return "is stopped by a wall at x " + std::to_string(int(next.x));
		p = next;
	}
	return "is still in the air";
}

Level Load(const fs::path& phy)
{
	std::ifstream in(phy, std::ios::binary);
	const std::string bytes(std::istreambuf_iterator<char>(in), {});
	PhysicsMap map;
	std::string error;
	EXPECT_TRUE(map.Read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
	                     PhysicsMap::Reader::Level, error))
	    << error;
	Level level;
	for (const PhysicsMapObject& object : map.objects)
	{
		std::vector<P> points;
		for (const PhysicsMapPoint& q : object.points)
		{
			points.push_back({double(q.x), double(q.y)});
			level.bottom = std::max(level.bottom, double(q.y));
		}
		if (object.isLine)
		{
			const int type = object.header[2];
			if (type & (LineType::Slope | LineType::SelfRunningSlope | LineType::HandDrivenSlope |
			            LineType::UnlistedSlope))
				level.slopes.push_back(points);
			continue;
		}
		const Polygon polygon{points, static_cast<std::uint16_t>(object.header[2]),
		                      static_cast<std::uint16_t>(object.header[0])};
		if (polygon.category & GroundKind::Hurt)
			level.hurt.push_back(polygon);
		else if (polygon.category & kStandable)
			level.ground.push_back(polygon);
	}
	level.bottom += 64;
	return level;
}
} // namespace hurt_areas

TEST(HurtAreas, EveryThornBedThrowsTheHeroOffIt)
{
	using namespace hurt_areas;
	const HeroThrow hero = HeroThrow::FromGameConfig();
	ASSERT_GT(hero.speed, 0);
	ASSERT_GT(hero.gravity, 0);
	const fs::path data(QM_DATA_DIR);
	for (const fs::directory_entry& dir : fs::directory_iterator(data / "levels"))
	{
		const std::string name = dir.path().filename().string();
		const fs::path phy = dir.path() / (name + ".phy");
		if (!fs::is_regular_file(phy))
			continue;
		SCOPED_TRACE(name);
		const Level level = Load(phy);
		for (const Polygon& h : level.hurt)
			for (std::size_t i = 0; i < h.points.size(); ++i)
			{
				const P a = h.points[i], b = h.points[(i + 1) % h.points.size()];
				const double len = std::hypot(b.x - a.x, b.y - a.y);
				// Clockwise on screen, the outward normal of a->b is (dy, -dx).
				const P n{(b.y - a.y) / len, -(b.x - a.x) / len};
				if (len == 0 || n.y > -0.7)
					continue; // not a face he comes down on
				const auto d = ShapeProperties::GetAdjustedDir({float(n.x), float(n.y)},
				                                               h.mask ? h.mask : GroundKind::Hurt);
				for (double s = kInset; s <= len - kInset; s += 8)
				{
					const P start{a.x + (b.x - a.x) * s / len, a.y + (b.y - a.y) * s / len};
					const std::string why = Throw(hero, level, start, {d.X, d.Y});
					EXPECT_TRUE(why.empty()) << "thrown from the thorns at x " << int(start.x) << ", y "
					                         << int(start.y) << " the hero " << why;
					if (!why.empty())
						break; // one report per face
				}
			}
	}
}
