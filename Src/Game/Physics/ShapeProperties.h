#pragma once
// The user record of a shape in the physics world: its owner (null for ground
// polygons), the push directions a ground polygon allows and the damage it
// deals. Actors embed one for their own shapes.
#include "Game/LevelData/GroundKind.h"
#include "core/vector2d.h"

#include <cstdint>

class IBodyOwner;

struct ShapeProperties
{
	IBodyOwner* owner = nullptr;
	// Bit k allows push direction k (k * 45 degrees from +x towards +y, y down).
	std::uint16_t dirMask = PushDir::Up;
	std::uint16_t damage = 0;
	std::uint8_t flag = 0;

	// The unit vector of direction index (0..7; others give index 0's).
	static zov::core::vector2df GetDirUnitVectorIndex(int index);
	// Snaps a push direction to the directions mask allows; (0, 0) when none.
	static zov::core::vector2df GetAdjustedDir(const zov::core::vector2df& dir, int mask);
};
