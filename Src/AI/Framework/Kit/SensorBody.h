#pragma once
// The bodies of the level objects that only tell touching actors what ground
// they stand on: a fixed body at a point and sensor polygons of a ground
// category on it.
#include <box2d/box2d.h>

#include <vector>

class SensorBody final
{
public:
	// A body with fixed rotation, bullet flag and no damping at (x, y).
	static b2Body* Create(b2World* world, float x, float y);
	// A sensor polygon of density 1 given clockwise on screen (y down); null,
	// logged, for a polygon without area or of more than 8 points.
	static b2Fixture* AddPolygon(b2Body* body, const std::vector<b2Vec2>& points, unsigned short category,
	                             void* userData);
	// A centred w x h box; null, logged, when w or h is not positive.
	static b2Fixture* AddBox(b2Body* body, float w, float h, unsigned short category, void* userData);
};
