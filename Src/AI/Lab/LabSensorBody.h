#pragma once
// The body of a laboratory actor that only senses: one sensor polygon on a
// body of its own at the actor's place, its corners made from the actor's
// collision box, with the actor and its two shape values as user record.
#include "AI/Framework/Actor.h"

#include <box2d/box2d.h>

#include <vector>

namespace LabSensorBody
{
// Corners from the box's left, top, right and bottom.
using Corners = std::vector<b2Vec2> (*)(int l, int t, int r, int b);

// Creates the body when the actor has none yet and adds the polygon; the
// shape is kept in shape.
void Build(CActor& actor, b2World* world, b2Body*& body, b2Fixture*& shape, ShapeProperties& props,
           unsigned short category, int dirMask, int value, Corners corners);
} // namespace LabSensorBody
