#pragma once
// How an actor meets the level's ground in a contact: whether the other
// shape is level ground (no actor owns it), pushing the actor out of the
// ground it presses into, and landing on it from above.
#include "AI/Framework/Kit/GroundMasks.h"

class CActor;
class b2Fixture;
struct b2ContactPoint;

class GroundPush final
{
public:
	// A null shape counts as ground.
	static bool IsLevelGround(const b2Fixture* other);
	// Level ground the actor sits in (a non-zero separation).
	static bool IsPressingLevelGround(const b2Fixture* other, const b2ContactPoint* point);
	// Pushes the actor out of any level ground it presses into; whether it did.
	static bool OutOfLevelGround(CActor& actor, const b2Fixture* other, const b2ContactPoint* point);
	// The same for a shape of one of `kinds` only (never a null shape).
	static bool OutOfGround(CActor& actor, const b2Fixture* other, const b2ContactPoint* point,
	                        unsigned short kinds = GroundMask::Stopping);
	// A falling thing meets ground of `kinds`: its state may take the contact
	// first; a contact from above lands it (stopped) and it is moved out of
	// the ground along the normal either way. `landed` becomes whether the
	// contact met it from above (unchanged for an ignored contact).
	static void Land(CActor& actor, b2Fixture* other, const b2ContactPoint* point, unsigned short kinds,
	                 bool& landed);
	// The framework's round body, moved up to rest on the actor's origin.
	static void BodyOnOrigin(CActor& actor);
};
