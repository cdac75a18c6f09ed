// The laboratory's egg cock on a test-built level: its first walk plans one
// volley within its lay time, the volleys of each pattern, the laid egg that
// rolls at the hero, the hurt that answers a walk with two shots and a
// missile, hits lost while it is stunned, its death that switches the
// transfer trigger on over the view, its record's x range (ends that make no
// range hold it nowhere), its flight along a line of the line ground, and
// the missile's spiral and homing.
#include "LabLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lab/CEggCock.h"
#include "AI/Lab/CEggCockStates.h"
#include "AI/Lab/CEggWeaponStates.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "Game/LevelData/TriggerRecord.h"
#include "generated/Lv05CockAnim.h"

#include <cmath>
#include <set>

using lab_test::Record;

namespace
{
class EggCockTest : public lab_test::LabLevelTest
{
protected:
	// The cock on the floor 500 px right of the hero, its x range given, a
	// transfer trigger bound to it; woken as its boss trigger would.
	void Start(int left = 0, int right = 1900, const std::vector<std::vector<PhysicsMapPoint>>& lines = {},
	           const std::vector<ActorRecord>& more = {})
	{
		TriggerRecord t;
		t.type = TriggerRecord::Transfer;
		t.id = 9;
		t.left = 2000;
		t.right = 2100;
		t.top = 100;
		t.bottom = 200;
		levelTriggers = {t};
		std::vector<ActorRecord> actors = {Record(CEggCock::CLASS_ID, 2, 800, 500,
		                                          {{ActorRecord::LEFT_END, left},
		                                           {ActorRecord::RIGHT_END, right},
		                                           {ActorRecord::BandedTriggers, 1},
		                                           {ActorRecord::BandedTriggers + 1, 9}})};
		actors.insert(actors.end(), more.begin(), more.end());
		StartLevel(actors, nullptr, lines);
		cock = Find<CEggCock>();
		ASSERT_NE(cock, nullptr);
		level->ActivateActor(cock, true);
		ASSERT_TRUE(cock->IsActive());
	}
	// Frames until the cock is in the state, at most limit; false when never.
	bool Until(CState* state, int limit = 200)
	{
		for (int i = 0; i < limit && cock->m_pCurrentState != state; ++i)
			Frame();
		return cock->m_pCurrentState == state;
	}
	// The eggs it threw during frames until it is in the state, by their state.
	std::pair<int, int> ThrownUntil(CState* state, int limit = 200)
	{
		// The pool hands a burst egg's actor out again: new is what the last
		// frame's list lacks.
		std::set<CAttachActor*> seen(cock->Eggs().begin(), cock->Eggs().end());
		int shots = 0, missiles = 0;
		for (int i = 0; i < limit && cock->m_pCurrentState != state; ++i)
		{
			Frame();
			for (CAttachActor* egg : cock->Eggs())
				if (seen.count(egg) == 0)
					(egg->m_pCurrentState == CEggWeaponShotState::GetSingletonPtr() ? shots : missiles)++;
			seen = {cock->Eggs().begin(), cock->Eggs().end()};
		}
		return {shots, missiles};
	}
	CEggCock* cock = nullptr;
};
} // namespace

TEST_F(EggCockTest, AfterItsEntranceItWalksAtTheHeroAndPlansOneVolleyWithinItsLayTime)
{
	Start();
	EXPECT_EQ(cock->m_pCurrentState, CEggCockInitState::GetSingletonPtr());
	EXPECT_EQ(cock->GetTransferTrigger(), FindTrigger<CTriggerTransfer>());
	EXPECT_FALSE(cock->GetTransferTrigger()->IsActive()) << "off until it dies";
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	EXPECT_EQ(cock->m_V.X, -CEggCock::COCK_WALK_SPEED) << "left, at the hero";
	EXPECT_TRUE(cock->IsFace2Right()) << "its drawings face left: unmirrored";
	EXPECT_TRUE(cock->WillAttack());
	EXPECT_GE(cock->LayTime(), 1000);
	EXPECT_LE(cock->LayTime(), 4000);
	EXPECT_LE(static_cast<int>(cock->AttackTime()), cock->LayTime());
	ASSERT_TRUE(Until(CEggCockAttackState::GetSingletonPtr(), 300));
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	EXPECT_FALSE(cock->WillAttack()) << "one volley a walk";
	for (int i = 0; i < 300 && cock->m_pCurrentState == CEggCockWalkState::GetSingletonPtr(); ++i)
		Frame();
	EXPECT_EQ(cock->m_pCurrentState, CEggCockLayState::GetSingletonPtr()) << "no second volley: it lays";
}

TEST_F(EggCockTest, EachVolleyPatternThrowsItsShotsAndMissiles)
{
	const struct
	{
		int pattern, shots, missiles;
	} cases[] = {{0, 0, 1}, {1, 2, 1}, {2, 2, 3}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.pattern);
		Start();
		ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
		cock->SetAttackPattern(c.pattern);
		cock->ChangeState(CEggCockAttackState::GetSingletonPtr());
		const auto [shots, missiles] = ThrownUntil(CEggCockWalkState::GetSingletonPtr());
		EXPECT_EQ(shots, c.shots);
		EXPECT_EQ(missiles, c.missiles);
	}
}

TEST_F(EggCockTest, AHitWhileItWalksIsAnsweredWithTwoShotsAndAMissileHitsWhileStunnedAreLost)
{
	Start();
	const int full = cock->GetHP();
	Strike(cock, WP_WHIP);
	Frame();
	EXPECT_EQ(cock->GetHP(), full) << "a hit during its entrance is lost";
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	Strike(cock, WP_WHIP);
	Frame();
	ASSERT_EQ(cock->m_pCurrentState, CEggCockHurtState::GetSingletonPtr());
	const int hurt = cock->GetHP();
	EXPECT_LT(hurt, full);
	Strike(cock, WP_WHIP);
	Frame();
	EXPECT_EQ(cock->GetHP(), hurt) << "a hit while stunned is lost";
	ASSERT_TRUE(Until(CEggCockAttackState::GetSingletonPtr(), 30));
	EXPECT_EQ(cock->AttackPattern(), 1);
	const auto [shots, missiles] = ThrownUntil(CEggCockWalkState::GetSingletonPtr());
	EXPECT_EQ(shots, 2);
	EXPECT_EQ(missiles, 1);
}

TEST_F(EggCockTest, ItLaysAnEggThreeHundredMsInThatRollsAtTheHeroThenTakesOff)
{
	Start();
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	cock->ChangeState(CEggCockLayState::GetSingletonPtr());
	int frames = 0;
	while (cock->Eggs().empty() && frames < 40)
	{
		Frame();
		++frames;
	}
	ASSERT_EQ(cock->Eggs().size(), 1u);
	EXPECT_EQ(frames, 19) << "the frame its clock reaches 300 ms";
	CAttachActor* egg = cock->Eggs().front();
	EXPECT_EQ(egg->m_V.X, 0.f);
	EXPECT_EQ(egg->m_nAnim, Lv05CockAnim::egg);
	for (int i = 0; i < 60 && egg->m_V.X == 0.f; ++i)
		Frame();
	EXPECT_EQ(egg->m_V.X, -CEggWeaponShotState::ROLL_TO_HERO_SPEED) << "it rolls left, at the hero";
	EXPECT_TRUE(Until(CEggCockFlyState::GetSingletonPtr(), 40));
}

// Beaten, it topples onto its back on the floor and lies there in view; only
// after that does its transfer switch on over the view. Hits on the fallen
// cock change nothing.
TEST_F(EggCockTest, ItsDeathIsShownBeforeItsTransferSwitchesOnOverTheView)
{
	Start();
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	cock->SetHP(1);
	Strike(cock, WP_WHIP);
	Frame();
	ASSERT_TRUE(cock->IsDead());
	CTriggerTransfer* transfer = cock->GetTransferTrigger();
	ASSERT_TRUE(Until(CEggCockBeatenState::GetSingletonPtr(), 5));
	EXPECT_EQ(cock->m_nAnim, Lv05CockAnim::beaten);
	EXPECT_FALSE(transfer->IsActive()) << "not while it falls";
	const float floorY = cock->GetY();
	int frames = 0;
	while (!transfer->IsActive() && frames < 400)
	{
		if (frames % 10 == 0)
			Strike(cock, WP_WHIP);
		Frame();
		++frames;
		ASSERT_EQ(cock->m_pCurrentState, CEggCockBeatenState::GetSingletonPtr()) << "it fights no more";
	}
	ASSERT_TRUE(transfer->IsActive());
	EXPECT_TRUE(cock->HasEnded()) << "down on its back";
	EXPECT_GE(frames * 16, static_cast<int>(CEggCock::BEATEN_SHOW_TIME)) << "shown for a while first";
	EXPECT_LT(frames * 16, static_cast<int>(CEggCock::BEATEN_SHOW_TIME) + 1000);
	EXPECT_NEAR(cock->GetY(), floorY, 2.f) << "it lies on the floor";
	EXPECT_TRUE(transfer->IsAnyHero());
	// The view as the cock saw it, before the camera's step of the frame.
	const zov::core::rect<float> view = level->GetCameraRect();
	EXPECT_EQ(transfer->GetBox().getWidth(), static_cast<int>(view.getWidth()));
	EXPECT_NEAR(transfer->GetBox().UpperLeftCorner.X, view.UpperLeftCorner.X, 8.f);
	EXPECT_NEAR(transfer->GetBox().LowerRightCorner.Y, view.LowerRightCorner.Y, 8.f);
	for (int i = 0; i < 30; ++i)
		Frame();
	EXPECT_EQ(cock->m_pCurrentState, CEggCockBeatenState::GetSingletonPtr()) << "it stays down";
	EXPECT_TRUE(cock->m_bActive) << "and in the level, in view";
}

// Two heroes, the second far from the first: the first standing in the
// transfer the cock's death switched on is enough to move both on, where a
// transfer that wants every hero would wait for the second for ever.
TEST_F(EggCockTest, ItsDeathsTransferMovesBothHeroesOnOnceOneStandsInIt)
{
	plan.players = 2;
	Start(0, 1900, {}, {qm_test::HeroRecords(1, 2, 1, 4000, 500)[1]});
	CWorm* second = level->GetMainWorm(1);
	ASSERT_NE(second, nullptr);
	CTriggerTransfer* transfer = cock->GetTransferTrigger();
	EXPECT_FALSE(transfer->IsAnyHero()) << "a plain transfer until the cock dies";
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	cock->SetHP(1);
	Strike(cock, WP_WHIP);
	Frame();
	ASSERT_TRUE(cock->IsDead());
	for (int i = 0; i < 400 && !cock->WayOpened(); ++i)
		Frame();
	ASSERT_TRUE(cock->WayOpened());
	EXPECT_TRUE(transfer->IsAnyHero());
	// Only the first hero inside: the view holds both heroes when the camera frames them.
	const zov::core::rect<int> first = Hero()->GetActorColBoxInWorld();
	transfer->SetBox({first.UpperLeftCorner.X - 100, first.UpperLeftCorner.Y - 100,
	                  first.LowerRightCorner.X + 100, first.LowerRightCorner.Y + 20});
	ASSERT_FALSE(transfer->IsColWithTrigger(second->GetActorColBoxInWorld()))
	    << "the second hero is out of it";
	// Frames run until both heroes were handed the transfer, at most its time
	// and a little more: whether they were.
	const int frames = transfer->GetTime() / 16 + 10;
	auto bothHanded = [&]
	{
		bool first = false, other = false;
		for (int i = 0; i < frames && !(first && other); ++i)
		{
			Frame();
			first = first || Hero()->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_TRANSFER) != nullptr;
			other = other || second->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_TRANSFER) != nullptr;
		}
		return first && other;
	};
	// As a transfer that wants every hero: the second, away from it, holds both back.
	transfer->SetAnyHero(false);
	EXPECT_FALSE(bothHanded());
	transfer->SetAnyHero(true);
	transfer->SetActive(true);
	EXPECT_TRUE(bothHanded()) << "both heroes are handed the transfer within its time";
}

TEST_F(EggCockTest, ItNeverLeavesItsRecordsRangeAndEndsThatMakeNoRangeHoldItNowhere)
{
	const struct
	{
		int left, right;
		bool held;
	} cases[] = {{700, 900, true}, {750, 760, true}, {0, 0, false}, {900, 700, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.left);
		Start(c.left, c.right);
		for (int i = 0; i < 120; ++i)
		{
			Frame();
			if (c.held)
				ASSERT_TRUE(cock->GetX() >= c.left && cock->GetX() <= c.right) << cock->GetX();
		}
		if (c.held)
			EXPECT_EQ(cock->GetX(), static_cast<float>(c.left)) << "walking left, it stops at its left end";
		else
			EXPECT_TRUE(cock->GetX() > 0.f && cock->GetX() < 790.f)
			    << "walking, not pinned: " << cock->GetX();
	}
}

TEST_F(EggCockTest, AMissileSpiralsOutFromFortyToAHundredFiftyTwoPxThenHomesDownOnTheHero)
{
	EXPECT_EQ(CEggWeaponMissileState::SpiralRadius(400), 40);
	EXPECT_EQ(CEggWeaponMissileState::SpiralRadius(400 + 3750), 152);
	Start();
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	cock->ShootEgg(CEggCock::EGG_MISSILE);
	CAttachActor* missile = cock->Eggs().back();
	const struct
	{
		float dx, dy, vx, vy;
	} aims[] = {
	    {-100.f, 0.f, 0.f, 0.f},           // level and left: no direction at all
	    {100.f, 0.f, 600.f, 0.f},          // level and right: straight at it
	    {-100.f, 50.f, -424.26f, 424.26f}, // below, farther aside: 45 degrees down
	    {100.f, 50.f, 424.26f, 424.26f},   // the same to the right
	    {-50.f, 100.f, -268.33f, 536.66f}, // steeper than 45: straight at it
	};
	for (const auto& a : aims)
	{
		SCOPED_TRACE(a.dx);
		CEggWeaponMissileState::HomeIn(*missile, missile->GetX() + a.dx, missile->GetY() + a.dy);
		EXPECT_NEAR(missile->m_V.X, a.vx, 0.1f);
		EXPECT_NEAR(missile->m_V.Y, a.vy, 0.1f);
	}
}

TEST_F(EggCockTest, ItFliesAtTheHerosSideAlongALineOfTheLineGroundForThreeSecondsThenDropsAndLands)
{
	// A line over the floor rising to the right from (200, 300): the hero at
	// x 300 is on its left, so the cock makes for that end of it.
	const zov::core::vector2df end(200.f, 300.f);
	Start(0, 1900, {{{200, 300}, {1800, 140}}});
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr()));
	cock->ChangeState(CEggCockFlyState::GetSingletonPtr());
	for (int i = 0; i < 120 && cock->m_nAnim != Lv05CockAnim::fly; ++i)
		Frame();
	ASSERT_EQ(cock->m_nAnim, Lv05CockAnim::fly);
	const float step = CEggCock::COCK_FLY_SPEED_X * 0.016f;
	int flying = 0;
	zov::core::vector2df last(cock->GetX(), cock->GetY());
	while (cock->m_nAnim == Lv05CockAnim::fly && flying < 400)
	{
		Frame();
		++flying;
		if (cock->m_nAnim != Lv05CockAnim::fly)
			break;
		const zov::core::vector2df now(cock->GetX(), cock->GetY());
		if (flying <= 18)
		{
			// Before its first re-aim, straight along the line ground at its speed.
			EXPECT_NEAR((now - last).getLength(), step, 0.05f) << flying;
			EXPECT_NEAR((last - end).getLength() - (now - end).getLength(), step, 0.05f) << flying;
		}
		last = now;
	}
	EXPECT_NEAR(flying * 16, static_cast<int>(CEggCock::COCK_FLY_TIME), 32) << "three seconds on the line";
	EXPECT_EQ(cock->m_nAnim, Lv05CockAnim::drop);
	ASSERT_TRUE(Until(CEggCockWalkState::GetSingletonPtr(), 200)) << "it drops, lands and walks again";
	EXPECT_NEAR(cock->GetY(), 500.f, 2.f);
}
