#pragma once
// What the physics world needs of the owner of a body: it builds and drops
// the body in the world, says where the body stands before each step and
// hears every penetrating contact of its shapes. Level actors implement it.
#include "core/vector2d.h"

class b2World;
class b2Fixture;
struct b2ContactPoint;

class IBodyOwner
{
public:
	virtual ~IBodyOwner() = default;

	// Physics::AddActor and RemoveActor.
	virtual void CreatePhysics(b2World* world) = 0;
	virtual void DestroyPhysics(b2World* world) = 0;
	// Where the body must stand this frame, and its angle (radians).
	virtual zov::core::vector2df GetPhysicsPos() = 0;
	virtual float GetPhysicsAngle() const = 0;
	// A penetrating contact of one of the owner's shapes with other.
	virtual void CheckCollision(b2Fixture* other, const b2ContactPoint* point) = 0;
};
