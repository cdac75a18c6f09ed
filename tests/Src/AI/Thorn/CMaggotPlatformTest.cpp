// The maggot's segments on a test-built level: the bands of speed and of
// the normal and thorny runs by the chain's running time, a started chain
// crawling left with its head rising, a segment whose chain is broken
// staying out of play, and the maggot's death dropping them.
#include "ThornLevelFixture.h"

#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CMaggotPlatformStates.h"

#include <algorithm>
#include <string>

using thorn_test::Record;

namespace
{
// Builds small levels with a two-segment chain and steps them in 16 ms frames. The band test
// writes the running time into the state the segments share and calls the speed and run logic
// directly. The others request activation, run frames, then compare positions, bodies or states.
// Activation has to be asked for explicitly, since running frames alone leaves the segments
// inactive.
class MaggotPlatformTest : public thorn_test::ThornLevelTest
{
protected:
	// Two segments naming each other; the first (x 800) is the head.
	std::vector<CMaggotPlatform*> StartChain(int prevOfFirst = 11)
	{
		// Word 26 holds the previous segment's id and word 27 the next one's, so two segments form
		// a ring. Passing another id as prevOfFirst breaks only the first segment's backward link.
		StartLevel({Record(CMaggotPlatform::CLASS_ID, 10, 800, 400, {{26, prevOfFirst}, {27, 11}}),
		            Record(CMaggotPlatform::CLASS_ID, 11, 992, 400, {{26, 10}, {27, 10}})});
		std::vector<CMaggotPlatform*> chain = FindAll<CMaggotPlatform>();
		// Sorting by id makes chain[0] the segment at x 800, whatever order the search returns.
		std::sort(chain.begin(), chain.end(), [](auto* a, auto* b) { return a->GetId() < b->GetId(); });
		return chain;
	}
};

// The interval is in milliseconds, a negative speed means leftward, and the pattern holds one
// letter for each call to NextIsThorny.
struct BandCase
{
	const char* name;
	unsigned interval;
	float speed;
	const char* pattern;
};

class MaggotPlatformBandTest : public MaggotPlatformTest, public ::testing::WithParamInterface<BandCase>
{
};
} // namespace

TEST_P(MaggotPlatformBandTest, TheRunningTimeSetsTheSpeedAndTheRunsOfReturningSegments)
{
	const BandCase c = GetParam();
	CMaggotPlatform* s = StartChain().front();
	CMaggotPlatform::Shared().interval = c.interval;
	// With both counts at zero, the first call has to load them for the band just set, so no
	// earlier run leaks into the pattern.
	CMaggotPlatform::Shared().normalLeft = CMaggotPlatform::Shared().thornLeft = 0;
	EXPECT_FLOAT_EQ(s->Speed(), c.speed);
	std::string got;
	// Each call uses up part of a run, so the order matters. At 30000 the loading call gives one
	// n, then runs of three n and one t repeat: n, nnn, t, nnn, t.
	for (std::size_t i = 0; i < std::string(c.pattern).size(); ++i)
		got += s->NextIsThorny() ? 't' : 'n';
	EXPECT_EQ(got, c.pattern);
}

// 80/120/160 px/s from 15/30/45 s; runs N 4/3/2, T 0/1/2; the first
// returning segment loads the counts.
INSTANTIATE_TEST_SUITE_P(Bands, MaggotPlatformBandTest,
                         ::testing::Values(BandCase{"Start", 0, -80.f, "nnnnnnnn"},
                                           BandCase{"Low", 15000, -120.f, "nnnnnnnn"},
                                           BandCase{"Mid", 30000, -160.f, "nnnntnnnt"},
                                           BandCase{"High", 45000, -160.f, "nnnttnntt"},
                                           BandCase{"JustBeforeLow", 14999, -80.f, "nnnn"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaggotPlatformTest, AStartedChainCrawlsLeftWithItsHeadRisingThenTheMaggotsDeathDropsIt)
{
	auto chain = StartChain();
	ASSERT_EQ(chain.size(), 2u);
	Frames(3);
	EXPECT_FALSE(chain[0]->m_bActive) << "never started by the activation pass";
	for (CMaggotPlatform* s : chain)
		level->ActivateActor(s, true);
	// One frame lets the activation take effect before x0 is read, so the 30 frames after it
	// should cover 80 * 0.016 * 30 = 38.4 px.
	Frames(1);
	ASSERT_TRUE(chain[0]->m_bActive && chain[1]->m_bActive);
	EXPECT_TRUE(chain[0]->IsHead());
	EXPECT_EQ(chain[0]->Previous(), chain[1]);
	EXPECT_EQ(chain[0]->Back(), chain[1]);
	const float x0 = chain[0]->GetX();
	Frames(30);
	EXPECT_NEAR(chain[0]->GetX(), x0 - 80.f * 0.016f * 30.f, 1.f);
	EXPECT_LT(chain[0]->GetY(), 400.f) << "the head rises first";
	// One frame plus thirty gives 496 ms: the shared clock advances once per frame, not once per
	// active segment, and the three frames before activation add nothing.
	EXPECT_EQ(CMaggotPlatform::Shared().interval, 31u * 16u);

	// No maggot is in this level; zero health on each segment takes the place of its death.
	for (CMaggotPlatform* s : chain)
		s->SetHP(0);
	Frames(1);
	EXPECT_EQ(chain[1]->m_pCurrentState, CMaggotPlatformDead::GetSingletonPtr());
	const float y = chain[1]->GetY();
	Frames(60);
	EXPECT_GT(chain[1]->GetY(), y + 100.f) << "it falls";
}

TEST_F(MaggotPlatformTest, ASegmentOutOnTheRightStaysOnWithOneBodyAndCrawlsInTheChain)
{
	StartLevel({Record(CMaggotPlatform::CLASS_ID, 10, 2400, 400, {{26, 11}, {27, 11}}),
	            Record(CMaggotPlatform::CLASS_ID, 11, 2592, 400, {{26, 10}, {27, 10}})});
	auto chain = FindAll<CMaggotPlatform>();
	ASSERT_EQ(chain.size(), 2u);
	for (CMaggotPlatform* s : chain)
		level->ActivateActor(s, true);
	Frames(1);
	ASSERT_GT(chain[0]->GetX() - level->GetCameraCenter().X, 1000.f) << "out on the right";
	std::vector<const b2Body*> bodies;
	for (CMaggotPlatform* s : chain)
		bodies.push_back(s->GetBody());
	// This list is not sorted by id, but both segments crawl at the same speed and the gap is
	// signed, so the checks hold in either order.
	const float x0 = chain[0]->GetX(), gap = chain[1]->GetX() - chain[0]->GetX();
	for (int f = 0; f < 120; ++f)
	{
		Frames(1);
		for (std::size_t i = 0; i < chain.size(); ++i)
		{
			ASSERT_TRUE(chain[i]->m_bActive) << "frame " << f;
			// Without this check, a segment that never had a body would pass the comparison below
			// as null against null.
			ASSERT_NE(bodies[i], nullptr);
			ASSERT_EQ(chain[i]->GetBody(), bodies[i]) << "body rebuilt at frame " << f;
		}
	}
	EXPECT_NEAR(chain[0]->GetX(), x0 - 80.f * 0.016f * 120.f, 1.f) << "it crawls on";
	EXPECT_NEAR(chain[1]->GetX() - chain[0]->GetX(), gap, 0.5f) << "the chain keeps its gaps";
}

TEST_F(MaggotPlatformTest, ASegmentWhoseChainIsBrokenStaysOutOfPlay)
{
	// No record has id 99, so the first segment's previous link leads nowhere.
	auto chain = StartChain(99);
	level->ActivateActor(chain[0], true);
	Frames(2);
	EXPECT_TRUE(chain[0]->IsBlocked());
	EXPECT_FALSE(chain[0]->m_bActive);
	EXPECT_FLOAT_EQ(chain[0]->GetX(), 800.f);
}

TEST_F(MaggotPlatformTest, AHeroStandingStillOnTheHeadIsCarriedAlongItsCrawlAndItsRise)
{
	// The head's top (67 px above its place) level with the floor under him.
	StartLevel({Record(CMaggotPlatform::CLASS_ID, 10, 300, 567, {{26, 11}, {27, 11}}),
	            Record(CMaggotPlatform::CLASS_ID, 11, 492, 567, {{26, 10}, {27, 10}})});
	// The hero settles on the floor first, so that x0 and y0 measure only what the platform does
	// to him.
	Frames(10);
	const float x0 = Hero()->GetX(), y0 = Hero()->GetY();
	for (CMaggotPlatform* s : FindAll<CMaggotPlatform>())
		level->ActivateActor(s, true);
	Frames(60);
	const auto chain = FindAll<CMaggotPlatform>();
	const auto head = std::find_if(chain.begin(), chain.end(), [](auto* s) { return s->IsHead(); });
	ASSERT_NE(head, chain.end());
	// The crawl runs left, so start minus current is positive: about 80 * 0.016 * 60 = 76.8 px,
	// hence the bound of 60.
	const float crawled = (*head)->m_vStartPos.X - (*head)->GetX();
	EXPECT_GT(crawled, 60.f);
	EXPECT_NEAR(Hero()->GetX(), x0 - crawled, 8.f) << "carried left as it crawls";
	EXPECT_LT(Hero()->GetY(), y0 - 20.f) << "lifted as it rises";
	EXPECT_NEAR(Hero()->GetY(), (*head)->GetY() - 67.f, 6.f) << "standing on its top";
}
