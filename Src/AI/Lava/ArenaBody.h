#pragma once
// The body of the cat's arena pieces: one sensor polygon of a ground
// category on a body at the actor's place, the actor its owner.
#include <box2d/box2d.h>

#include <vector>

class CActor;

class ArenaBody
{
public:
	// Creates the actor's body once, then adds the polygon (clockwise on
	// screen, relative to the actor) and takes the mass from it.
	static void Build(CActor& actor, b2World* world, const std::vector<b2Vec2>& points,
	                  unsigned short category);
};
