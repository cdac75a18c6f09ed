// The laboratory's launcher and its stair switch on a test-built level:
// bursts from eight or two spots, never the same spot twice running, the
// first ball of a burst at once and the rest a send interval apart, the
// launcher's end after fifteen seconds; the single spot's ball that only a
// whip on the switch drops, once the switch has re-armed, which hurts the
// cock and bursts on landing; the switch that starts a stair on any weapon,
// and one linked to neither that drives nothing.
#include "ActorWorldFixture.h"
#include "LabLevelFixture.h"

#include "AI/Common/CTransferBelt.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Lab/CEggCock.h"
#include "AI/Lab/CLauncher.h"
#include "AI/Lab/CLauncherStates.h"
#include "AI/Lab/CStairSwitch.h"
#include "Game/LevelData/TriggerRecord.h"
#include "generated/Lv05TrackAnim.h"

#include <set>

using lab_test::Record;

namespace
{
class LauncherTest : public lab_test::LabLevelTest
{
protected:
	// A launcher at (x, 300) bound to `spots` position triggers along the
	// sky in view, 60 px apart from x 400 on, the other records given; woken
	// as its boss trigger would.
	void Start(int spots, std::vector<ActorRecord> others = {}, int x = 900)
	{
		levelTriggers.clear();
		std::vector<std::pair<int, int>> words = {{ActorRecord::BandedTriggers, spots}};
		for (int i = 0; i < spots; ++i)
		{
			TriggerRecord t;
			t.type = TriggerRecord::Position;
			t.id = 20 + i;
			t.left = 400 + 60 * i;
			t.right = t.left + 40;
			t.top = 100;
			t.bottom = 140;
			levelTriggers.push_back(t);
			words.push_back({ActorRecord::BandedTriggers + 1 + i, t.id});
		}
		others.insert(others.begin(), Record(CLauncher::CLASS_ID, 5, x, 300, words));
		StartLevel(others);
		launcher = Find<CLauncher>();
		ASSERT_NE(launcher, nullptr);
		level->ActivateActor(launcher, true);
		ASSERT_TRUE(launcher->IsActive());
	}
	// Balls out now.
	int Out() const { return static_cast<int>(launcher->Balls().size()); }
	CLauncher* launcher = nullptr;
};
} // namespace

TEST_F(LauncherTest, BurstsNeverStartFromTheSameSpotTwiceRunningTheFirstBallLeavesAtOnce)
{
	for (const auto& [spots, mode] :
	     {std::pair{8, CLauncher::EIGHT_SPOTS}, std::pair{2, CLauncher::TWO_SPOTS}})
	{
		SCOPED_TRACE(spots);
		Start(spots);
		EXPECT_EQ(launcher->GetMode(), mode);
		const unsigned interval = launcher->Tuning().Interval();
		ASSERT_EQ(interval, 300u);
		std::set<CAttachActor*> seen;
		int lastSpot = -1, bursts = 0, sinceBall = 0;
		for (int f = 0; f < 600; ++f)
		{
			const int next = launcher->NextBurst();
			Frame();
			++sinceBall;
			const bool planned = launcher->NextBurst() > next;
			if (planned)
			{
				EXPECT_NE(launcher->LastSpot(), lastSpot) << "burst " << bursts;
				lastSpot = launcher->LastSpot();
				++bursts;
			}
			int fresh = 0;
			for (CAttachActor* ball : launcher->Balls())
				fresh += seen.count(ball) == 0 ? 1 : 0;
			seen = {launcher->Balls().begin(), launcher->Balls().end()};
			if (planned)
				EXPECT_EQ(fresh, 1) << "the first ball of burst " << bursts << " leaves at once";
			else if (fresh > 0)
				EXPECT_GE(sinceBall * 16, static_cast<int>(interval)) << "frame " << f;
			if (fresh > 0)
				sinceBall = 0;
		}
		EXPECT_GE(bursts, 4);
	}
}

TEST_F(LauncherTest, FifteenSecondsOnItStopsAndGoesOnceItsLastBallIsGone)
{
	Start(8);
	Frames(15000 / 16 + 2);
	EXPECT_TRUE(launcher->IsRemoved());
	// A burst still being sent finishes; no new one is planned.
	for (int f = 0; f < 150; ++f)
	{
		const int next = launcher->NextBurst();
		Frame();
		EXPECT_LE(launcher->NextBurst(), next) << "frame " << f << ": a burst planned after the end";
	}
	for (int i = 0; i < 600 && launcher->IsActive(); ++i)
		Frame();
	EXPECT_FALSE(launcher->IsActive());
	EXPECT_EQ(Out(), 0);
}

TEST_F(LauncherTest, OnlyAWhipOnItsArmedSwitchDropsTheSingleSpotsBallWhichBurstsOnLanding)
{
	Start(1, {Record(CStairSwitch::CLASS_ID, 6, 500, 450, {{CStairSwitch::WORD_LINKED_ID, 5}}),
	          Record(CEggCock::CLASS_ID, 7, 1500, 500)});
	CStairSwitch* sw = Find<CStairSwitch>();
	ASSERT_NE(sw, nullptr);
	Frames(2);
	ASSERT_TRUE(sw->IsActive());
	EXPECT_EQ(sw->GetMode(), CStairSwitch::LAUNCHER);
	EXPECT_EQ(launcher->GetMode(), CLauncher::SINGLE);
	EXPECT_EQ(sw->m_nFlags & 0x3, 0x3) << "drawn mirrored both ways";
	EXPECT_EQ(launcher->Template()->m_pLinkActor, Find<CEggCock>());
	for (int i = 0; i < 20 && sw->m_nAnim != Lv05TrackAnim::switch_ready; ++i)
		Frame();
	Frames(6);
	ASSERT_TRUE(sw->HasEnded());
	Strike(sw, WP_SHOOT);
	Frames(2);
	EXPECT_EQ(Out(), 0) << "a shot does nothing";
	Strike(sw, WP_WHIP);
	Frames(2);
	ASSERT_EQ(Out(), 1);
	EXPECT_EQ(sw->m_nAnim, Lv05TrackAnim::switch_struck);
	Strike(sw, WP_WHIP);
	Frames(2);
	EXPECT_EQ(Out(), 1) << "no second ball before it re-arms";
	CAttachActor* ball = launcher->Balls().front();
	EXPECT_GT(ball->GetX(), 420.f) << "off its spot toward the launcher";
	EXPECT_LT(ball->GetY(), 200.f);
	for (int i = 0; i < 120 && ball->m_bActive; ++i)
		Frame();
	EXPECT_FALSE(ball->m_bActive) << "it bursts on the floor, far from the cock";
	Frames(2);
	EXPECT_EQ(Out(), 0) << "the launcher let it go";
	EXPECT_TRUE(launcher->IsActive()) << "the single spot never runs out";
}

TEST_F(LauncherTest, ADroppedBallHurtsTheCock)
{
	// The launcher under its spot: the ball drops straight onto the cock.
	Start(1, {Record(CEggCock::CLASS_ID, 7, 420, 500)}, 420);
	CEggCock* cock = Find<CEggCock>();
	level->ActivateActor(cock, true);
	const int full = cock->GetHP();
	launcher->ResetSingleLauncher();
	bool hurt = false;
	for (int i = 0; i < 120 && !hurt; ++i)
	{
		Frame();
		hurt = cock->GetHP() < full;
	}
	EXPECT_TRUE(hurt);
}

TEST_F(LauncherTest, AStairSwitchStartsItsStairOnAnyWeaponAndOneLinkedToNeitherDrivesNothing)
{
	for (const int kind : {WP_WHIP, WP_SHOOT})
	{
		SCOPED_TRACE(kind);
		ActorRecord stair =
		    Record(74, 8, 700, 400, {{CTransferBelt::kWordType, 0}, {CTransferBelt::kWordLength, 256}});
		Start(0, {stair, Record(CStairSwitch::CLASS_ID, 6, 500, 450, {{CStairSwitch::WORD_LINKED_ID, 8}})});
		CStairSwitch* sw = Find<CStairSwitch>();
		CTransferBelt* belt = Find<CTransferBelt>();
		ASSERT_NE(belt, nullptr);
		Frames(2);
		ASSERT_EQ(sw->GetMode(), CStairSwitch::STAIR);
		EXPECT_EQ(belt->GetStairState(), CTransferBelt::STAIR_STOPPED);
		for (int i = 0; i < 20 && !sw->HasEnded(); ++i)
			Frame();
		Strike(sw, kind);
		Frame();
		EXPECT_EQ(belt->GetStairState(), CTransferBelt::STAIR_RUNNING);
		EXPECT_EQ(sw->m_nAnim, Lv05TrackAnim::switch_struck);
	}
	Start(0, {Record(CStairSwitch::CLASS_ID, 6, 500, 450, {{CStairSwitch::WORD_LINKED_ID, 99}})});
	CStairSwitch* lone = Find<CStairSwitch>();
	Frames(2);
	EXPECT_EQ(lone->GetMode(), CStairSwitch::NONE);
	Strike(lone, WP_WHIP);
	Frames(2);
	EXPECT_TRUE(lone->IsActive());
}
