// The lava fires on a test-built level on the 16 ms clock: a spout's
// smoulder length and harmless smoulder, the line fire's and the rolling
// fire's spawn rhythm along their ground line, the harmless waking of a
// rolling fire, and the settings that would divide by zero.
#include "LavaLevelFixture.h"

#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CFireActorStates.h"

using lava_test::Record;

namespace
{
// A fire record of the kind; line and rolling fires with range, spacing, speed.
ActorRecord Fire(int id, int x, int kind, int range = 0, int spacing = 0, int speed = 0)
{
	return Record(49, id, x, 500,
	              {{CFireActor::WORD_FIRE_TYPE, kind},
	               {CFireActor::WORD_FIRELINE_RANGE, range},
	               {CFireActor::WORD_FIRELINE_OFFSET, spacing},
	               {CFireActor::WORD_FIREROLL_SPEED, speed}});
}

class FireTest : public lava_test::LavaLevelTest
{
protected:
	CFireActor* Start(const ActorRecord& fire, const char* lua = nullptr)
	{
		StartLevel({fire}, lua, {{{0, 500}, {1900, 500}}});
		CFireActor* found = Find<CFireActor>();
		EXPECT_NE(found, nullptr);
		return found;
	}
	// The frames between the spawner's flames, over n frames.
	std::vector<int> SpawnGaps(CFireActor* spawner, int n)
	{
		std::vector<int> gaps;
		int since = -1;
		float last = spawner->GetTimer();
		for (int i = 0; i < n; ++i)
		{
			Frame(16);
			const float now = spawner->GetTimer();
			if (now < last)
			{
				if (since >= 0)
					gaps.push_back(since + 1);
				since = 0;
			}
			else if (since >= 0)
				++since;
			last = now;
		}
		return gaps;
	}
};

TEST_F(FireTest, ASpoutSmouldersSixtyThreeFramesAndItsSmoulderNeverBurns)
{
	// Standing in the spout: only its bursts burn.
	CFireActor* spout = Start(Fire(2, 300, CFireActor::SPOUT));
	int frames = 0;
	while (spout->m_pCurrentState != CFireStateSleep::GetSingletonPtr() && frames++ < 100)
		Frame(16);
	ASSERT_EQ(spout->m_pCurrentState, CFireStateSleep::GetSingletonPtr());
	const int taken = Taken();
	EXPECT_GT(taken, 0) << "the burst burns";
	int sleep = 0;
	while (spout->m_pCurrentState == CFireStateSleep::GetSingletonPtr() && sleep < 200)
	{
		Frame(16);
		++sleep;
	}
	EXPECT_EQ(sleep, 63);
	EXPECT_EQ(Taken(), taken) << "smouldering harms nobody";
}

struct RhythmCase
{
	const char* name;
	int kind;
	int x;
	int gap;
};

class FireRhythmTest : public FireTest, public ::testing::WithParamInterface<RhythmCase>
{
};

TEST_P(FireRhythmTest, FramesBetweenFlames)
{
	const RhythmCase c = GetParam();
	CFireActor* spawner = Start(Fire(2, c.x, c.kind, 1000, 60, 800));
	ASSERT_TRUE(spawner->IsSpawner());
	Frames(30);
	const std::vector<int> gaps = SpawnGaps(spawner, 120);
	ASSERT_GE(gaps.size(), 3u);
	for (int gap : gaps)
		EXPECT_EQ(gap, c.gap);
}

INSTANTIATE_TEST_SUITE_P(Spawners, FireRhythmTest,
                         ::testing::Values(RhythmCase{"LineFireEvery29th", CFireActor::LINE, 700, 29},
                                           RhythmCase{"RollingAt800Every5th", CFireActor::ROLL, 320, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireTest, ARollingFireWakesOnlyNearAHeroAndItsWakingNeverBurns)
{
	m_fireTicks = 8;
	CFireActor* far = nullptr;
	{
		// The near one rolls from 40 px behind the hero through him.
		StartLevel(
		    {Fire(2, 260, CFireActor::ROLL, 1000, 60, 800), Fire(3, 600, CFireActor::ROLL, 1000, 60, 800)},
		    nullptr, {{{0, 500}, {1900, 500}}});
	}
	CFireActor* near = nullptr;
	for (CFireActor* f : FindAll<CFireActor>())
		(f->GetX() < 400.f ? near : far) = f;
	ASSERT_NE(near, nullptr);
	ASSERT_NE(far, nullptr);
	Frames(2);
	EXPECT_TRUE(near->IsActive());
	EXPECT_FALSE(far->IsActive()) << "300 px from the hero, beyond 50";
	while (near->m_pCurrentState == CFireStateInit::GetSingletonPtr())
	{
		EXPECT_EQ(Taken(), 0);
		Frame(16);
	}
	for (int i = 0; i < 20 && Taken() == 0; ++i)
		Frame(16);
	EXPECT_GT(Taken(), 0) << "its flames burn";
}

TEST_F(FireTest, SettingsThatWouldDivideByZeroSpawnNothingOrPauseNot)
{
	CFireActor* still = Start(Fire(2, 320, CFireActor::ROLL, 1000, 60, 0));
	EXPECT_EQ(still->SpawnInterval(), -1);
	Frames(60);
	for (const auto& flame : still->GetFlames())
		EXPECT_FALSE(flame->IsActive());

	CFireActor* random =
	    Start(Fire(2, 900, CFireActor::RANDOM), "local t = fire_params() function fire_params() "
	                                            "t.RANDOM_FIRE_INTERVAL_TIME_RANGE = 0 return t end");
	random->RefreshLua();
	int frames = 0;
	while (random->m_pCurrentState != CFireStateSleep::GetSingletonPtr() && frames++ < 100)
		Frame(16);
	ASSERT_EQ(random->m_pCurrentState, CFireStateSleep::GetSingletonPtr());
	EXPECT_EQ(random->GetDelay(), 0);
	Frame(16);
	EXPECT_EQ(random->m_pCurrentState, CFireStateInit::GetSingletonPtr()) << "bursts again at once";
}
} // namespace
