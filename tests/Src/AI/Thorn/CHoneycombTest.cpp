// The honeycomb on a test-built level: a swarm out once its clock passes the
// interval with a hero in range (none out of range), and a comb emptied of
// health that drops, bursts where it lands and stays away until it is reset.
#include "ThornLevelFixture.h"

#include "AI/Thorn/CHoneycomb.h"
#include "AI/Thorn/CHoneycombStates.h"
#include "AI/Thorn/CSwarm.h"

#include <algorithm>

using thorn_test::Record;

namespace
{
class HoneycombTest : public thorn_test::ThornLevelTest
{
protected:
	CHoneycomb* Start(int x, int y)
	{
		StartLevel({Record(CHoneycomb::CLASS_ID, 9, x, y)});
		CHoneycomb* comb = Find<CHoneycomb>();
		EXPECT_NE(comb, nullptr);
		return comb;
	}
	static int Out(const CHoneycomb* comb)
	{
		const auto& s = comb->Swarms();
		return int(std::count_if(s.begin(), s.end(), [](CSwarm* w) { return !w->IsDead(); }));
	}
};
} // namespace

TEST_F(HoneycombTest, ASwarmComesOutOnceTheClockPassesTheIntervalWithAHeroInRange)
{
	struct Case
	{
		int x;
		bool inRange;
	};
	for (const Case c : {Case{600, true}, Case{880, false}})
	{
		SCOPED_TRACE(c.x);
		CHoneycomb* comb = Start(c.x, 500);
		ASSERT_EQ(comb->Swarms().size(), 3u);
		int updates = 0;
		while (!comb->m_bActive && updates < 10)
		{
			Frames(1);
			++updates;
		}
		ASSERT_TRUE(comb->m_bActive);
		// Active since the last frame: one update counted 16 ms.
		const unsigned start = comb->GetHatchClock();
		ASSERT_EQ(start, 16u);
		// 2500 ms: the clock passes it on its 157th update (2512 ms).
		Frames(155);
		EXPECT_EQ(Out(comb), 0);
		Frames(1);
		EXPECT_EQ(Out(comb), c.inRange ? 1 : 0);
		if (c.inRange)
		{
			EXPECT_EQ(comb->GetHatchClock(), 0u);
			for (CSwarm* s : comb->Swarms())
				if (!s->IsDead())
					EXPECT_EQ(s->m_vStartPos, comb->m_vStartPos) << "out at the comb's place";
		}
		TearDown();
		SetUp();
	}
}

TEST_F(HoneycombTest, EmptiedItDropsBurstsWhereItLandsAndStaysAwayUntilReset)
{
	CHoneycomb* comb = Start(600, 400);
	Frames(3);
	ASSERT_TRUE(comb->m_bActive);
	comb->AddAttacker(Hero(), 10, 0);
	Frames(1);
	EXPECT_EQ(comb->m_pCurrentState, CHoneycombHurt::GetSingletonPtr());
	EXPECT_EQ(comb->GetHP(), 30);
	Frames(40);
	comb->AddAttacker(Hero(), 30, 0);
	Frames(1);
	ASSERT_EQ(comb->m_pCurrentState, CHoneycombDead::GetSingletonPtr());
	EXPECT_GT(comb->GetV().Y, 0.f) << "dropping";
	int frames = 0;
	while (comb->m_bActive && ++frames < 200)
		Frames(1);
	EXPECT_FALSE(comb->m_bActive) << "burst on the floor";
	EXPECT_LT(frames, 60) << "it landed, it did not fall out of the view";
	EXPECT_FLOAT_EQ(comb->GetY(), 400.f) << "gone from its place";
	Frames(100);
	EXPECT_FALSE(comb->m_bActive) << "away for the rest of the level";
	comb->Reset();
	Frames(3);
	EXPECT_TRUE(comb->m_bActive);
	EXPECT_EQ(comb->GetHP(), 40);
}
