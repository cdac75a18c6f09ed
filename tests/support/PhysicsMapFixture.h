#pragma once
// Small physics maps for tests, written by the game's own map writer: shapes
// in the winding the physics world accepts, and the map's bytes as a string.
#include "Game/LevelData/PhysicsMap.h"

#include <string>
#include <vector>

namespace qm_test
{
// An axis-aligned square, top-left (x, y), in the accepted winding.
inline std::vector<PhysicsMapPoint> Square(int x, int y, int size)
{
	const auto ux = static_cast<std::uint16_t>(x), uy = static_cast<std::uint16_t>(y);
	const auto s = static_cast<std::uint16_t>(size);
	return {{ux, uy},
	        {static_cast<std::uint16_t>(ux + s), uy},
	        {static_cast<std::uint16_t>(ux + s), static_cast<std::uint16_t>(uy + s)},
	        {ux, static_cast<std::uint16_t>(uy + s)}};
}

// The same square wound the other way round.
inline std::vector<PhysicsMapPoint> MiswoundSquare(int x, int y, int size)
{
	std::vector<PhysicsMapPoint> v = Square(x, y, size);
	return {v[3], v[2], v[1], v[0]};
}

inline std::string MapBytes(const PhysicsMap& map)
{
	const std::vector<std::uint8_t> bytes = map.Write();
	return std::string(bytes.begin(), bytes.end());
}
} // namespace qm_test
