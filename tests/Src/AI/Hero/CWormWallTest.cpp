// What stops the hero at the upright side of a block, running into it at his
// run speed, falling into it at full fall speed or shoved into it, over whole
// frames of the running level: plain ground, a solid block whose mask pushes
// him back and a side wall stop him; a wall line is only a line, so he goes
// through it; a face he presses against in the air gives him no footing.
#include "HeroLevelFixture.h"

#include "Game/LevelData/GroundKind.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"
#include "Game/Physics/ShapeProperties.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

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
	b2Fixture* Block(unsigned kind, int mask, float top = kTop, float bottom = kFloorY)
	{
		m_record = ShapeProperties{nullptr, static_cast<std::uint16_t>(mask), 0, 0};
		b2PolygonDef def;
		def.vertexCount = 4;
		def.vertices[0].Set(kSide, top);
		def.vertices[1].Set(kSide + kWidth, top);
		def.vertices[2].Set(kSide + kWidth, bottom);
		def.vertices[3].Set(kSide, bottom);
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

TEST_F(CWormWallTest, GroundSolidBlocksAndSideWallsStopHimAtTheirSide)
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
	    {"plain ground", GroundKind::Ground, 0, true},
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

TEST_F(CWormWallTest, AStepOfPlainGroundHoldsHimOnHisFloorWhateverMovesHimIntoIt)
{
	// A step 64 px high: his body's centre is below its top, so only its
	// upright face can stop him.
	StartLevel();
	ASSERT_FALSE(HasFatalFailure());
	ASSERT_TRUE(Block(GroundKind::Ground, 0, kFloorY - 64.f));
	const float stop = kSide - CWorm::kBodyRadius;
	{
		SCOPED_TRACE("walking into it");
		EXPECT_NEAR(RunRight(), stop, 0.5f);
		EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
	}
	{
		SCOPED_TRACE("shoved 12 px a frame, as a boss's body or a vehicle moves him");
		Place(kStartX, kFloorY, {0.f, 0.f});
		for (int i = 0; i < kFrames; ++i)
		{
			hero->SetPosition(hero->GetX() + 12.f, hero->GetY());
			Frame();
		}
		EXPECT_NEAR(hero->GetX(), stop, 12.5f);
		EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
		Frame();
		EXPECT_NEAR(hero->GetX(), stop, 0.5f);
	}
	{
		SCOPED_TRACE("jumping into it from beside it lands him on it");
		Place(kStartX, kFloorY, {0.f, 0.f});
		Press(PAD_KEY_JUMP);
		Frames(10);
		Lift(PAD_KEY_JUMP);
		Press(PAD_KEY_RIGHT);
		// Before he runs off its far end.
		Frames(kFrames / 2);
		Lift(PAD_KEY_RIGHT);
		EXPECT_GT(hero->GetX(), kSide);
		EXPECT_FLOAT_EQ(hero->GetY(), kFloorY - 64.f);
	}
}

TEST_F(CWormWallTest, JumpTapsAgainstATallFaceNeverClimbIt)
{
	StartLevel();
	ASSERT_FALSE(HasFatalFailure());
	// The highest his feet go in one jump held to its top, on open floor.
	Place(kStartX - 300.f, kFloorY, {0.f, 0.f});
	Press(PAD_KEY_JUMP);
	float oneJump = kFloorY;
	for (int i = 0; i < 90; ++i)
	{
		Frame();
		oneJump = std::min(oneJump, hero->GetY());
	}
	Lift(PAD_KEY_JUMP);
	Frames(30);
	ASSERT_LT(oneJump, kFloorY - 100.f);
	// A face twice as high as that, of plain ground, and of ground with a
	// solid block over it as the sea's rocks are; Right held into it, jump
	// tapped on beats a careless player keeps (frames down, then up).
	const float top = kFloorY - 2.f * (kFloorY - oneJump);
	const struct
	{
		int down, up;
	} beats[] = {{4, 6}, {6, 8}, {12, 4}, {14, 10}, {8, 40}};
	for (bool solid : {false, true})
		for (const auto& beat : beats)
		{
			SCOPED_TRACE(std::string(solid ? "ground and solid" : "plain ground") + ", jump " +
			             std::to_string(beat.down) + " down, " + std::to_string(beat.up) + " up");
			b2Fixture* face = Block(GroundKind::Ground, 0, top);
			b2Fixture* block = solid ? Block(GroundKind::Solid, 0xFF, top) : nullptr;
			Place(kStartX, kFloorY, {0.f, 0.f});
			Press(PAD_KEY_RIGHT);
			float highest = kFloorY;
			for (int i = 0; i < 300; ++i)
			{
				if (i % (beat.down + beat.up) == 0)
					Press(PAD_KEY_JUMP);
				else if (i % (beat.down + beat.up) == beat.down)
					Lift(PAD_KEY_JUMP);
				Frame();
				highest = std::min(highest, hero->GetY());
			}
			Lift(PAD_KEY_JUMP);
			Lift(PAD_KEY_RIGHT);
			EXPECT_GE(highest, oneJump - 2.f) << "no higher than one jump";
			EXPECT_LT(hero->GetX(), kSide) << "still before the face";
			Frames(60);
			for (b2Fixture* f : {block, face})
				if (f)
					box2d_adapter::DestroyShape(Physics::GetSingletonPtr()->GetGroundBody(), f);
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

TEST_F(CWormWallTest, HeldInsideGroundHeDiesAsADeathTheLevelShows)
{
	StartLevel();
	ASSERT_FALSE(HasFatalFailure());
	// A ledge 100 px thick, its bottom 60 px over the floor.
	const float bottom = kFloorY - 60.f, top = bottom - 100.f;
	ASSERT_TRUE(Block(GroundKind::Ground, 0, top, bottom));
	const float x = kSide + kWidth / 2.f;
	{
		SCOPED_TRACE("rising up through it from below, as a jump takes him");
		Place(x, bottom + 50.f, {0.f, 0.f});
		for (float y = bottom + 50.f; y > top - 10.f; y -= 15.f)
		{
			hero->SetPosition(x, y);
			hero->SetV({0.f, -900.f});
			Frame();
			ASSERT_FALSE(hero->IsDieAnimNeeded()) << "at y " << y;
		}
	}
	{
		SCOPED_TRACE("pinned inside it");
		const float y = bottom - 20.f;
		int frames = 0;
		for (; frames < 60 && !hero->IsDieAnimNeeded(); ++frames)
		{
			hero->SetPosition(x, y);
			Frame();
		}
		EXPECT_TRUE(hero->IsDieAnimNeeded()) << "a life lost in the ground shows his death";
		EXPECT_NEAR(frames * 16.f, WormBuried::kBuriedMs, 40.f);
	}
}
