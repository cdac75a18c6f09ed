#pragma once
// The lava actors' ground: the arena pieces' answer to a penetrating
// contact (only level ground that stops bodies pushes them out; other
// actors' shapes and resting contacts do nothing), and the round body of
// actors that stand on their origin.
class CActor;
class b2Fixture;
struct b2ContactPoint;

class LevelGroundPush
{
public:
	// Whether the contact is with solid level ground and was pushed out of.
	static bool Apply(CActor& actor, const b2Fixture* other, const b2ContactPoint* point);
	// The framework's round body, moved up to rest on the actor's origin.
	static void BodyOnOrigin(CActor& actor);
};
