/*
 * Finds the floor under a point with one downward ray: the callback filters and narrows the hits,
 * and FindFloor writes its output only when something was hit.
 */
#include "AI/Hero/WormGround.h"

#include "AI/Framework/Kit/GroundMasks.h"
#include "Game/Physics/Physics.h"

#include <box2d/box2d.h>

namespace
{
// Keeps the nearest hit of a standable fixture.
class NearestFloor : public b2RayCastCallback
{
public:
	float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
	                    float fraction) override
	{
		// With y growing downward, a negative normal.y is a face looking up; returning -1 skips
		// any other fixture without shortening the ray.
		if ((fixture->GetFilterData().categoryBits & GroundMask::Standable) == 0 || normal.y >= 0.f)
			return -1.f;
		m_hit = true;
		m_y = point.y;
		return fraction;
	}
	bool m_hit = false;
	float m_y = 0.f;
};
} // namespace

bool CWormGround::FindFloor(float x, float fromY, float toY, float& floorY)
{
	Physics* physics = Physics::msSingleton;
	b2World* world = physics ? physics->GetWorld() : nullptr;
	if (!world || toY <= fromY)
		return false;
	NearestFloor floor;
	world->RayCast(&floor, b2Vec2(x, fromY), b2Vec2(x, toY));
	if (floor.m_hit)
		floorY = floor.m_y;
	return floor.m_hit;
}
