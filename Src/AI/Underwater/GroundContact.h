#pragma once
// What the underwater actors ask of a contact: whether the other shape is
// the level's ground (no actor owns it), and whether it presses into them.
struct b2ContactPoint;
class b2Fixture;

class GroundContact final
{
public:
	// A null shape counts as ground.
	static bool IsGround(const b2Fixture* other);
	// Ground the actor sits in (a non-zero separation).
	static bool IsPressingGround(const b2Fixture* other, const b2ContactPoint* point);
};
