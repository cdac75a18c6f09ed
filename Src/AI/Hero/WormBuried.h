#pragma once
// Tells when the hero's body has stayed inside the level's ground: no move
// of his gets him out there, so the level takes him as dead (with the death
// it shows) rather than letting him sink out of the map.
#include "AI/Framework/Kit/GroundMasks.h"

class b2World;

class WormBuried final
{
public:
	// Inside ground this long, he is buried: longer than a rising hero takes
	// to pass up through a thick ledge from below.
	static constexpr float kBuriedMs = 400.f;

	// One frame of `ms` with his feet at (x, feetY); true once buried.
	bool Update(const b2World* world, float x, float feetY, float ms);
	void Reset() { m_insideMs = 0.f; }

	// Whether his body, from his feet to his head, lies inside one shape of
	// the level's own ground (no actor's) that would push him out of it.
	static bool IsInside(const b2World* world, float x, float feetY);

private:
	float m_insideMs = 0.f;
};
