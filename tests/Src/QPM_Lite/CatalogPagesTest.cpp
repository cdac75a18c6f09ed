/*
 * Checks what the catalog pages compute before anything is drawn: the name, price, stars and
 * review line of a game, the rows of the paid and free lists, and the timing of the screenshot
 * fades. A QPMGame is built by hand and read through QPMGameFace or QPMCatalogRows, each of which
 * can show its paid or its demo side. Expected labels come from the fixture's texts, so those
 * tests need them loaded first.
 */
#include "QPM_Lite/QPMCatalogRows.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMGameFace.h"
#include "QPM_Lite/QPMScreenshotCycle.h"
#include "QPM_Lite/QPMcStr.h"

#include "CatalogFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// The code is made from the length of the name, so games in one test need names of different
// lengths to get different codes. The config is a copy, and any codes the caller set in it are
// overwritten.
std::unique_ptr<QPMGame> Game(const std::wstring& name, bool demoFiles, QPMGameConfig config = {})
{
	auto g = std::make_unique<QPMGame>();
	config.code = "G" + std::to_string(name.size());
	config.demoCode = demoFiles ? "DEMO" : "XXXX";
	g->SetConfig(config);
	g->m_name = name;
	g->m_demoTitle = name + L" demo";
	g->m_demoState = demoFiles ? QPMGame::DemoPresent : QPMGame::DemoMissing;
	return g;
}

using CatalogPages = CatalogTextsTest;
} // namespace

TEST(CatalogGameFace, StarsShowHalfStarUnitsClamped)
{
	using S = QPMGameFace::Star;
	// Ratings count half stars: 7 is three full, one half and one empty. 14 is treated as 10 and
	// -3 as 0.
	const std::pair<int, std::array<S, 5>> cases[] = {
	    {7, {S::Full, S::Full, S::Full, S::Half, S::Empty}},
	    {10, {S::Full, S::Full, S::Full, S::Full, S::Full}},
	    {0, {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty}},
	    {1, {S::Half, S::Empty, S::Empty, S::Empty, S::Empty}},
	    {14, {S::Full, S::Full, S::Full, S::Full, S::Full}},
	    {-3, {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty}},
	};
	for (const auto& [rating, stars] : cases)
		EXPECT_EQ(QPMGameFace::StarsOf(rating), stars) << rating;
}

TEST_F(CatalogPages, FacesShowPaidOrDemoData)
{
	QPMGameConfig c;
	c.price = "1,99 \xe2\x82\xac";
	c.rating = 12;
	c.reviewCount = 1;
	c.demoReviewCount = -4;
	c.demoRating = 3;
	const auto g = Game(L"Abcd", true, c);
	const QPMGameFace paid(*g, true), demo(*g, false);
	EXPECT_EQ(paid.Name(), L"Abcd");
	EXPECT_EQ(demo.Name(), L"Abcd demo");
	EXPECT_EQ(paid.Price(), L"1,99 \u20ac");
	EXPECT_EQ(demo.Price(), QPMcStr::GetNSString(14)) << "no demo price";
	EXPECT_EQ(paid.Rating(), 10);
	EXPECT_EQ(demo.Rating(), 3);
	// Text 48 goes with exactly one review and text 47 with other counts, including 0.
	EXPECT_EQ(paid.ReviewLine(), L"1 " + QPMcStr::GetNSString(48));
	EXPECT_EQ(demo.ReviewLine(), L"0 " + QPMcStr::GetNSString(47)) << "a negative count shows as 0";
	EXPECT_TRUE(paid.ShowsRating());

	c.reviewCount = 2;
	c.noRating = true;
	const auto h = Game(L"Bcde", false, c);
	EXPECT_EQ(QPMGameFace(*h, true).ReviewLine(), L"2 " + QPMcStr::GetNSString(47));
	EXPECT_FALSE(QPMGameFace(*h, true).ShowsRating());
}

TEST_F(CatalogPages, TheFreeListSkipsGamesWithoutDemoFiles)
{
	const auto a = Game(L"A", false), b = Game(L"Bb", true), c = Game(L"Ccc", false), d = Game(L"Dddd", true);
	QPMCatalogRows rows;
	rows.SetGameList({a.get(), b.get(), c.get(), d.get()});
	EXPECT_EQ(rows.Count(), 4);
	EXPECT_EQ(rows.Label(2), L"3. Ccc");
	rows.SetPaid(false);
	ASSERT_EQ(rows.Count(), 2);
	EXPECT_EQ(rows.GameAt(0), b.get());
	EXPECT_EQ(rows.GameAt(1), d.get());
	// Rows are numbered after filtering, so the second game of the paid list becomes number 1
	// here.
	EXPECT_EQ(rows.Label(0), L"1. Bb demo");
	EXPECT_EQ(rows.Label(1), L"2. Dddd demo");

	QPMCatalogRows none;
	none.SetGameList({a.get(), c.get()});
	none.SetPaid(false);
	EXPECT_EQ(none.Count(), 0);
	EXPECT_EQ(none.PositionOf(0), 0);
}

TEST(CatalogScreenshotCycle, FadesInHoldsFadesOutAndMovesOn)
{
	QPMScreenshotCycle cycle;
	EXPECT_FALSE(cycle.Update(1)) << "no game set";
	cycle.Start(10);
	// The steps share one cycle and must stay in order. Each picture fades in for 1 s, holds for 2
	// and fades out for 1. The next starts at the update that notices the end: 14.05 here, so
	// 14.55 is half faded in, and 18.1 is past 18.05 and moves on again. The third change returns
	// to index 0.
	const struct
	{
		double t;
		float alpha;
		int index;
	} steps[] = {{10, 0, 0}, {10.5, 0.5f, 0}, {11, 1, 0},       {12.5, 1, 0}, {13, 1, 0},   {13.5, 0.5f, 0},
	             {14, 0, 0}, {14.05, 0, 1},   {14.55, 0.5f, 1}, {18.1, 0, 2}, {22.15, 0, 0}};
	for (const auto& s : steps)
	{
		ASSERT_TRUE(cycle.Update(s.t));
		EXPECT_NEAR(cycle.Alpha(), s.alpha, 0.01) << s.t;
		EXPECT_EQ(cycle.Current(), s.index) << s.t;
	}
}
