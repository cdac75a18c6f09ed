// The laboratory's eye windows on a test-built level: five eyes in all for
// every window, the whip that breaks a vulnerable window and the shot that
// rings off it, the armoured kind, a broken window's end, and an eye's hops
// at the nearest hero.
#include "LabLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Lab/CEyeWindow.h"
#include "AI/Lab/CEyeWindowStates.h"

#include <algorithm>

using lab_test::Record;

namespace
{
// Start refills windows each time, so a test that calls it in a loop must take its window pointer
// anew in each round.
class EyeWindowTest : public lab_test::LabLevelTest
{
protected:
	// Windows of the kinds given, 100 px apart from x 500, 150 px over the floor.
	void Start(std::vector<int> kinds)
	{
		std::vector<ActorRecord> actors;
		// Ids count up from 2 and x from 500: the third window has id 4 and stands at x 700. The y
		// of 350 is 150 px above the floor at 500.
		for (std::size_t i = 0; i < kinds.size(); ++i)
			actors.push_back(Record(CEyeWindow::CLASS_ID, static_cast<int>(2 + i),
			                        500 + 100 * static_cast<int>(i), 350,
			                        {{CEyeWindow::EYE_WINDOW_TYPE, kinds[i]}}));
		StartLevel(actors);
		windows = FindAll<CEyeWindow>();
		ASSERT_EQ(windows.size(), kinds.size());
	}
	// Eyes of the level that fly now.
	int Flying() const
	{
		// Each window counts only the active eyes it hosts, so the sum counts no eye twice
		// although the windows share one pool.
		int n = 0;
		for (CEyeWindow* w : windows)
			n += w->ActiveEyes();
		return n;
	}
	std::vector<CEyeWindow*> windows;
};
} // namespace

TEST_F(EyeWindowTest, ThreeWindowsShareFiveEyesAndAWindowWithNoneFreeJustCloses)
{
	Start({0, 0, 0});
	int most = 0;
	for (int i = 0; i < 60; ++i)
	{
		Frame();
		// The highest count is kept because the limit alone would also hold if no eye ever came
		// out; the check after the loop shows that all five do fly at once.
		most = std::max(most, Flying());
		ASSERT_LE(Flying(), CEyeWindow::EYES) << "frame " << i;
	}
	EXPECT_EQ(most, CEyeWindow::EYES);
	const auto& eyes = windows[1]->Eyes();
	// The addresses are compared, not the contents: both windows must return the very same
	// container.
	EXPECT_EQ(&eyes, &windows[0]->Eyes()) << "one pool for the level";
	EXPECT_EQ(std::count(eyes.begin(), eyes.end(), nullptr), 0);
	EXPECT_EQ(windows[2]->GetFlyEye(), nullptr);
	EXPECT_TRUE(windows[2]->IsActive()) << "its cycle goes on without an eye";
}

TEST_F(EyeWindowTest, OnlyAWhipHurtsAVulnerableWindowAndNothingTheArmouredOne)
{
	const struct
	{
		int kind;
		int weapon;
		// A kind 0 window loses health to the whip alone; kind 1 keeps it even against the whip.
		bool hurt;
	} cases[] = {{0, WP_WHIP, true}, {0, WP_SHOOT, false}, {0, WP_PLASMA, false}, {1, WP_WHIP, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "kind " << c.kind << " weapon " << c.weapon);
		Start({c.kind});
		CEyeWindow* w = windows[0];
		EXPECT_EQ(w->IsAutoAimingTarget(0), c.kind == 0);
		const int hp = w->GetHP();
		ASSERT_GT(hp, 0);
		Strike(w, c.weapon);
		Frame();
		EXPECT_EQ(w->GetHP() < hp, c.hurt);
	}
}

TEST_F(EyeWindowTest, ABrokenWindowVanishesIsNoLongerATargetAndLetsOutNoMoreEyes)
{
	Start({0});
	CEyeWindow* w = windows[0];
	w->SetHP(1);
	Strike(w, WP_WHIP);
	for (int i = 0; i < 20 && w->m_bVisible; ++i)
		Frame();
	EXPECT_FALSE(w->m_bVisible);
	EXPECT_FALSE(w->IsAutoAimingTarget(0));
	// Eyes let out before the break may still be flying, so the later count is held against this
	// one and not against zero.
	const int flying = Flying();
	Frames(30);
	EXPECT_LE(Flying(), flying) << "no new eyes";
	EXPECT_EQ(w->m_nAnim, 3) << "it stays broken";
}

TEST_F(EyeWindowTest, AnEyeHopsAtTheNearestHeroLevelMeansUpAndAboveMeansLeft)
{
	Start({0});
	// The eye is asked for directly, with no wait for the window's own cycle.
	CAttachActor* eye = windows[0]->GetFlyEye();
	ASSERT_NE(eye, nullptr);
	const float hx = Hero()->GetX(), hy = Hero()->GetY();
	const CEyeWindowTuning& t = windows[0]->Tuning();
	const struct
	{
		// Y grows downward, so a negative vy is up. In the first case the hero is to the right and
		// level, which counts as up; in the second he is straight below, and equal x counts as
		// left; in the third he is to the left and above.
		float x, y, vx, vy;
	} cases[] = {{hx - 100.f, hy, t.eyeSpeedX, -t.eyeSpeedY},
	             {hx, hy - 100.f, -t.eyeSpeedX, t.eyeSpeedY},
	             {hx + 100.f, hy + 50.f, -t.eyeSpeedX, -t.eyeSpeedY}};
	for (const auto& c : cases)
	{
		eye->SetPosition(c.x, c.y, 0.f);
		// Aim is called without running a frame, so nothing else changes the speed and it can be
		// compared exactly.
		CFlyEyeState::Aim(*eye, *windows[0]);
		EXPECT_EQ(eye->m_V.X, c.vx) << c.x << ", " << c.y;
		EXPECT_EQ(eye->m_V.Y, c.vy) << c.x << ", " << c.y;
	}
}

TEST_F(EyeWindowTest, AnEyeFliesOneSecondStopsAndHopsAgainHalfASecondLater)
{
	Start({0});
	CAttachActor* eye = nullptr;
	for (int i = 0; i < 20 && !eye; ++i)
	{
		Frame();
		for (CAttachActor* e : windows[0]->Eyes())
			if (e && e->GetHost() == windows[0] && e->m_bActive)
				eye = e;
	}
	ASSERT_NE(eye, nullptr);
	EXPECT_EQ(eye->GetHP(), windows[0]->GetMaxHP());
	// It starts at 1 because the frame that brought the eye out counts as its first. 62 frames
	// make 992 ms and 63 make 1008, the first total past 1000.
	int moving = 1;
	while (eye->m_V.getLength() > 0.f && moving < 200)
	{
		Frame();
		++moving;
	}
	EXPECT_EQ(moving, 63) << "1000 ms of flight on 16 ms frames";
	int resting = 0;
	while (eye->m_V.getLength() == 0.f && resting < 200)
	{
		Frame();
		++resting;
	}
	// 31 frames make 496 ms and 32 make 512, the first total past 500.
	EXPECT_EQ(resting, 32) << "past 500 ms of rest";
}

TEST_F(EyeWindowTest, ItsEyesGoBackToThePoolStoppedAndALevelResetStopsThoseOut)
{
	Start({0, 0});
	for (int i = 0; i < 60 && Flying() < 2; ++i)
		Frame();
	ASSERT_GE(windows[1]->ActiveEyes(), 1);
	windows[1]->Reset();
	EXPECT_EQ(windows[1]->ActiveEyes(), 0) << "the reset window's eyes stop";
	EXPECT_GE(windows[0]->ActiveEyes(), 1) << "the other window's fly on";
	// A copy, not a reference: the pointers are needed after Release has given the eyes back.
	const auto eyes = windows[0]->Eyes();
	windows[0]->Release();
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (CAttachActor* eye : eyes)
	{
		ASSERT_NE(eye, nullptr);
		EXPECT_FALSE(eye->m_bActive) << "released still flying";
		EXPECT_EQ(eye->GetHost(), nullptr);
	}
	CAttachActor* again = pool->CreateAttachActor(level);
	EXPECT_FALSE(again->m_bActive) << "handed out again still active";
	// The pool is a singleton that outlives this test, so the actor taken for the check is handed
	// back.
	pool->ReleaseAttachActor(again);
}
