// What stops the hero at the upright side of a block, running into it at his
// run speed or falling into it at full fall speed, over whole frames of the
// running level: a solid block whose mask pushes him back and a side wall
// stop him; plain ground is only a floor and a wall line only a line, so he
// goes through both.
#include "HeroLevelFixture.h"

#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Game/Physics/ShapeProperties.h"

#include <box2d/box2d.h>

namespace
{
using herotest::kFloorY;

// The block stands on the floor; the hero comes from its left.
constexpr float kSide = 700.f, kTop = 300.f, kWidth = 200.f;
constexpr float kStartX = 600.f;
constexpr int kFrames = 60;

class CWormWallTest : public herotest::HeroLevelTest
{
protected:
	// A block of the kind on the ground body, as a level's ground polygon.
	b2Fixture* Block(unsigned kind, int mask)
	{
		m_record = ShapeProperties{nullptr, static_cast<std::uint16_t>(mask), 0, 0};
		b2PolygonDef def;
		def.vertexCount = 4;
		def.vertices[0].Set(kSide, kTop);
		def.vertices[1].Set(kSide + kWidth, kTop);
		def.vertices[2].Set(kSide + kWidth, kFloorY);
		def.vertices[3].Set(kSide, kFloorY);
		def.isSensor = true;
		def.filter.categoryBits = static_cast<uint16>(kind);
		def.userData = &m_record;
		return box2d_adapter::CreateShape(Physics::GetSingletonPtr()->GetGroundBody(), def);
	}
	// Runs right from the floor left of the block; where he ends.
	float RunRight()
	{
		Place(kStartX, kFloorY, {0.f, 0.f});
		return HoldRight();
	}
	// Falls to the right at full fall speed into the block's side; where he ends.
	float FallRight()
	{
		Place(kStartX, kTop - 150.f, {450.f, 1400.f});
		hero->LeaveGround();
		return HoldRight();
	}
	void Place(float x, float y, zov::core::vector2df v)
	{
		Frame();
		hero->SetPosition(x, y);
		hero->SetV(v);
	}
	float HoldRight()
	{
		Press(PAD_KEY_RIGHT);
		Frames(kFrames);
		Lift(PAD_KEY_RIGHT);
		return hero->GetX();
	}

	ShapeProperties m_record;
};

// Stopped, his body's circle touches the side; let through, he is past the block.
void ExpectStopped(bool stops, float x)
{
	if (stops)
		EXPECT_NEAR(x, kSide - CWorm::kBodyRadius, 0.5f);
	else
		EXPECT_GT(x, kSide + kWidth);
}
} // namespace

TEST_F(CWormWallTest, OnlySolidBlocksAndSideWallsStopHimAtTheirSide)
{
	StartLevel();
	ASSERT_FALSE(HasFatalFailure());
	const struct
	{
		const char* what;
		unsigned kind;
		int mask;
		bool stops;
	} cases[] = {
	    {"a solid block pushing every way", GroundKind::Solid, 0xFF, true},
	    {"a solid block pushing only to the left", GroundKind::Solid, PushDir::Left, true},
	    {"a side wall", GroundKind::InvisibleWall, 0, true},
	    {"plain ground: its upright side has no upward normal, so it is no floor", GroundKind::Ground, 0,
	     false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		b2Fixture* block = Block(c.kind, c.mask);
		ASSERT_TRUE(block);
		ExpectStopped(c.stops, RunRight());
		ExpectStopped(c.stops, FallRight());
		box2d_adapter::DestroyShape(Physics::GetSingletonPtr()->GetGroundBody(), block);
	}
}

TEST_F(CWormWallTest, AnUprightWallLineDoesNotStopHim)
{
	// The line ground measures heights only: an upright line has none.
	plan.lines = {{LineType::Wall,
	               {{static_cast<std::uint16_t>(kSide), static_cast<std::uint16_t>(kTop)},
	                {static_cast<std::uint16_t>(kSide), static_cast<std::uint16_t>(kFloorY)}}}};
	StartLevel();
	ASSERT_FALSE(HasFatalFailure());
	ExpectStopped(false, RunRight());
	ExpectStopped(false, FallRight());
}
