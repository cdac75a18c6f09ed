// The circling platform on a test-built level: dormant until woken, held to
// its circle, turning either way, resting when it sits on its centre, and
// its body's two shapes.
#include "ThornLevelFixture.h"

#include "AI/Thorn/CQueenPlatform.h"

#include <cmath>

using thorn_test::Record;

namespace
{
class QueenPlatformTest : public thorn_test::ThornLevelTest
{
protected:
	// A platform at (x, y) circling (cx, cy).
	static ActorRecord Platform(int id, int x, int y, int cx, int cy, int speed, int pull, int clockwise)
	{
		return Record(CQueenPlatform::CLASS_ID, id, x, y,
		              {{CQueenPlatform::WORD_CENTER_X, cx},
		               {CQueenPlatform::WORD_CENTER_Y, cy},
		               {CQueenPlatform::WORD_SPEED, speed},
		               {CQueenPlatform::WORD_PULL, pull},
		               {CQueenPlatform::WORD_CLOCKWISE, clockwise}});
	}
	static float Distance(CQueenPlatform* p) { return (p->GetWorldPos() - p->GetCentre()).getLength(); }
};
} // namespace

TEST_F(QueenPlatformTest, ItRestsUnseenUntilWokenThenKeepsToItsCircle)
{
	StartLevel({Platform(5, 500, 300, 500, 500, 200, 200, 0)});
	CQueenPlatform* p = Find<CQueenPlatform>();
	ASSERT_NE(p, nullptr);
	EXPECT_FLOAT_EQ(p->GetRadius(), 200.f);
	Frames(20);
	EXPECT_FALSE(p->m_bActive) << "dormant until the maggot dies";
	EXPECT_FLOAT_EQ(p->GetX(), 500.f);
	p->Wake();
	Frames(1);
	ASSERT_TRUE(p->m_bActive);
	float travelled = 0.f;
	zov::core::vector2df last = p->GetWorldPos();
	for (int i = 0; i < 400; ++i)
	{
		Frames(1);
		const float d = Distance(p);
		ASSERT_GE(d, 199.f) << "frame " << i;
		ASSERT_LE(d, 200.01f) << "frame " << i;
		travelled += (p->GetWorldPos() - last).getLength();
		last = p->GetWorldPos();
	}
	// 6.4 s at 200 px/s, along the circle.
	EXPECT_NEAR(travelled, 1280.f, 40.f);
}

TEST_F(QueenPlatformTest, ClockwiseAndCounterClockwiseLeaveTheSameStartOppositeWays)
{
	StartLevel({Platform(5, 500, 300, 500, 500, 200, 200, 0), Platform(6, 500, 300, 500, 500, 200, 200, 1)});
	const auto all = FindAll<CQueenPlatform>();
	ASSERT_EQ(all.size(), 2u);
	struct Case
	{
		bool clockwise;
		// Screen y grows downwards: from the top of its circle clockwise runs right.
		float sign;
	};
	for (CQueenPlatform* p : all)
		p->Wake();
	Frames(10);
	for (const Case c : {Case{false, -1.f}, Case{true, 1.f}})
		for (CQueenPlatform* p : all)
			if (p->IsClockwise() == c.clockwise)
			{
				EXPECT_GT((p->GetX() - 500.f) * c.sign, 10.f)
				    << (c.clockwise ? "clockwise" : "counter-clockwise");
				EXPECT_LT(p->GetY(), 310.f);
			}
}

TEST_F(QueenPlatformTest, APlatformOnItsCentreRestsInsteadOfDividingByZero)
{
	StartLevel({Platform(5, 500, 400, 500, 400, 200, 200, 0)});
	CQueenPlatform* p = Find<CQueenPlatform>();
	ASSERT_NE(p, nullptr);
	p->Wake();
	Frames(30);
	EXPECT_TRUE(p->m_bActive);
	EXPECT_FLOAT_EQ(p->GetX(), 500.f);
	EXPECT_FLOAT_EQ(p->GetY(), 400.f);
	EXPECT_TRUE(std::isfinite(p->GetV().X) && std::isfinite(p->GetV().Y));
}

TEST(QueenPlatformBody, TheArenaSlabAndTheDiscFromTheSameBox)
{
	const zov::core::rect<int> box(-88, -24, 88, 24);
	struct Case
	{
		bool disc;
		float corners[4][2];
	};
	// w 176, h 48: slab y1 = -24 + 6 + 2 = -16, y2 = 30 - (30 + 16) / 4 = 19, 17 px wider each side.
	const Case cases[] = {
	    {false, {{-105, -16}, {105, -16}, {105, 19}, {-105, 19}}},
	    {true, {{-88, 0}, {88, 0}, {30, 24}, {-30, 24}}},
	};
	for (const Case& c : cases)
	{
		const auto corners = CQueenPlatform::BodyCorners(box, c.disc);
		for (int i = 0; i < 4; ++i)
		{
			EXPECT_FLOAT_EQ(corners[i].x, c.corners[i][0]) << (c.disc ? "disc " : "slab ") << i;
			EXPECT_FLOAT_EQ(corners[i].y, c.corners[i][1]) << (c.disc ? "disc " : "slab ") << i;
		}
	}
}
