#pragma once
// The body of an actor that only senses or only tells touching actors what
// ground it is: sensor polygons of ground categories on a body of its own,
// made once at the actor's place (or a place it names), moved with the actor
// by the physics step once it is finished as his.
#include <box2d/box2d.h>

#include <vector>

class CActor;

class ActorSensorBody final
{
public:
	// Corners from the collision box's left, top, right and bottom.
	using Corners = std::vector<b2Vec2> (*)(int l, int t, int r, int b);

	// The actor's body, made at (x, y) when he has none yet; none without a world.
	ActorSensorBody(CActor& actor, b2World* world, float x, float y);
	// The same at the actor's place.
	ActorSensorBody(CActor& actor, b2World* world);

	// Whether there is a body to build on.
	explicit operator bool() const { return m_body != nullptr; }
	// A sensor polygon (clockwise on screen, relative to the body) of
	// `category` carrying `record` as its shape values; null, logged, for one
	// without area.
	b2Fixture* Add(const std::vector<b2Vec2>& points, unsigned short category, void* record);
	// A centred w x h box; null, logged, when w or h is not positive.
	b2Fixture* AddBox(float w, float h, unsigned short category, void* record);
	// Takes the mass from the shapes and makes the body the actor's, so the
	// physics step places it where he stands.
	void Finish();
	// Takes the mass only: the body stays where it was made.
	void FinishInPlace();

	// One polygon of the actor's own shape values (the actor their owner):
	// the body made at his place once, finished as his.
	static void Build(CActor& actor, b2World* world, const std::vector<b2Vec2>& points,
	                  unsigned short category);
	// The same with the polygon's corners made from the actor's collision box
	// and the shape values' push directions and value (damage) set; nothing
	// without a world.
	static void BuildFromColBox(CActor& actor, b2World* world, unsigned short category, int dirMask,
	                            int value, Corners corners);

private:
	CActor& m_actor;
	b2Body* m_body = nullptr;
};
