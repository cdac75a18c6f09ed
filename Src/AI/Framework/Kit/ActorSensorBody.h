#pragma once
// The body of an actor that only senses or only tells touching actors what
// ground it is: one sensor polygon of a ground category on a body of its own
// at the actor's place, the actor the owner of its shape values.
#include <box2d/box2d.h>

#include <vector>

class CActor;

class ActorSensorBody final
{
public:
	// Corners from the collision box's left, top, right and bottom.
	using Corners = std::vector<b2Vec2> (*)(int l, int t, int r, int b);

	// Creates the actor's body once, then adds the polygon (clockwise on
	// screen, relative to the actor) and takes the mass from it.
	static void Build(CActor& actor, b2World* world, const std::vector<b2Vec2>& points,
	                  unsigned short category);
	// The same with the polygon's corners made from the actor's collision box
	// and the shape values' push directions and value (damage) set; nothing
	// without a world.
	static void BuildFromColBox(CActor& actor, b2World* world, unsigned short category, int dirMask,
	                            int value, Corners corners);
};
