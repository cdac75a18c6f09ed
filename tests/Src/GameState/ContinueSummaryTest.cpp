// The continue and summary screens: answers taken by touch, the hero leaving
// either way, the idle loop, the summary's timings and where each screen goes,
// and the race's result on the card after a race.
#include "LevelMenusFixture.h"

#include "Common/Math.h"
#include "GSPlaceholder.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/MenuSound.h"
#include "GameState/GSContinue.h"
#include "GameState/GSSummary.h"
#include "GameState/RaceCard.h"
#include "Utility/AnimObject2D.h"

#include <algorithm>

namespace
{
// Builds the two screens under test for real and a placeholder for any other state. A test can
// then follow a screen out to the menu or a level by its id alone.
GameState* createForTest(GameStateName name)
{
	switch (name)
	{
	case GS_CONTINUE:
		return new GSContinue();
	case GS_SUMMARY:
		return new GSSummary();
	default:
		return new GSPlaceholder(name);
	}
}

// SetUp puts the test's hooks on top of the base fixture's, and TearDown takes them off in the
// reverse order. The tests then drive the real screens frame by frame and read the outcome from
// their getters, the current state's id and the recorded sounds.
class ContinueSummaryTest : public levelmenus::LevelMenusTest
{
protected:
	void SetUp() override
	{
		LevelMenusTest::SetUp();
		GSManager::SetStateCreator(createForTest);
		// Sounds are recorded by name. The function captures this fixture, so TearDown has to
		// replace it before the fixture is destroyed.
		MenuSound::SetPlayer([this](const char* name) { sounds.emplace_back(name); });
		levelmenus::WriteBank("menu_resource", "menu_resource.png", 40, 4);
		levelmenus::WriteBank("bax_all", "bax_common.png", 4, 103);
		levelmenus::WriteBank("groovy", "groovy.png", 1, 6, 200);
		levelmenus::WriteBank("complete", "complete.png", 1, 6);
		// A fixed seed keeps what is drawn from Math's random numbers the same from run to run.
		Math::SetSeed(7);
		// Every level of the table is ready unless a test says otherwise.
		L = luaL_newstate();
		// Needs the Lua state made just above, because it defines a function in it.
		SetReady(true);
	}
	void TearDown() override
	{
		lua_close(L);
		L = nullptr;
		MenuSound::SetPlayer({});
		GSManager::SetStateCreator(nullptr);
		LevelMenusTest::TearDown();
	}
	GSContinue* EnterContinue()
	{
		// The new state is fetched right after this call, so the change must have happened by the
		// time it returns. The unchecked cast holds because createForTest makes a GSContinue for
		// this id.
		GSManager::GetSingletonPtr()->ChangeGameState(GS_CONTINUE, nullptr, true);
		return static_cast<GSContinue*>(GSManager::GetSingletonPtr()->GetCurrentState());
	}
	// Frames until the state changes (at most `limit`); answers how many ran.
	int RunUntilLeft(int id, int limit)
	{
		int n = 0;
		// The limit ends the loop if the screen never leaves. The caller then gets `limit` back
		// and its checks on the id or the duration fail instead of the test hanging.
		while (CurrentId() == id && n < limit)
		{
			Frame();
			++n;
		}
		return n;
	}
	static void SetReady(bool ready)
	{
		// Running the chunk again replaces the global function, so a test can switch the answer at
		// any time. The level number is ignored: one answer holds for the whole table.
		luaL_dostring(L, ready ? "function IsLevelReady(n) return true end"
		                       : "function IsLevelReady(n) return false end");
	}
	static void SetLevels(std::vector<std::wstring> names)
	{
		CLevelTable::m_pAllLevelNames = std::move(names);
		// Counted from the table and not from `names`, which the move above has already emptied of
		// its contents.
		CLevelTable::m_totalLevelNumber = static_cast<int>(CLevelTable::m_pAllLevelNames.size());
	}
	int Count(const std::string& name) const { return int(std::count(sounds.begin(), sounds.end(), name)); }

	std::vector<std::string> sounds;
	// Logical touch points on the answers ("no" left, "yes" right).
	const int noX = LogicX(426), yesX = LogicX(853), answerY = LogicY(330);
};
} // namespace

TEST_F(ContinueSummaryTest, SlidingFromYesOntoNoTakesNoAndTheHeroWalksToTheMenu)
{
	GSContinue* screen = EnterContinue();
	ASSERT_FALSE(IsResourceError());
	EXPECT_EQ(screen->GetSelected(), 1);
	Hold(yesX, answerY);
	EXPECT_EQ(screen->GetSelected(), 1);
	EXPECT_EQ(screen->GetPressState(), 0);
	// The button is still down from the hold on "yes", so this is a slide and not a new press. The
	// selection follows the held pointer.
	Hold(noX, answerY);
	EXPECT_EQ(screen->GetSelected(), 0);
	Release(noX, answerY);
	EXPECT_EQ(screen->GetHero()->m_nAnim, GSContinue::kAnimNo);
	EXPECT_EQ(Count("SFX/DEVILPOP"), 0);
	// 100 units a second from x 640 to beyond -100: a little over 7.4 s.
	const int frames = RunUntilLeft(GS_CONTINUE, 1000);
	EXPECT_EQ(CurrentId(), GS_MAIN_MENU);
	// 740 units at 100 a second take 7.4 s, or about 463 frames of 16 ms. The tolerance of 40 ms
	// allows for two frames either way.
	EXPECT_NEAR(frames * 16, 7400, 40);
}

TEST_F(ContinueSummaryTest, YesRunsTheHeroOffToTheRightAndReplaysTheLevelIfItIsReady)
{
	SetLevels({L"a", L"b"});
	for (bool ready : {true, false})
	{
		SCOPED_TRACE(ready ? "ready" : "not ready");
		SetReady(ready);
		CCurrentLevel::m_nextLevelId = 1;
		// Set again on each pass, so that the 0 expected below comes from this pass.
		CCurrentLevel::m_continueTimes = 1;
		GSContinue* screen = EnterContinue();
		Tap(yesX, answerY);
		EXPECT_EQ(screen->GetHero()->m_nAnim, GSContinue::kAnimYes);
		const int frames = RunUntilLeft(GS_CONTINUE, 1000);
		// The level's readiness decides only where the screen goes. The hero runs off to the right
		// in both passes and takes the same time.
		EXPECT_EQ(CurrentId(), ready ? GS_LEVEL : GS_MAIN_MENU);
		EXPECT_EQ(CCurrentLevel::m_continueTimes, 0);
		// 400 units a second from x 640 to beyond 1380: 1.85 s.
		EXPECT_NEAR(frames * 16, 1850, 40);
	}
	// The recorded sounds are not cleared between the passes, so this is one for each "yes".
	EXPECT_EQ(Count("SFX/DEVILPOP"), 2);
}

TEST_F(ContinueSummaryTest, TapsOutsideTheAnswersOrOnTheUnselectedOneTakeNothing)
{
	GSContinue* screen = EnterContinue();
	Tap(LogicX(640), LogicY(600));
	EXPECT_EQ(screen->GetSelected(), 1);
	EXPECT_EQ(screen->GetPressState(), -1);
	// Pressed on "yes", lifted on "no": "no" was never selected, nothing happens.
	Hold(yesX, answerY);
	// The move and the release both come before a single frame, so the screen first sees the
	// pointer over "no" with the button already up. A Hold there would select "no", as in the
	// sliding test.
	mouse->SetCursor(noX, answerY);
	mouse->ReleaseButton(0);
	Frame();
	EXPECT_EQ(screen->GetSelected(), 1);
	EXPECT_EQ(screen->GetHero()->m_nAnim, GSContinue::kAnimWait);
}

TEST_F(ContinueSummaryTest, EachAnswerBoxAnswersFromEdgeToEdgeAndNotBeyond)
{
	// Each box is 300 wide, centred on its answer's x.
	const struct
	{
		float designX;
		int selected, pressState;
	} cases[] = {
	    {426 - 145, 0, 0},  {426 + 145, 0, 0}, {426 - 155, 1, -1},
	    {426 + 155, 1, -1}, {853 - 145, 1, 0}, {853 + 145, 1, 0},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.designX);
		// A new screen for each case brings the selection back to "yes", so a hit on "no" cannot
		// carry over into the next case.
		GSContinue* screen = EnterContinue();
		Hold(LogicX(c.designX), answerY);
		EXPECT_EQ(screen->GetSelected(), c.selected);
		EXPECT_EQ(screen->GetPressState(), c.pressState);
	}
}

TEST_F(ContinueSummaryTest, TheTwoAnswerBoxesStandInTheMiddleOfTheScreenAndAnswerWhereDrawn)
{
	GSContinue* screen = EnterContinue();
	const zov::core::rect<int> no = screen->BoxOf(0), yes = screen->BoxOf(1);
	// The outer edges of the pair average to the middle of the screen; one pixel is allowed for
	// rounding.
	EXPECT_NEAR((no.UpperLeftCorner.X + yes.LowerRightCorner.X) / 2.0, SCREEN_WIDTH / 2.0, 1.0);
	EXPECT_EQ(no.UpperLeftCorner.Y, yes.UpperLeftCorner.Y);
	EXPECT_GT(yes.UpperLeftCorner.X, no.LowerRightCorner.X);
	for (int i = 0; i < GSContinue::kAnswerCount; ++i)
	{
		const zov::core::rect<int> box = screen->BoxOf(i);
		// The area that takes touches is held against the box that is drawn, so that moving one
		// without the other fails here.
		const zov::core::rect<float>& area = screen->GetAnswerArea(i);
		EXPECT_EQ(area.UpperLeftCorner.X, float(box.UpperLeftCorner.X)) << i;
		EXPECT_EQ(area.LowerRightCorner.X, float(box.LowerRightCorner.X)) << i;
		EXPECT_EQ(area.LowerRightCorner.Y, float(box.LowerRightCorner.Y)) << i;
	}
}

TEST_F(ContinueSummaryTest, AnAnswerBlocksTouchesWhileItBlinksThenTheOtherAnswerTurnsTheHero)
{
	GSContinue* screen = EnterContinue();
	Tap(noX, answerY);
	ASSERT_EQ(screen->GetPressState(), 2);
	// Taps during the blink only count the frames on.
	Tap(yesX, answerY);
	EXPECT_EQ(screen->GetSelected(), 0);
	EXPECT_EQ(screen->GetHero()->m_nAnim, GSContinue::kAnimNo);
	// The press state goes from 2 back to -1 when the blink ends, and from then on an answer is
	// taken again. The hero needs over seven seconds to walk off, so the screen is still there for
	// the second tap.
	while (screen->GetPressState() != -1)
		Frame();
	Tap(yesX, answerY);
	EXPECT_EQ(screen->GetHero()->m_nAnim, GSContinue::kAnimYes);
}

TEST_F(ContinueSummaryTest, TheHeroIdlesBetweenWaitingAndOneIdleVariant)
{
	GSContinue* screen = EnterContinue();
	AnimObject2D* hero = screen->GetHero();
	ASSERT_EQ(hero->m_nAnim, GSContinue::kAnimWait);
	// Only changes are added, so neighbouring entries differ and the even places must all be the
	// waiting animation.
	std::vector<int> seen{hero->m_nAnim};
	for (int i = 0; i < 400; ++i)
	{
		Frame();
		if (hero->m_nAnim != seen.back())
			seen.push_back(hero->m_nAnim);
	}
	// Four entries are wait, idle, wait, idle: the loop has to come round at least twice within
	// 400 frames, or 6.4 s.
	ASSERT_GE(seen.size(), 4u);
	for (size_t i = 0; i < seen.size(); ++i)
	{
		if (i % 2 == 0)
			EXPECT_EQ(seen[i], GSContinue::kAnimWait);
		else
			EXPECT_TRUE(seen[i] >= 68 && seen[i] <= 71) << seen[i];
	}
}

TEST_F(ContinueSummaryTest, AMissingHeroBankClosesCleanlyInsteadOfUsingAbsentSprites)
{
	// SetUp has already written this bank, so it must go before the screen is entered and loads
	// it.
	std::filesystem::remove("data/2d/bax_all.celpack");
	GSContinue* screen = EnterContinue();
	EXPECT_TRUE(IsResourceError());
	Tap(yesX, answerY);
	Frame();
	EXPECT_EQ(CurrentId(), GS_CONTINUE);
	EXPECT_EQ(screen->GetPressState(), -1);
	// Nothing is compared afterwards; the point is that drawing gets through without the sprites.
	screen->Draw();
}

TEST_F(ContinueSummaryTest, SummaryGoesOnAsTheNextLevelAndTheTableSay)
{
	struct Case
	{
		const char* what;
		std::vector<std::wstring> levels;
		int next;
		bool groovy;
		bool complete;
		int leavesTo;
		bool ready = true;
		bool closingScene = false; // the closing level's scene ended
	};
	// A next id equal to the table's size means the last level was won: 2 in a table of two shows
	// both cards. An id further out, such as 7, shows no complete card and leads to the menu. A
	// name with "@" marks a sub-level, which is entered without any card.
	const std::vector<Case> cases = {
	    {"next level not ready", {L"a", L"b", L"@b2"}, 1, true, false, GS_MAIN_MENU, false},
	    {"next is a sub-level", {L"a", L"b", L"@b2"}, 2, false, false, GS_LEVEL},
	    {"next is a main level", {L"a", L"b", L"@b2"}, 1, true, false, GS_LEVEL},
	    {"won the last level of the table", {L"a", L"b"}, 2, true, true, GS_MAIN_MENU},
	    {"won the level before the closing one", {L"a", L"thorn_02", L"end"}, 2, true, false, GS_LEVEL},
	    {"the closing scene ended", {L"a", L"thorn_02", L"end"}, -1, false, true, GS_MAIN_MENU, true, true},
	    {"won a level past the closing one", {L"a", L"end", L"extra", L"more"}, 2, true, true, GS_MAIN_MENU},
	    {"no last-level name: level 0 is no end", {L"a", L"b"}, 0, true, false, GS_LEVEL},
	    {"next id outside the table", {L"a", L"b"}, 7, true, false, GS_MAIN_MENU},
	    {"no next id", {L"a", L"b"}, -1, true, false, GS_MAIN_MENU},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		SetLevels(c.levels);
		SetReady(c.ready);
		CCurrentLevel::m_nextLevelId = c.next;
		// Must come before the summary is entered. The same next id of -1 without this call gives
		// the groovy card and no complete card, as the last row shows.
		if (c.closingScene)
			GSSummary::AfterClosingScene();
		// Cleared for each row, since the counts below are for one visit to the screen.
		sounds.clear();
		GSManager::GetSingletonPtr()->ChangeGameState(GS_SUMMARY, nullptr, true);
		auto* summary = static_cast<GSSummary*>(GSManager::GetSingletonPtr()->GetCurrentState());
		EXPECT_EQ(summary->GetGroovy() != nullptr, c.groovy);
		EXPECT_EQ(summary->IsGameComplete(), c.complete);
		EXPECT_EQ(Count("SFX/GROOVY1"), c.groovy ? 1 : 0);
		int groovyFrames = 0, completeFrames = 0;
		// Each card is drawn clear, then fades to black over its last frames
		// rather than going out in one.
		int lastAlpha = 0, fadingFrames = 0;
		SUMMARY_SUB_STATE card = summary->GetSubState();
		// Both cards together last 9 s, about 563 frames, so 1000 is reached only if a card does
		// not end.
		while (CurrentId() == GS_SUMMARY && groovyFrames + completeFrames < 1000)
		{
			// Checked before lastAlpha is updated, so it still holds the darkness of the previous
			// card's last frame.
			if (summary->GetSubState() != card)
			{
				EXPECT_GT(lastAlpha, 200) << "card " << card << " dark as it leaves";
				card = summary->GetSubState();
			}
			if (summary->GetSubState() == SUMMARY_GROOVY)
				++groovyFrames;
			else if (summary->GetSubState() == SUMMARY_COMPLETE)
				++completeFrames;
			else
				break;
			const int alpha = summary->FadeOutAlpha();
			if (alpha > 0)
				++fadingFrames;
			// The fade may only get darker. The one step back allowed is to 0, where the next card
			// starts clear.
			EXPECT_TRUE(alpha >= lastAlpha || alpha == 0) << "card " << card;
			lastAlpha = alpha;
			Frame();
		}
		// The two flags add up to the number of cards shown, 0 to 2, and each card has one fade.
		// The tolerance is three frames.
		EXPECT_NEAR(fadingFrames * 16, (c.groovy + c.complete) * GSSummary::kFadeOutMs, 48);
		while (CurrentId() == GS_SUMMARY)
			Frame();
		EXPECT_EQ(CurrentId(), c.leavesTo);
		EXPECT_NEAR(groovyFrames * 16, c.groovy ? 5000 : 0, 32);
		EXPECT_NEAR(completeFrames * 16, c.complete ? 4000 : 0, 32);
		EXPECT_EQ(Count("SFX/DOGGIE"), c.complete ? 1 : 0);
	}
}

TEST_F(ContinueSummaryTest, ATapReplaysTheGroovyAnimationWithoutExtendingIt)
{
	SetLevels({L"a", L"b"});
	CCurrentLevel::m_nextLevelId = 1;
	GSManager::GetSingletonPtr()->ChangeGameState(GS_SUMMARY, nullptr, true);
	auto* summary = static_cast<GSSummary*>(GSManager::GetSingletonPtr()->GetCurrentState());
	for (int i = 0; i < 100; ++i)
		Frame();
	// After 100 frames, or 1.6 s, the animation is far enough in for a restart to show as a
	// smaller time.
	const float before = summary->GetGroovy()->m_fAnimTime;
	Tap(10, 10);
	EXPECT_LT(summary->GetGroovy()->m_fAnimTime, before);
	EXPECT_EQ(Count("SFX/GROOVY1"), 2);
	// The 100 frames above and two for the tap.
	int frames = 102;
	while (CurrentId() == GS_SUMMARY)
	{
		Frame();
		++frames;
	}
	// Still 5 s from entering the screen. Had the tap started the card's time again, this would
	// come to about 6.6 s.
	EXPECT_NEAR(frames * 16, 5000, 32);
}

// The card after a won race shows the race's time and time bonus once; the
// card after the next level shows neither.
TEST_F(ContinueSummaryTest, TheCardAfterARaceShowsItsTimeAndBonusOnce)
{
	SetLevels({L"space_1", L"space_2", L"b"});
	CCurrentLevel::m_nextLevelId = 1;
	// Kept before the summary is entered, which picks it up.
	RaceCard::Keep(31245, 16755);
	GSManager::GetSingletonPtr()->ChangeGameState(GS_SUMMARY, nullptr, true);
	auto* summary = static_cast<GSSummary*>(GSManager::GetSingletonPtr()->GetCurrentState());
	ASSERT_TRUE(summary->GetRaceCard().has_value());
	// 31245 ms is 31.245 s; the hundredths are cut off and not rounded.
	EXPECT_EQ(summary->GetRaceCard()->TimeLine(L"Time"), L"Time  0:31.24");
	EXPECT_EQ(summary->GetRaceCard()->BonusLine(L"Time bonus"), L"Time bonus  +16755");

	CCurrentLevel::m_nextLevelId = 2;
	GSManager::GetSingletonPtr()->ChangeGameState(GS_SUMMARY, nullptr, true);
	// Fetched again because the second change made a new summary. Nothing was kept in between, so
	// this one has no race to show.
	summary = static_cast<GSSummary*>(GSManager::GetSingletonPtr()->GetCurrentState());
	EXPECT_FALSE(summary->GetRaceCard().has_value());
}

TEST(RaceCardTest, TimesReadAsMinutesSecondsAndHundredths)
{
	const struct
	{
		int ms;
		const wchar_t* text;
	} cases[] = {{0, L"0:00.00"},     {9, L"0:00.00"},       {1010, L"0:01.01"}, {59999, L"0:59.99"},
	             {60000, L"1:00.00"}, {754321, L"12:34.32"}, {-500, L"0:00.00"}};
	// 754321 ms is 12 minutes and 34321 ms, which reads 12:34.32. Cutting off also keeps 59999
	// from turning into a full minute, and a negative time reads as zero.
	for (const auto& c : cases)
		EXPECT_EQ(RaceCard::TimeText(c.ms), c.text) << c.ms;
}
