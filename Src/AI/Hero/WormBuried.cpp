#include "AI/Hero/WormBuried.h"

#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/ShapeProperties.h"

#include <box2d/box2d.h>

namespace
{
// Points of his body above his feet: low, the circle's centre, the head.
constexpr float kBodyPoints[] = {8.f, 28.f, 48.f};
// Ground that holds him: plain ground on no layer of its own, and solid blocks.
constexpr unsigned short kHolding = GroundKind::Ground | GroundKind::Solid;

bool Holds(const b2Fixture* fixture)
{
	if ((fixture->GetFilterData().categoryBits & kHolding) == 0)
		return false;
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(fixture));
	if (props && props->owner)
		return false;
	// Ground of a walking layer holds only a hero on that layer: leave it out.
	const bool plain = (fixture->GetFilterData().categoryBits & GroundKind::Ground) != 0;
	return !plain || !props || props->damage == 0;
}

class Around : public b2QueryCallback
{
public:
	Around(float x, float feetY) : m_x(x), m_feetY(feetY) {}
	bool ReportFixture(b2Fixture* fixture) override
	{
		if (!Holds(fixture))
			return true;
		for (float up : kBodyPoints)
			if (!fixture->TestPoint(b2Vec2(m_x, m_feetY - up)))
				return true;
		m_inside = true;
		return false;
	}
	bool m_inside = false;

private:
	float m_x, m_feetY;
};
} // namespace

bool WormBuried::IsInside(const b2World* world, float x, float feetY)
{
	if (!world)
		return false;
	Around around(x, feetY);
	b2AABB box;
	box.lowerBound.Set(x - 1.f, feetY - kBodyPoints[2] - 1.f);
	box.upperBound.Set(x + 1.f, feetY - kBodyPoints[0] + 1.f);
	world->QueryAABB(&around, box);
	return around.m_inside;
}

bool WormBuried::Update(const b2World* world, float x, float feetY, float ms)
{
	m_insideMs = IsInside(world, x, feetY) ? m_insideMs + ms : 0.f;
	return m_insideMs >= kBuriedMs;
}
