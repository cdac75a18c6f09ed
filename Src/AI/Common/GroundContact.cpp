#include "AI/Common/GroundContact.h"

#include "AI/Framework/Actor.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Game/Physics/ShapeProperties.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

namespace
{
b2World* World()
{
	Physics* physics = Physics::msSingleton;
	return physics ? physics->GetWorld() : nullptr;
}

// The first shape the ray meets whose kind is in the mask and whose face is
// turned toward the ray (its normal accepted by the test).
template <typename FaceTest>
class FirstFace : public b2RayCastCallback
{
public:
	FirstFace(unsigned short kinds, FaceTest test) : m_kinds(kinds), m_test(test) {}
	float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
	                    float fraction) override
	{
		if ((fixture->GetFilterData().categoryBits & m_kinds) == 0 || !m_test(normal))
			return -1.f;
		m_hit = fixture;
		m_point = point;
		return fraction;
	}
	b2Fixture* m_hit = nullptr;
	b2Vec2 m_point{0.f, 0.f};

private:
	unsigned short m_kinds;
	FaceTest m_test;
};

template <typename FaceTest>
FirstFace<FaceTest> Cast(unsigned short kinds, FaceTest test, b2Vec2 from, b2Vec2 to)
{
	FirstFace<FaceTest> probe(kinds, test);
	if (b2World* world = World(); world && (to - from).LengthSquared() > 0.f)
		world->RayCast(&probe, from, to);
	return probe;
}
} // namespace

float GroundContact::TransferSpeed(const b2Fixture* shape)
{
	if (!shape || (shape->GetFilterData().categoryBits & GroundKind::Transfer) == 0)
		return 0.f;
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(shape));
	if (!props || (props->owner && CActor::OwnerOf(props)->GetType() == RQ_MESSAGE_TAG_FAN))
		return 0.f;
	// The record keeps the signed speed in its unsigned second value.
	return static_cast<float>(static_cast<std::int16_t>(props->damage));
}

float GroundContact::CarrySpeed(float x, float feetY)
{
	b2World* world = World();
	if (!world)
		return 0.f;
	// The walkway the point just below the feet lies in.
	class Under : public b2QueryCallback
	{
	public:
		explicit Under(b2Vec2 p) : m_p(p) {}
		bool ReportFixture(b2Fixture* fixture) override
		{
			if (TransferSpeed(fixture) != 0.f && fixture->TestPoint(m_p))
			{
				m_speed = TransferSpeed(fixture);
				return false;
			}
			return true;
		}
		b2Vec2 m_p;
		float m_speed = 0.f;
	} under(b2Vec2(x, feetY + 1.f));
	b2AABB box;
	box.lowerBound = under.m_p - b2Vec2(0.5f, 0.5f);
	box.upperBound = under.m_p + b2Vec2(0.5f, 0.5f);
	world->QueryAABB(&under, box);
	return under.m_speed;
}

bool GroundContact::StopAtWall(float fromX, float& toX, float y, float halfWidth)
{
	const float way = toX - fromX;
	if (way == 0.f)
		return false;
	const float side = way > 0.f ? halfWidth : -halfWidth;
	// A face turned against the move and steeper than a floor.
	const auto probe = Cast(
	    GroundMask::Stopping, [way](const b2Vec2& n) { return n.y >= -0.5f && n.x * way < 0.f; },
	    b2Vec2(fromX, y), b2Vec2(toX + side, y));
	if (!probe.m_hit)
		return false;
	toX = probe.m_point.x - side;
	return true;
}
