#pragma once
// How a falling thorn thing (a thrown blob, a dropped comb) meets the ground:
// its state may take the contact first; contacts with actors, without
// penetration or with no ground shape are ignored; a ground contact from
// above lands it (stopped), and it is pushed out of the ground either way.
class CActor;
class b2Fixture;
struct b2ContactPoint;

inline constexpr unsigned short kThornGroundCategory = 0x0002;

// `landed` becomes whether the contact met it from above (unchanged for an
// ignored contact).
void LandOnGround(CActor& actor, b2Fixture* other, const b2ContactPoint* point, bool& landed);
