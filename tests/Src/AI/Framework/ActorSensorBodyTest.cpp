// The actor toolkit's sensor body: one sensor polygon of a ground kind on the
// actor's own body at its place, the actor the owner of its shape values.
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "ActorTestEnv.h"
#include "Game/Physics/Box2DAdapter.h"
#include "PhysicsMapFixture.h"

#include <algorithm>
#include <vector>

namespace
{
class SensorBodyActor : public CActor
{
public:
	SensorBodyActor()
	{
		m_colBox = zov::core::rect<int>(-30, -60, 30, 0);
		SetPosition(200.f, 300.f);
	}
	~SensorBodyActor() override
	{
		if (m_pBody)
			m_pBody->GetWorld()->DestroyBody(m_pBody);
		m_pBody = nullptr;
		m_pShape = nullptr;
	}
};

std::vector<b2Vec2> SensorBodyBoxCorners(int l, int t, int r, int b)
{
	return {{float(l), float(t)}, {float(r), float(t)}, {float(r), float(b)}, {float(l), float(b)}};
}

// The shape's corners' smallest and largest x and y, relative to the body.
zov::core::rect<float> SensorBodyBounds(const b2Fixture* shape)
{
	b2Vec2 v[b2_maxPolygonVertices];
	const int n = box2d_adapter::GetVertices(shape, v);
	zov::core::rect<float> r(1e9f, 1e9f, -1e9f, -1e9f);
	for (int i = 0; i < n; ++i)
	{
		r.UpperLeftCorner.X = std::min(r.UpperLeftCorner.X, v[i].x);
		r.UpperLeftCorner.Y = std::min(r.UpperLeftCorner.Y, v[i].y);
		r.LowerRightCorner.X = std::max(r.LowerRightCorner.X, v[i].x);
		r.LowerRightCorner.Y = std::max(r.LowerRightCorner.Y, v[i].y);
	}
	return r;
}
} // namespace

TEST(ActorSensorBody, TheBodyStandsAtTheActorWithItsPolygonOfTheKindAndTheActorAsOwner)
{
	qm_test::ActorTestEnv t;
	ASSERT_EQ(t.physics.Load(PhysicsMap()), 1);
	b2World* world = t.physics.physics()->GetWorld();
	const struct
	{
		const char* name;
		bool fromColBox;
		unsigned short kind;
		zov::core::rect<float> bounds;
		int dirMask, damage;
	} cases[] = {
	    // The plain builder leaves the push directions as the actor set them (none).
	    {"given points", false, GroundKind::MovingActorGround, {-50, -10, 50, 10}, 0, 0},
	    {"the collision box", true, GroundKind::Hurt, {-30, -60, 30, 0}, 17, 10},
	};
	for (const auto& c : cases)
	{
		SensorBodyActor a;
		if (c.fromColBox)
			ActorSensorBody::BuildFromColBox(a, world, c.kind, c.dirMask, c.damage, SensorBodyBoxCorners);
		else
			ActorSensorBody::Build(a, world, {{-50, -10}, {50, -10}, {50, 10}, {-50, 10}}, c.kind);
		ASSERT_NE(a.m_pBody, nullptr) << c.name;
		ASSERT_NE(a.m_pShape, nullptr) << c.name;
		EXPECT_EQ(a.m_pBody->GetPosition().x, 200.f) << c.name;
		EXPECT_EQ(a.m_pBody->GetPosition().y, 300.f) << c.name;
		EXPECT_EQ(box2d_adapter::GetBodyOwner(a.m_pBody), &a) << c.name;
		EXPECT_TRUE(a.m_pShape->IsSensor()) << c.name;
		EXPECT_EQ(a.m_pShape->GetFilterData().categoryBits, c.kind) << c.name;
		EXPECT_EQ(box2d_adapter::GetUserData(a.m_pShape), &a.m_ShapeProperties) << c.name;
		EXPECT_EQ(a.m_ShapeProperties.owner, &a) << c.name;
		EXPECT_EQ(a.m_ShapeProperties.dirMask, c.dirMask) << c.name;
		EXPECT_EQ(a.m_ShapeProperties.damage, c.damage) << c.name;
		EXPECT_EQ(SensorBodyBounds(a.m_pShape), c.bounds) << c.name;
	}
}

TEST(ActorSensorBody, WithoutAWorldTheColBoxBuilderLeavesTheActorAlone)
{
	qm_test::ActorTestEnv t;
	SensorBodyActor a;
	const ShapeProperties before = a.m_ShapeProperties;
	ActorSensorBody::BuildFromColBox(a, nullptr, GroundKind::Transfer, 17, 10, SensorBodyBoxCorners);
	EXPECT_EQ(a.m_pBody, nullptr);
	EXPECT_EQ(a.m_pShape, nullptr);
	EXPECT_EQ(a.m_ShapeProperties.dirMask, before.dirMask);
	EXPECT_EQ(a.m_ShapeProperties.damage, before.damage);
}
