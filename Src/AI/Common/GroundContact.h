#pragma once
// What a level object's body meets of the ground besides the floor: the
// walkway it stands on (which carries it) and the walls its sideways move
// runs into. Probes through the physics world's ground shapes, as the
// floor itself is found.
class b2Fixture;

class GroundContact final
{
public:
	// Ground kinds that stop a body (plain actors and cover ground do not).

	// The transfer speed (world units a second, signed) of the walkway under
	// the feet at (x, feetY); 0 on any other ground or none.
	static float CarrySpeed(float x, float feetY);
	// The speed of one shape of transfer ground; 0 for any other shape or a
	// walkway a fan owns.
	static float TransferSpeed(const b2Fixture* shape);
	// A body halfWidth wide moving from fromX to toX at height y: when a wall
	// (a ground side facing the move) comes within its reach, toX becomes the
	// place where its side touches the wall and the answer is true.
	static bool StopAtWall(float fromX, float& toX, float y, float halfWidth);
};
