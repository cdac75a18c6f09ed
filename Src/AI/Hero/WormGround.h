#pragma once
// Where the hero's feet meet the level's ground: a vertical probe through
// the physics world's standable ground polygons.
class CWormGround
{
public:
	// The highest standable surface the feet cross going from (x, fromY) down
	// to (x, toY); false when there is none or no physics world.
	static bool FindFloor(float x, float fromY, float toY, float& floorY);
};
