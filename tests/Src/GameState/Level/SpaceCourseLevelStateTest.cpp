// The race on the running level state: the manager's course (its pool
// split, ring spacing and length), what a hero meets and what a rock does to
// him, the HUD's counts, the race's load failures, and the starfields behind
// the views.
#include "../../AI/Space/SpaceLevelFixture.h"
#include "ActorLevelStateFixture.h"
#include "CFlyWormTestPeer.h"
#include "CSpaceObjectManagerTestPeer.h"
#include "CSpaceObjectTestPeer.h"
#include "CSpaceStarTestPeer.h"

#include "3D/CSpaceLevelSceneNode.h"
#include "AI/Space/CSpaceObject.h"
#include "AI/Space/CSpaceObjectStates.h"
#include "AI/Space/CSpaceRing.h"
#include "AI/Space/CSpaceStar.h"
#include "AI/Space/SpaceBackground.h"
#include "AI/Space/SpaceDrift.h"
#include "Game/CCurrentLevel.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

using spacetest::Record;

namespace
{
// Runs races on the level state, each built from a short list of placement records to which
// StartRace adds what a race needs. The tests reach private state through the peer classes to
// place heroes, set speeds or mark objects, then either step frames or call one check directly.
// Contacts that need a real approach are awaited in loops with a frame limit. The load failures
// use a second fixture that passes its own complete record list, so that one actor can be left
// out.
class SpaceCourseTest : public spacetest::SpaceLevelTestOn<qm_test::ActorLevelTest>
{
};
} // namespace

TEST_F(SpaceCourseTest, SixtyObjectsSplitThirtyAPlayerAndRingsRun1000ApartThen200InTheFinale)
{
	// 62 placements are two more than the pool holds, so the pool's limit and the full list of
	// placements can be told apart.
	std::vector<ActorRecord> course;
	for (int i = 0; i < 62; ++i)
		course.push_back(Record(17, 10 + i, spacetest::kManagerX, -40 - 10 * i));
	for (int i = 0; i < 3; ++i)
		course.push_back(Record(23, 100 + i, 0, 0));
	StartRace(course, true, 2);
	CSpaceObjectManager* manager = Manager();
	ASSERT_NE(manager, nullptr);
	EXPECT_EQ(manager->GetObjectCount(), 60) << "the pool stops at 60";
	EXPECT_EQ(manager->GetProperties().size(), 62u) << "every placement is kept";
	EXPECT_EQ(manager->GetRingCount(0), 3);
	// The last of the 62 placements has y -40 - 10 * 61 = -650. Distances grow more negative along
	// the course, so the whole length is -650 * 4 = -2600 plus the tuned distance of the last
	// rings.
	EXPECT_FLOAT_EQ(manager->GetWholeDistance() * 10.f,
	                (-650.f * 4.f + manager->Tuning().ringsLastDistance) * 10.f);
	Frame();
	for (int j = 0; j < 2; ++j)
		for (int s = 0; s < 60; ++s)
		{
			const CSpaceObject* o = manager->GetObject(s);
			// Slots 0 to 29 give player 0 and 30 to 59 give player 1. Objects already passed are
			// left out of the check.
			if (!CSpaceObjectTestPeer::Passed(*o))
			{
				EXPECT_EQ(CSpaceObjectTestPeer::PlayerIndex(*o), s / 30) << "slot " << s;
			}
		}
	EXPECT_FLOAT_EQ(CSpaceObjectTestPeer::Distance(*manager->GetRing(1, 0)) -
	                    CSpaceObjectTestPeer::Distance(*manager->GetRing(0, 0)),
	                -1000.f);
	// Every placement handed out and passed: the rings come back as the finale.
	for (int j = 0; j < 2; ++j)
		CSpaceObjectManagerTestPeer::NextProperty(*manager)[j] = int(manager->GetProperties().size());
	// With both next indexes at the size of the list, no placement is left to hand out. Putting
	// the whole pool to sleep and marking it passed then lets the next frame find the course
	// finished.
	for (int s = 0; s < 60; ++s)
		level->GetWorld().InActivateActor(manager->GetObject(s));
	for (int s = 0; s < 60; ++s)
		manager->GetObject(s)->MarkPassed();
	Frame();
	EXPECT_TRUE(CSpaceObjectManagerTestPeer::ObjectsFinished(*manager)[0]);
	const CSpaceRing* first = manager->GetRing(0, 0);
	EXPECT_FLOAT_EQ(CSpaceObjectTestPeer::Distance(*first),
	                CSpaceObjectManagerTestPeer::FarthestDistance(*manager) * 10.f);
	EXPECT_TRUE(first->IsFinal());
	EXPECT_FLOAT_EQ(CSpaceObjectTestPeer::Distance(*manager->GetRing(1, 0)) -
	                    CSpaceObjectTestPeer::Distance(*first),
	                -200.f);
}

TEST_F(SpaceCourseTest, TheHeroMeetsWhatIsWithinAnEighthTurnAndUpTo500Ahead)
{
	StartRace({Record(16, 10, spacetest::kManagerX, -100)});
	CFlyWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	CSpaceObject* rock = Manager()->GetObject(0);
	struct Case
	{
		float angle, ahead;
		bool hits;
	};
	// The angle limit lies between 0.39 and 0.40 rad, which fits PI / 8 = 0.3927 to either side,
	// an eighth turn in all. The distance runs from 0 to 500 with both ends included, so 501 and
	// -1 miss.
	const Case cases[] = {{0.39f, 0.f, true},
	                      {0.39f, 500.f, true},
	                      {0.40f, 250.f, false},
	                      {0.f, 501.f, false},
	                      {0.f, -1.f, false}};
	for (const Case& c : cases)
	{
		CFlyWormTestPeer::TubeAngle(*hero) = zov::core::PI / 2.f + c.angle;
		// Distances fall along the course, so adding c.ahead leaves the hero that far short of the
		// rock.
		CFlyWormTestPeer::Distance(*hero) = CSpaceObjectTestPeer::Distance(*rock) + c.ahead;
		CSpaceObjectTestPeer::TubeAngle(*rock) = zov::core::PI / 2.f;
		// Cleared for each case, so that a hit in one cannot affect the next.
		CSpaceObjectTestPeer::Collided(*rock) = false;
		EXPECT_EQ(rock->IsCollideWithHero(), c.hits) << c.angle << " rad, " << c.ahead << " ahead";
	}
}

TEST_F(SpaceCourseTest, AnInvincibleHeroTakesNoHarmFromARockThatStillBursts)
{
	StartRace({Record(16, 10, spacetest::kManagerX, -60)});
	CFlyWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	CSpaceObject* rock = Manager()->GetObject(0);
	// The hero takes the rock's angle in each frame, so he cannot pass beside it, and his
	// invincibility is renewed so that it cannot lapse before the contact. The limit of 400 frames
	// turns a rock he never meets into a failed assertion, not an endless loop.
	for (int i = 0; i < 400 && !CSpaceObjectTestPeer::Collided(*rock); ++i)
	{
		CFlyWormTestPeer::TubeAngle(*hero) = CSpaceObjectTestPeer::TubeAngle(*rock);
		hero->SetInvincible(1.f);
		Frame();
	}
	ASSERT_TRUE(CSpaceObjectTestPeer::Collided(*rock));
	EXPECT_EQ(rock->m_pCurrentState, CSpaceObjectStateCollide::GetSingletonPtr());
	EXPECT_FALSE(rock->m_bVisible) << "only its pieces are drawn";
	Frame();
	EXPECT_NE(hero->m_pCurrentState, CWormStateFlyCollide::GetSingletonPtr());
}

TEST_F(SpaceCourseTest, TheHudShowsAtMost99AndAShieldCountsForItsPlayer)
{
	StartRace({Record(19, 10, spacetest::kManagerX, -60)});
	CFlyWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	CSpaceObject* shield = Manager()->GetObject(0);
	for (int i = 0; i < 400 && !CSpaceObjectTestPeer::Collided(*shield); ++i)
	{
		CFlyWormTestPeer::TubeAngle(*hero) = CSpaceObjectTestPeer::TubeAngle(*shield);
		Frame();
	}
	EXPECT_EQ(Hud()->m_nShieldCount[0], 1);
	EXPECT_EQ(level->GetPad()->GetButtonMode(), BUTTON_MODE_TILT_2);
	// The stored count itself is cut, not just the number drawn: 120 has become 99 once PaintBonus
	// has run.
	Hud()->m_nBubbleCount[0] = 120;
	Hud()->PaintBonus();
	EXPECT_EQ(Hud()->m_nBubbleCount[0], 99);
}

struct MissingCase
{
	// Whether the level gets each of the two actors; each case below leaves out one.
	bool manager, rival;
};

class SpaceLoadTest : public spacetest::SpaceLevelTestOn<qm_test::ActorLevelTest>,
                      public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(SpaceLoadTest, ARaceWithoutManagerOrRivalFailsToLoadWithAMessage)
{
	const MissingCase c = GetParam();
	std::vector<ActorRecord> actors;
	if (c.manager)
		actors.push_back(Record(34, 1, spacetest::kManagerX, 0));
	actors.push_back(Record(29, 2, spacetest::kManagerX, 0));
	actors.push_back(Record(16, 3, spacetest::kManagerX, -50));
	if (c.rival)
		actors.push_back(Record(22, 4, spacetest::kManagerX, 0));
	// The other two records are there in both cases, so the actor left out is the only thing that
	// differs between them.
	StartWith(actors);
	EXPECT_TRUE(IsResourceError());
}

INSTANTIATE_TEST_SUITE_P(Missing, SpaceLoadTest,
                         ::testing::Values(MissingCase{false, true}, MissingCase{true, false}));

TEST_F(SpaceCourseTest, ARaceWithoutItsStarfieldBankFailsToLoad)
{
	withStarfield = false;
	// The flag alone would not do if an earlier test had left the bank on disk. The call just
	// returns false when the file is absent.
	std::filesystem::remove("data/2d/lv02/bg_space.celpack");
	StartRace({});
	EXPECT_TRUE(IsResourceError());
}

TEST_F(SpaceCourseTest, EachViewsStarfieldStreamsAtItsHerosSpeedAndStandsStillInThePause)
{
	plan.players = 2;
	StartRace({}, true, 2);
	ASSERT_FALSE(IsResourceError());
	const SpaceBackground* sky = level->GetSpaceBackground();
	ASSERT_NE(sky, nullptr);
	ASSERT_EQ(sky->Nodes().size(), 2u);
	for (const CSpaceLevelSceneNode* node : sky->Nodes())
	{
		// PI / 6 is 30 degrees, the same slant the drift test below moves along.
		EXPECT_NEAR(node->m_fRotation, zov::core::PI / 6.f, 1e-6f);
		EXPECT_FLOAT_EQ(node->getScale().X, 2.f);
	}
	// The speeds differ so that a starfield reading the other hero's speed would fail.
	const float speeds[2] = {-8000.f, -4000.f};
	for (int i = 0; i < 2; ++i)
		CFlyWormTestPeer::Speed(*Hero(i)) = speeds[i];
	Frame();
	// Speeds are negative along the course, hence the minus sign. For the first hero this gives
	// 8000 * 0.016 / 700000 = 0.000182857, and for the second about half of that.
	for (int i = 0; i < 2; ++i)
		EXPECT_NEAR(sky->Nodes()[std::size_t(i)]->m_fScrollStep, -Hero(i)->Speed() * 0.016f / 700000.f,
		            1e-9f);
	EXPECT_NEAR(sky->Nodes()[0]->m_fScrollStep, 0.000182857f, 1e-8f) << "at top speed";
	Press(PAD_KEY_PAUSE);
	Frame();
	Lift(PAD_KEY_PAUSE);
	Frame();
	for (const CSpaceLevelSceneNode* node : sky->Nodes())
		EXPECT_EQ(node->m_fScrollStep, 0.f);
}

TEST_F(SpaceCourseTest, TheSkyDriftsAt0Point629PixelsAFrameAtTopSpeedAndStarsWrapAScreenBack)
{
	StartRace({Record(31, 20, 0, 0), Record(123, 21, 600, 300)});
	CFlyWorm* hero = Hero();
	ASSERT_NE(hero, nullptr);
	CFlyWormTestPeer::Speed(*hero) = -8000.f;
	EXPECT_NEAR(SpaceDrift::Step(level, 0, 0.016f), 0.629f, 0.001f);
	zov::core::vector3df at(0.f, 0.f, 0.f);
	// A move of 1 splits into cos 30 = 0.866 across and sin 30 = 0.5 down.
	SpaceDrift::Move(at, 1.f);
	EXPECT_NEAR(at.X, 0.866f, 1e-3f) << "down the 30-degree line";
	EXPECT_NEAR(at.Y, 0.5f, 1e-3f);
	CSpaceStar* star = nullptr;
	for (CActor* a : level->GetAllActors())
		if (auto* s = dynamic_cast<CSpaceStar*>(a))
			star = s;
	ASSERT_NE(star, nullptr);
	ASSERT_TRUE(star->m_bActive);
	// Positions count from the screen's centre, so X starts 0.1 short of the right edge and Y 1
	// past the bottom. At top speed the sky drifts 0.629 * 0.866 = 0.54 across in a frame, more
	// than the 0.1 left, and the wrap shows as both coordinates turning negative.
	CSpaceStarTestPeer::ViewPos(*star, 0).set(SCREEN_WIDTH / 2.f - 0.1f, SCREEN_HEIGHT / 2.f + 1.f, 0.f);
	CFlyWormTestPeer::Speed(*hero) = -8000.f;
	star->Update();
	EXPECT_LT(CSpaceStarTestPeer::ViewPos(*star, 0).X, 0.f) << "one screen back";
	EXPECT_LT(CSpaceStarTestPeer::ViewPos(*star, 0).Y, 0.f);
}
