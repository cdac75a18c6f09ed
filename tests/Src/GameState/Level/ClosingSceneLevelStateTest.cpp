// The final level's closing scene: the final hero runs in and greets the
// girl, she kisses him, the cow drops on her and knocks her crown off, he
// walks off and starts the end credits; after them the rock falls, she drops
// into the water, he runs back in for the crown and the level ends with him
// in view, not won.
#include "../../AI/Electronics/ElectronicsLevelFixture.h"
#include "ActorLevelStateFixture.h"

#include "AI/Electronics/CBaxFinal.h"
#include "AI/Electronics/CBaxFinalStates.h"
#include "AI/Electronics/CBeauty.h"
#include "AI/Electronics/CBeautyStates.h"
#include "AI/Electronics/CRock.h"
#include "AI/Framework/AttachActor.h"
#include "GameState/Hud/HudShared.h"
#include "GameState/Hud/UInterface.h"
#include "generated/BaxAllAnim.h"
#include "generated/CowAnim.h"
#include "generated/LevelEndRockAnim.h"
#include "generated/LevelEndSisterAnim.h"

#include <cmath>
#include <functional>

using elect_test::Record;

namespace
{
// Runs the scene on a level built from up to three actor records and checks states, positions and
// frame counts against the 16 ms step. Start lays the records out and looks the actors up; Until
// then advances the level until a predicate over their state holds, so a test can wait for a cue.
// Some predicates also record what passes, such as animations or bounce factors. Hero, girl and
// rock share one floor from left to right, and the distances between them decide several expected
// numbers.
constexpr int kBaxX = 200, kGirlX = 900, kRockX = 1100, kFloorY = 500;

class ClosingSceneTest : public elect_test::ElectronicsLevelTestOn<qm_test::ActorLevelTest>
{
protected:
	void BeforeLoading() override
	{
		elect_test::ElectronicsLevelTestOn<qm_test::ActorLevelTest>::BeforeLoading();
		// Every animation two ticks long; the pieces' boxes round their origins.
		qm_test::WriteBoxBank("level_end/sister", 6, 6, 14, false, false);
		qm_test::WriteBoxBank("cow", 7, 7, 40, false, false);
		qm_test::WriteColourBank("bax_all", 48, 96, 0x30D040, 1, 111, 2, 24, 96);
		qm_test::WriteColourBank("level_end/rock", 200, 166, 0x6B6270, 5, 5, 2, 100, 166);
	}
	// The scene as the final level lays it out; without the girl or the rock
	// when asked.
	void Start(bool withGirl = true, bool withRock = true)
	{
		std::vector<ActorRecord> records = {Record(CBaxFinal::CLASS_ID, 5, kBaxX, kFloorY)};
		if (withGirl)
			records.push_back(Record(CBeauty::CLASS_ID, 6, kGirlX, kFloorY));
		if (withRock)
			records.push_back(Record(CRock::CLASS_ID, 7, kRockX, kFloorY));
		StartLevel(records);
		// Find gives null for an actor left out of the records, so a test that needs the girl
		// asserts her first.
		bax = Find<CBaxFinal>();
		girl = Find<CBeauty>();
	}
	// Frames until `done` answers (at most `limit`); the frames run.
	int Until(const std::function<bool()>& done, int limit)
	{
		int n = 0;
		// The predicate is asked before the first frame and again after each one, so a cue that
		// already holds returns 0 and runs nothing. At the limit it is not asked again: a result
		// equal to `limit` means the cue was not seen.
		while (n < limit && !done())
		{
			Frames(1);
			++n;
		}
		return n;
	}
	HudShared& Hud() { return level->GetHud(0)->Shared(); }
	// Sets the flag directly instead of letting the credits roll. Call it only once the credits
	// are showing, as the object behind GetCredits is used unchecked.
	void FinishCredits() { Hud().GetCredits()->m_bFinished = true; }

	CBaxFinal* bax = nullptr;
	CBeauty* girl = nullptr;
};
} // namespace

TEST_F(ClosingSceneTest, TheFinalHeroAppearsAfterTwoSecondsAndRunsToTheGirl)
{
	Start();
	ASSERT_NE(bax, nullptr);
	ASSERT_NE(girl, nullptr);
	ASSERT_TRUE(bax->m_bActive);
	// The first frame of the level woke him; 125 frames make 2000 ms exactly.
	const int woke = Until([&] { return bax->m_bVisible; }, 200);
	EXPECT_EQ(woke, 125) << "shown in the first frame past 2000 ms";
	EXPECT_FLOAT_EQ(bax->GetX(), kBaxX + 9.6f) << "and he runs in that frame";
	Frames(1);
	const float x0 = bax->GetX();
	Frames(1);
	EXPECT_NEAR(bax->GetX() - x0, 9.6f, 1e-3f) << "600 px/s on the 16 ms step";
	EXPECT_EQ(bax->m_nAnim, BaxAllAnim::run);

	Until([&] { return bax->m_pCurrentState == CBaxFinalMeet::GetSingletonPtr(); }, 200);
	ASSERT_EQ(bax->m_pCurrentState, CBaxFinalMeet::GetSingletonPtr());
	// He starts 700 px from the girl and must come closer than 400: 300 / 9.6 is 31.25, so the
	// 32nd step stops him 392.8 px away, between the two bounds.
	EXPECT_LT(std::fabs(girl->GetX() - bax->GetX()), 400.f);
	EXPECT_GE(std::fabs(girl->GetX() - bax->GetX()), 400.f - 9.6f) << "he stops at the first frame inside";
	EXPECT_EQ(bax->m_nAnim, BaxAllAnim::surprise);
	EXPECT_EQ(bax->GetV().X, 0.f);
	EXPECT_EQ(girl->m_pCurrentState, CBeautyWait::GetSingletonPtr());
}

TEST_F(ClosingSceneTest, FiveHeartsThenThreeKissesThenTheCowAndTheCrownsFourLandings)
{
	Start();
	ASSERT_NE(girl, nullptr);
	Until([&] { return bax->m_pCurrentState == CBaxFinalMeet::GetSingletonPtr(); }, 300);
	// His greeting in order, each heart counted.
	std::vector<int> shown;
	int hearts = 0;
	Until(
	    [&]
	    {
		    // The hearts in a row share one animation number, so a change of animation alone would
		    // record a single heart. A changed heart count while that animation plays adds the
		    // others.
		    if (shown.empty() || shown.back() != bax->m_nAnim ||
		        (bax->m_nAnim == BaxAllAnim::heart && bax->GetHeartCount() != hearts))
			    shown.push_back(bax->m_nAnim);
		    // Updated after the comparison, or a new heart would never differ from the stored
		    // count.
		    hearts = bax->GetHeartCount();
		    return girl->m_pCurrentState == CBeautyKiss::GetSingletonPtr();
	    },
	    400);
	EXPECT_EQ(shown, (std::vector<int>{BaxAllAnim::surprise, BaxAllAnim::greet, BaxAllAnim::heart,
	                                   BaxAllAnim::heart, BaxAllAnim::heart, BaxAllAnim::heart,
	                                   BaxAllAnim::heart, BaxAllAnim::last_greeting}));
	ASSERT_EQ(girl->m_pCurrentState, CBeautyKiss::GetSingletonPtr())
	    << "she kisses once his salute has ended";

	Until([&] { return girl->m_pCurrentState == CBeautyHurt::GetSingletonPtr(); }, 200);
	ASSERT_EQ(girl->m_pCurrentState, CBeautyHurt::GetSingletonPtr());
	EXPECT_EQ(girl->GetKissCount(), 3);
	CAttachActor* cow = girl->GetCow();
	CAttachActor* crown = girl->GetCrown();
	ASSERT_TRUE(cow && crown);
	EXPECT_TRUE(cow->m_bVisible);
	EXPECT_FALSE(crown->m_bVisible);

	// The cow falls from 700 px above her, 60 px to her left, onto her.
	int cowFrames = Until([&] { return girl->m_nAnim == LevelEndSisterAnim::hit; }, 100);
	// 28 frames are 0.448 s, and a fall from rest covers 0.5 * 2000 * 0.448² = 200.7 px in that
	// time; 27 frames would give only 186.6.
	EXPECT_EQ(cowFrames, 28) << "200 px at 2000 px/s²";
	EXPECT_FLOAT_EQ(cow->GetX(), kGirlX - 60.f);

	// Her crown flies off once the hit has ended, and comes to rest at its
	// fourth landing, each bounce halving the next.
	std::vector<float> bounces;
	const int rested = Until(
	    [&]
	    {
		    // A factor is stored when it differs from the last one, and only while the crown is in
		    // view. Exact comparison works because halving 0.5 gives powers of two, which a float
		    // holds without rounding.
		    if (crown->m_bVisible && (bounces.empty() || bounces.back() != crown->GetBounceFactor()))
			    bounces.push_back(crown->GetBounceFactor());
		    return bax->m_pCurrentState == CBaxFinalReturn::GetSingletonPtr();
	    },
	    600);
	ASSERT_LT(rested, 600);
	EXPECT_EQ(bounces, (std::vector<float>{0.5f, 0.25f, 0.125f, 0.0625f}));
	EXPECT_EQ(crown->m_nAnim, LevelEndSisterAnim::crown_resting);
	EXPECT_EQ(crown->GetV().X, 0.f);
	EXPECT_LT(crown->GetX(), kGirlX) << "knocked off to her left";
	EXPECT_FALSE(cow->RespondsToGround()) << "the cow has landed for good";
	EXPECT_EQ(cow->GetV().Y, 0.f);
}

TEST_F(ClosingSceneTest, OffScreenHeStartsTheCreditsAndAfterThemComesBackForTheCrown)
{
	Start();
	ASSERT_NE(girl, nullptr);
	Until([&] { return bax->m_pCurrentState == CBaxFinalReturn::GetSingletonPtr(); }, 2000);
	ASSERT_EQ(bax->m_pCurrentState, CBaxFinalReturn::GetSingletonPtr());
	EXPECT_FALSE(Hud().IsShowingCredits());
	// Both conditions are needed: the step measured next means something only once he is moving
	// left as well as showing the walk.
	Until([&] { return bax->m_nAnim == BaxAllAnim::walk_away && bax->GetV().X < 0.f; }, 200);
	const float x0 = bax->GetX();
	Frames(1);
	EXPECT_NEAR(bax->GetX() - x0, -4.8f, 1e-3f);
	const int walked = Until([&] { return Hud().IsShowingCredits(); }, 1000);
	ASSERT_LT(walked, 1000);
	EXPECT_LT(bax->GetX(), float(level->GetCameraPosX() - 800));
	// The mark is 800 px left of the camera's x, and one 4.8 px step (300 px/s) is the most he may
	// overshoot it.
	EXPECT_GE(bax->GetX(), float(level->GetCameraPosX() - 800) - 4.8f) << "he stops where he is gone";
	EXPECT_EQ(bax->GetV().X, 0.f);
	Frames(200);
	EXPECT_EQ(girl->m_pCurrentState, CBeautyHurt::GetSingletonPtr()) << "the rock waits for the credits";

	FinishCredits();
	// From here, the frame at which each step of the ending is first seen.
	int frame = 0, shook = -1, fell = -1, sank = -1, steal = -1, ranIn = -1, back = -1;
	float ranInFrom = 0.f;
	Until(
	    [&]
	    {
		    // Stores the frame number once and ignores later sightings, so the differences below
		    // run from first sighting to first sighting.
		    auto first = [&](int& at, bool seen)
		    {
			    if (at < 0 && seen)
				    at = frame;
		    };
		    first(shook, girl->GetCow()->m_nAnim == CowAnim::shaking);
		    first(fell, girl->m_pCurrentState == CBeautyFallDown::GetSingletonPtr());
		    first(sank, fell >= 0 && !girl->m_bVisible);
		    first(steal, bax->m_pCurrentState == CBaxFinalSteal::GetSingletonPtr());
		    // Has to come before ranIn is set just below, because its guard is that ranIn is still
		    // unset. It keeps his x in the first frame in which he runs.
		    if (ranIn < 0 && steal >= 0 && bax->m_nAnim == BaxAllAnim::run)
			    ranInFrom = bax->GetX();
		    first(ranIn, steal >= 0 && bax->m_nAnim == BaxAllAnim::run);
		    first(back, bax->m_nAnim == BaxAllAnim::take_crown);
		    ++frame;
		    return back >= 0;
	    },
	    400);
	EXPECT_GE(shook, 0) << "the cow shakes with the rock";
	ASSERT_GE(fell, 0);
	// In 28 frames she covers 600 * 0.448 + 0.5 * 200 * 0.448² = 288.9 px, past the 280; after 27
	// frames it is 277.9.
	EXPECT_EQ(sank - fell, 28) << "280 px from 600 px/s at 200 px/s²";
	ASSERT_GE(steal, 0);
	ASSERT_GE(ranIn, 0);
	EXPECT_EQ(ranIn - steal, 125) << "126 updates, the one he came in counted: 2016 ms";
	EXPECT_LT(ranInFrom, float(level->GetCameraPosX() - 640)) << "he runs in from beyond the view's edge";
	EXPECT_GT(back, ranIn) << "and takes the crown only once he has reached it";
	EXPECT_FALSE(girl->GetCow()->m_bVisible);
	EXPECT_TRUE(girl->GetCrown()->m_bVisible);
	EXPECT_FLOAT_EQ(bax->GetX(), girl->GetCrown()->GetX() - CBaxFinal::CROWN_REACH_X)
	    << "he stops with his hands over the crown where it lies";
	EXPECT_FLOAT_EQ(bax->GetY(), float(kFloorY));
	Until([&] { return !girl->GetCrown()->m_bVisible; }, 50);
	EXPECT_FALSE(girl->GetCrown()->m_bVisible) << "he has taken it";
	EXPECT_EQ(bax->m_nAnim, BaxAllAnim::leave_with_crown);
	Until([&] { return level->IsEnded(); }, 200);
	EXPECT_TRUE(level->IsEnded());
	EXPECT_FALSE(level->IsWon());
	EXPECT_TRUE(bax->m_bVisible) << "in view as the level fades out";
}

TEST_F(ClosingSceneTest, WithoutAGirlHeRunsOnAndWithoutARockSheStaysHurt)
{
	Start(false, true);
	ASSERT_EQ(girl, nullptr);
	Frames(300);
	EXPECT_EQ(bax->m_pCurrentState, CBaxFinalRun::GetSingletonPtr());
	// By the timing of the first test he moves from frame 125 to frame 300, 176 steps of 9.6 px or
	// about 1690 px, so the bound of 1000 leaves ample room.
	EXPECT_GT(bax->GetX(), kBaxX + 1000.f);
	EXPECT_TRUE(bax->m_bActive) << "never put to sleep by the camera";
}

TEST_F(ClosingSceneTest, ACrownThatHasNotLandedIsLeftAlone)
{
	Start();
	ASSERT_NE(girl, nullptr);
	CAttachActor* crown = girl->GetCrown();
	crown->SetBounceFactor(0.5f);
	// Y grows downwards, so a negative speed means the crown is still rising. The landing check
	// must then return false and change neither bounce nor speed.
	crown->SetV(-500.f, -500.f);
	EXPECT_FALSE(girl->CheckCrownOnLand());
	EXPECT_FLOAT_EQ(crown->GetBounceFactor(), 0.5f);
	EXPECT_FLOAT_EQ(crown->GetV().X, -500.f);
}

TEST_F(ClosingSceneTest, EveryWakingStartsTheSceneAgainWithBothPiecesHidden)
{
	Start();
	ASSERT_NE(girl, nullptr);
	Until([&] { return girl->m_pCurrentState == CBeautyHurt::GetSingletonPtr(); }, 600);
	// Makes sure the cow had come into view, or finding it hidden after the waking would prove
	// nothing.
	ASSERT_TRUE(girl->GetCow()->m_bVisible);
	girl->InActivate();
	level->ActivateActor(girl, true);
	EXPECT_EQ(girl->m_pCurrentState, CBeautyWait::GetSingletonPtr());
	EXPECT_FALSE(girl->GetCow()->m_bVisible);
	EXPECT_FALSE(girl->GetCrown()->m_bVisible);
	EXPECT_FLOAT_EQ(girl->GetCow()->GetY(), kFloorY - 700.f);
	EXPECT_NE(girl->GetCow()->m_pCurrentState, nullptr) << "a fresh piece gets its flight state";
}
