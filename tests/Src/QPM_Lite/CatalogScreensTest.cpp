// The catalog's pages in the engine GUI on a headless GL ES device: the page
// stack and tab bar, which presses reach the cover strip, the table's scroll
// list, the cover and information pages, the review form fed by typed text
// and the modal alerts.
#include "CatalogFixture.h"
#include "TestHttpServer.h"

#include "../HeadlessGameTest.h"

#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMCoverPage.h"
#include "QPM_Lite/QPMFieldFrame.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMInfoPage.h"
#include "QPM_Lite/QPMPages.h"
#include "QPM_Lite/QPMReviewPage.h"
#include "QPM_Lite/QPMScrollList.h"
#include "QPM_Lite/QPMSpinner.h"
#include "QPM_Lite/QPMTabBar.h"
#include "QPM_Lite/QPMTablePage.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"
#include "gui/IGUISkin.h"

#include "SEvent.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIStaticText.h"
#include "video/ITexture.h"

#include <memory>
#include <string>
#include <vector>

using namespace zov;

namespace
{
constexpr float kTabY = 455;
float TabX(int tab)
{
	// The tabs are 64 points wide and this is the middle of one: tab 3 gives 224.
	return float(tab * 64 + 32);
}

bool Press(QPMScreens& pages, float x, float y, float toX = -1)
{
	// Sends a whole press straight to the pages, past QPM::handleTouch and so past the cover
	// strip. The result tells only whether the pages took its start. A negative toX means the
	// finger does not slide.
	const bool taken = pages.HandleTouch({QPMTouch::Began, x, y, x, y, 1});
	const float endX = toX < 0 ? x : toX;
	pages.HandleTouch({QPMTouch::Moved, x, y, endX, y, 1});
	pages.HandleTouch({QPMTouch::Ended, endX, y, endX, y, 1});
	return taken;
}

void Type(QPMScreens& pages, const std::wstring& text)
{
	for (wchar_t c : text)
	{
		// Only the character is set and only the key going down is sent; Key below sets the key
		// code and no character.
		SEvent key{};
		key.EventType = EET_KEY_INPUT_EVENT;
		key.KeyInput.Char = c;
		key.KeyInput.PressedDown = true;
		pages.HandleEvent(key);
	}
}

void Key(QPMScreens& pages, int key)
{
	SEvent event{};
	event.EventType = EET_KEY_INPUT_EVENT;
	event.KeyInput.Key = key;
	event.KeyInput.PressedDown = true;
	pages.HandleEvent(event);
}
constexpr int kReturn = 0x0D, kBackspace = 0x08;

// Presses the middle of an element.
void PressOn(QPMScreens& pages, const gui::IGUIElement* e)
{
	// The position is read at the moment of the press, so an input that has moved or risen is hit
	// where it now stands.
	const auto at = e->getAbsolutePosition().getCenter();
	Press(pages, float(at.X), float(at.Y));
}

// The last visible button of the tree (a modal alert's, when one is open).
const gui::IGUIElement* FindButton(const gui::IGUIElement* e)
{
	const gui::IGUIElement* found = nullptr;
	if (!e->isVisible())
		return nullptr;
	if (e->getType() == gui::EGUIT_BUTTON)
		found = e;
	// Children are searched in order and a later find replaces an earlier one, so a window added
	// last wins. A hidden element hides its whole subtree from the search, and the result is null
	// when no button shows.
	for (const gui::IGUIElement* child : e->getChildren())
		if (const gui::IGUIElement* inner = FindButton(child))
			found = inner;
	return found;
}

std::wstring Text(const gui::IGUIElement* e)
{
	return e->getText();
}

// The outline riding on an input.
const QPMFieldFrame* RimOf(const gui::IGUIElement* input)
{
	// Only direct children are looked at, and an input without an outline gives null.
	for (const gui::IGUIElement* child : input->getChildren())
		if (const auto* rim = dynamic_cast<const QPMFieldFrame*>(child))
			return rim;
	return nullptr;
}

// The foot of the big box's face that holds the form's inputs.
constexpr int kFormBoxBottom = 375;

// A catalog opened on the bundle with the pages as its screens.
class CatalogScreens : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		// A failed ASSERT in the base SetUp only returns from that function, so the failure has to
		// be asked for before the device is used.
		if (HasFatalFailure())
			return;
		m_files = std::make_unique<CatalogFixture>();
		m_files->WriteDateI();
		Open();
		// The tests can count on the best seller cover having its game from here on.
		ASSERT_TRUE(Run([&] { return pages->Cover(1)->Game() != nullptr; }));
	}
	// Opens the catalog on the bundle and runs it until it shows.
	void Open(const std::string& redirect = "")
	{
		// The old catalog goes before the new one is built, and with it the old pages. Callers
		// have to use the pages pointer set below and check HasFatalFailure, because a failed
		// ASSERT here only leaves Open.
		m_qpm.reset();
		QPM::Environment env = m_files->Environment("", redirect);
		video::IVideoDriver* driver = m_device->getVideoDriver();
		io::IFileSystem* fs = m_device->getFileSystem();
		// The factory holds plain pointers into the device, so the device has to outlive the
		// catalog.
		env.makeScreens = [driver, fs] { return std::make_unique<QPMPages>(driver, fs, "no-fonts", ""); };
		m_qpm = std::make_unique<QPM>(0, std::move(env));
		ASSERT_TRUE(Run([&] { return m_qpm->GetState() == QPM_STATE_SHOWN; }));
		// The catalog owns its screens; this pointer is only borrowed and holds until the next
		// Open or TearDown.
		pages = dynamic_cast<QPMPages*>(m_qpm->Screens());
		ASSERT_NE(pages, nullptr);
	}
	void TearDown() override
	{
		// The order matters: the catalog uses both the fixture's environment and the device, so it
		// goes first and the base's teardown comes last.
		m_qpm.reset();
		m_files.reset();
		HeadlessGameTest::TearDown();
	}
	// Paints frames of 16 ms until the predicate holds (at most 10 s of frames).
	bool Run(const std::function<bool()>& done)
	{
		// 625 frames of 0.016 s make 10 s on the fixture's own clock. That clock moves only here,
		// so the frames need not take that long in real time. The predicate is asked before each
		// frame and once more after the last.
		for (int frame = 0; frame < 625; ++frame)
		{
			if (done())
				return true;
			m_files->now += 0.016;
			m_qpm->PaintQPM(m_device->getVideoDriver());
		}
		return done();
	}
	void Frames(int n)
	{
		// The count drops each time the predicate is asked, so n = 2 paints two frames before it
		// turns negative, and 0 paints none. Run's limit also caps this at 625.
		Run([&] { return --n < 0; });
	}

	std::unique_ptr<CatalogFixture> m_files;
	std::unique_ptr<QPM> m_qpm;
	QPMPages* pages = nullptr;
};
} // namespace

TEST_F(CatalogScreens, TabsStackPagesAndTheStripPaintsOnlyUnderACoverScreen)
{
	// Tab numbers and view ids differ: tab 1 shows view 4, for example. The strip is painted under
	// tabs 0 to 2 only, and of those only tab 0 has the rank badge.
	struct Case
	{
		int tab, viewId;
		bool covers, rankBadge;
	};
	for (const Case& c : {Case{1, 4, true, false}, Case{2, 1, true, false}, Case{3, 2, false, false},
	                      Case{4, 3, false, false}, Case{0, 0, true, true}})
	{
		EXPECT_TRUE(Press(*pages, TabX(c.tab), kTabY)) << c.tab;
		EXPECT_EQ(pages->CurrentViewId(), c.viewId) << c.tab;
		EXPECT_EQ(m_qpm->MustRender(), c.covers) << c.tab;
		EXPECT_EQ(pages->Depth(), 1u);
		// A negative index means the tab has no cover page, so there is no badge to check.
		const int cover = QPMTabBar::CoverIndexOf(c.tab);
		if (cover >= 0)
		{
			EXPECT_EQ(pages->Cover(cover)->RankBadge()->isVisible(), c.rankBadge) << c.tab;
		}
	}
	// The table pushes a game's page; the tab pops back to its root.
	Press(*pages, TabX(3), kTabY);
	Frames(2);
	// The table's rows start at 80 and are 70 high, so this is the middle of row 0.
	Press(*pages, 150, 80 + 35);
	EXPECT_EQ(pages->Front(), pages->Info()->Root());
	EXPECT_EQ(pages->Info()->Game(), m_qpm->CatalogList()[0]);
	EXPECT_EQ(pages->Info()->From(), "");
	// Pressing the tab that is already selected pops the pushed page.
	Press(*pages, TabX(3), kTabY);
	EXPECT_EQ(pages->Front(), pages->Table()->Root());
	EXPECT_TRUE(pages->Table()->Paid());
	// The front cover's screenshot opens its page with the cover's tag, over the strip.
	Press(*pages, TabX(0), kTabY);
	// 70 frames are 1.12 s of catalog time.
	Frames(70);
	Press(*pages, 160, 140);
	EXPECT_EQ(pages->Front(), pages->Info()->Root());
	// A page opened from the cover carries this tag, while the same page opened from the table
	// carried an empty one.
	EXPECT_EQ(pages->Info()->From(), "BS&ctg=INFO");
	EXPECT_FALSE(m_qpm->MustRender());
	Press(*pages, 40, 24); // the information page's back button
	// Back returns to the page that opened it, here the cover and not the table.
	EXPECT_EQ(pages->Front(), pages->Cover(1)->Root());
}

TEST_F(CatalogScreens, APressThePagesTakeNeverReachesTheCovers)
{
	const auto press = [&](float x, float y)
	{
		// These presses go through the catalog, which offers them to the pages and the strip. The
		// strip's own touch flag then tells whether the press got that far.
		m_qpm->handleTouch({QPMTouch::Began, x, y, x, y, 1});
		const bool strip = m_qpm->Strip().m_touchDown;
		// A press on the front cover would open its page: the strip's presses are cancelled.
		m_qpm->handleTouch({strip ? QPMTouch::Cancelled : QPMTouch::Ended, x, y, x, y, 1});
		return strip;
	};
	EXPECT_TRUE(press(160, 330)) << "the open cover area is the strip's";
	EXPECT_FALSE(press(TabX(0), kTabY)) << "the tab bar";
	// The buy button (its price too) opens the link, which the offline catalog
	// cannot resolve: a modal alert says so.
	EXPECT_FALSE(press(280, 70));
	// The state changes at once, but the alert comes only after more frames, hence the wait.
	ASSERT_EQ(m_qpm->GetState(), QPM_STATE_OPEN_LINK);
	ASSERT_TRUE(Run([&] { return !pages->AlertMessage().empty(); }));
	EXPECT_EQ(pages->AlertMessage(), QPMcStr::GetNSString(11));
	EXPECT_FALSE(press(160, 330)) << "behind the alert";
	const gui::IGUIElement* ok = FindButton(pages->Gui()->getRootGUIElement());
	ASSERT_NE(ok, nullptr);
	const auto at = ok->getAbsolutePosition().getCenter();
	EXPECT_FALSE(press(float(at.X), float(at.Y)));
	// The alert needs a frame to go away; after that the strip takes presses again.
	Frames(1);
	EXPECT_EQ(pages->AlertMessage(), L"");
	EXPECT_TRUE(press(160, 330));
}

TEST_F(CatalogScreens, TheCoverScreensShowTheFrontGame)
{
	QPMCoverPage& bs = *pages->Cover(1);
	QPMGame* front = m_qpm->BSList()[size_t(m_qpm->GetCoverIndex(1))];
	EXPECT_EQ(Text(bs.GameName()), front->m_name);
	EXPECT_EQ(Text(bs.TitleLabel()), QPMcStr::GetNSString(10));
	// The badge counts from 1 and the cover index from 0.
	EXPECT_EQ(Text(bs.RankNumber()), std::to_wstring(m_qpm->GetCoverIndex(1) + 1));
	ASSERT_NE(bs.ShownScreenshot(), nullptr);
	EXPECT_EQ(bs.ScreenshotAlpha(), 0.0f);
	Frames(31); // half a second
	// 31 frames of 0.016 s are 0.496 s, and the screenshot has faded in to about half by then. The
	// tolerance leaves room for a frame or two more or less.
	EXPECT_NEAR(bs.ScreenshotAlpha(), 0.5f, 0.04f);

	// A portrait screenshot shows in the portrait frame.
	QPMGame portrait;
	portrait.m_name = L"Tall";
	// Twice as high as wide, so the page has to choose its portrait frame, whose corner is checked
	// below.
	portrait.LoadScreenshots(CatalogFixture::Png(60, 120));
	bs.SetGame(&portrait, 0, 0);
	Frames(1);
	ASSERT_NE(bs.ShownScreenshot(), nullptr);
	EXPECT_EQ(bs.ShownScreenshot()->getRelativePosition().UpperLeftCorner, core::position2d<s32>(93, 58));
}

TEST_F(CatalogScreens, AnEmptyForYouListShowsItsTitleOnly)
{
	// The configuration is replaced by one that names no games, and the catalog is opened again on
	// the changed bundle.
	m_files->Write(m_files->Bundle() + "/QPMConfig", qpmpack::Config({}));
	Open();
	ASSERT_FALSE(HasFatalFailure());
	Press(*pages, TabX(1), kTabY);
	Frames(3);
	EXPECT_EQ(Text(pages->Cover(2)->TitleLabel()), QPMcStr::GetNSString(1));
	EXPECT_EQ(Text(pages->Cover(2)->GameName()), L"");
	EXPECT_EQ(pages->Cover(2)->ShownScreenshot(), nullptr);
}

TEST_F(CatalogScreens, TheTableBuildsOnlyTheRowsThatShow)
{
	// This vector owns the games; the table's list holds plain pointers to them.
	std::vector<std::unique_ptr<QPMGame>> games;
	std::vector<QPMGame*> list;
	for (int i = 0; i < 20; ++i)
	{
		games.push_back(std::make_unique<QPMGame>());
		QPMGameConfig config;
		// Rows 1, 5, 9, 13 and 17 get a demo code, which makes five. All twenty say their demo is
		// present, so the code alone decides who is on the free side.
		config.demoCode = i % 4 == 1 ? "DEMO" : "XXXX";
		games.back()->SetConfig(config);
		games.back()->m_demoState = QPMGame::DemoPresent;
		games.back()->m_name = L"Game " + std::to_wstring(i);
		list.push_back(games.back().get());
	}
	QPMTablePage& table = *pages->Table();
	table.SetGameList(list);
	QPMScrollList& rows = table.List();
	// 351 points of 70-point rows.
	EXPECT_EQ(rows.BuiltRows(), 6);
	// The full list is 20 * 70 = 1400 points high, less the 351 that show: 1049. Five rows fill
	// 350 points, so a sixth shows by one point and is built too. At an offset between rows it can
	// take seven.
	EXPECT_EQ(rows.MaxOffset(), 20 * 70 - 351);
	struct Case
	{
		float from, to;
		int offset, tapped;
	};
	// Drags scroll and stop at the ends; a press moving less than 15 taps its row.
	for (const Case& c : {Case{300, 200, 100, -1}, Case{200, 214, 86, 3}, Case{100, 600, 0, -1},
	                      Case{400, -2000, 20 * 70 - 351, -1}, Case{120, 120, 20 * 70 - 351, 15}})
	{
		ASSERT_TRUE(rows.Press(160, c.from));
		rows.Drag(c.from, c.to);
		EXPECT_EQ(rows.Offset(), c.offset) << c.from << " to " << c.to;
		EXPECT_EQ(rows.Release(160, c.to), c.tapped) << c.from << " to " << c.to;
		EXPECT_LE(rows.BuiltRows(), 7);
	}
	rows.Wheel(2);
	// Turning the wheel by 2 scrolls back by one row of 70 points.
	EXPECT_EQ(rows.Offset(), 20 * 70 - 351 - 70);
	EXPECT_FALSE(rows.Press(160, 60)) << "above the panel";
	// The free side lists only games with demo files, scrolled to the top.
	table.SetPaid(false);
	EXPECT_EQ(rows.Offset(), 0);
	EXPECT_EQ(table.Rows().Count(), 5);
	// Five rows need 350 of the 351 points, so nothing is left to scroll and all of them are
	// built.
	EXPECT_EQ(rows.MaxOffset(), 0);
	EXPECT_EQ(rows.BuiltRows(), 5);
}

TEST_F(CatalogScreens, TheInformationPageLaysOutNameStarsAndReflection)
{
	QPMInfoPage& info = *pages->Info();
	QPMGame game;
	game.m_icon = CatalogFixture::Png(64, 64, 0x3366CC);
	game.m_description = L"A long description.";
	struct Case
	{
		std::wstring name;
		int top;
	};
	// The second name is far too wide for the page, and the label then starts nine points higher.
	for (const Case& c : {Case{L"Short", 55}, Case{std::wstring(60, L'W'), 46}})
	{
		game.m_name = c.name;
		info.SetGame(&game, true, "");
		EXPECT_EQ(info.NameLabel()->getRelativePosition().UpperLeftCorner.Y, c.top);
	}
	ASSERT_NE(info.ReflectionTexture(), nullptr);
	// The reflection is a strip made from the 64 by 64 icon, and it is shown at its own height of
	// 18.
	EXPECT_EQ(info.ReflectionTexture()->getOriginalSize(), (core::dimension2d<s32>(63, 18)));
	EXPECT_EQ(info.Reflection()->getRelativePosition().getHeight(), 18);
	EXPECT_EQ(Text(info.BuyLabel()), QPMcStr::GetNSString(14));
}

TEST_F(CatalogScreens, AlertsAreOpaqueSoThePageDoesNotShowThrough)
{
	Press(*pages, TabX(4), kTabY);
	const gui::IGUISkin* skin = pages->Gui()->getSkin();
	// The alerts are drawn with the skin's colours, so one colour with an alpha below 255 would be
	// enough to let the page show through. That is why the whole table is walked.
	for (int c = 0; c < gui::EGDC_COUNT; ++c)
		EXPECT_EQ(skin->getColor(gui::EGUI_DEFAULT_COLOR(c)).getAlpha(), 255u) << c;
}

TEST_F(CatalogScreens, TheReviewFormTakesTypedTextAndChecksIt)
{
	Press(*pages, TabX(4), kTabY);
	QPMReviewPage& review = *pages->Review();
	// Choosing the game on the all-games page.
	Press(*pages, 160, 82);
	// The list's rows start at 68 and are 44 high. The press at 68 + 44 + 20 = 132 lands in row 1;
	// the tests that want all games press at 88, in row 0.
	ASSERT_EQ(pages->Front(), review.GameListRoot());
	Press(*pages, 160, 68 + 44 + 20); // row 1: the catalog's own game
	EXPECT_EQ(pages->Front(), review.Root());
	EXPECT_EQ(review.Form().GameCode(), m_qpm->Identity().game);

	struct Field
	{
		gui::IGUIEditBox* box;
		std::wstring typed;
	};
	// The nickname is typed as three spaces, which the box takes and only the check at sending
	// refuses.
	for (const Field& f : {Field{review.Nickname(), L"   "}, Field{review.Email(), L"zoe@example.com"},
	                       Field{review.Review(), L"Fun & fast, 100%"}})
	{
		const auto at = f.box->getAbsolutePosition().getCenter();
		Press(*pages, float(at.X), float(at.Y));
		EXPECT_EQ(Text(f.box), L"") << "the starting text goes";
		Type(*pages, f.typed);
		EXPECT_EQ(Text(f.box), f.typed);
	}
	// A nickname of spaces is refused; what was typed reaches the form as it stands.
	Press(*pages, 243, 129); // the send button
	// Sending copies the inputs into the form before checking them, so the review is there
	// although the nickname fails.
	EXPECT_EQ(review.Form().m_review, L"Fun & fast, 100%");
	Frames(1);
	EXPECT_EQ(pages->AlertMessage(), QPMcStr::GetNSString(32));
	const gui::IGUIElement* button = FindButton(pages->Gui()->getRootGUIElement());
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(Text(button), QPMcStr::GetNSString(19)) << "the alert's button speaks the catalog's language";
}

TEST_F(CatalogScreens, EditingShowsOkAndTheReviewRisesOverTheOtherInputs)
{
	Press(*pages, TabX(4), kTabY);
	QPMReviewPage& review = *pages->Review();
	// Kept so that the end of editing can be compared with the exact place the review started
	// from.
	const core::rect<s32> lowered = review.Review()->getRelativePosition();
	EXPECT_FALSE(review.OkButton()->isVisible());

	// Editing a one-line input shows OK but moves nothing; only the review rises.
	PressOn(*pages, review.Nickname());
	EXPECT_TRUE(review.OkButton()->isVisible()) << "editing a field";
	EXPECT_FALSE(review.Raised());
	PressOn(*pages, review.Review());
	ASSERT_TRUE(review.Raised());
	// It rises under its caption, now in the nickname's row, and grows inside the form's box.
	const core::rect<s32> raised = review.Review()->getRelativePosition();
	EXPECT_EQ(review.NicknameCaption()->getRelativePosition().UpperLeftCorner.Y,
	          review.Nickname()->getRelativePosition().UpperLeftCorner.Y);
	EXPECT_LT(raised.UpperLeftCorner.Y, lowered.UpperLeftCorner.Y);
	EXPECT_GT(raised.getHeight(), lowered.getHeight());
	EXPECT_LE(raised.LowerRightCorner.Y, kFormBoxBottom);
	// The raised review covers these two, so they have to be both hidden and disabled, or they
	// could still take a press or typing.
	for (const gui::IGUIElement* hidden : {review.Nickname(), review.Email()})
		EXPECT_FALSE(hidden->isVisible() || hidden->isEnabled());
	Type(*pages, L"Good");

	// OK ends editing: everything is back in its place and typing goes nowhere.
	PressOn(*pages, review.OkButton());
	EXPECT_FALSE(review.OkButton()->isVisible());
	EXPECT_FALSE(review.Raised());
	EXPECT_EQ(review.Review()->getRelativePosition(), lowered);
	EXPECT_TRUE(review.Nickname()->isVisible() && review.Email()->isEnabled());
	// With editing over no input has the focus, so this character must not turn up in the review.
	Type(*pages, L"!");
	EXPECT_EQ(Text(review.Review()), L"Good");

	// The e-mail row's foot, under the mail caption, is the e-mail input's. Return
	// in a field, or a press beside the inputs, ends editing.
	Press(*pages, 250, float(review.Email()->getAbsolutePosition().LowerRightCorner.Y - 3));
	EXPECT_EQ(pages->Gui()->getFocus(), review.Email());
	Key(*pages, kReturn);
	EXPECT_FALSE(review.Editing() || review.OkButton()->isVisible());
	PressOn(*pages, review.Review());
	Press(*pages, 120, 130);
	EXPECT_FALSE(review.Raised() || review.OkButton()->isVisible());
}

TEST_F(CatalogScreens, AFullFieldRefusesTypingButNotDeletingAndALongAddressSitsLower)
{
	Press(*pages, TabX(4), kTabY);
	QPMReviewPage& review = *pages->Review();
	const std::wstring many(200, L'W');
	for (gui::IGUIEditBox* field : {review.Nickname(), review.Email()})
	{
		PressOn(*pages, field);
		Type(*pages, many);
		// How many letters fit depends on the font, so the count is measured here and not written
		// down.
		const size_t full = std::wstring(Text(field)).size();
		EXPECT_GT(full, 0u);
		EXPECT_LT(full, many.size()) << "typing stops once the text fills the field";
		Key(*pages, kBackspace);
		EXPECT_EQ(Text(field).size(), full - 1) << "deleting is always taken";
		// One letter was deleted, so the first W fits and the second is refused.
		Type(*pages, L"WW");
		EXPECT_EQ(Text(field).size(), full);
	}
	PressOn(*pages, review.Review());
	Type(*pages, many);
	EXPECT_EQ(Text(review.Review()), many) << "the review text is not a field";
	PressOn(*pages, review.OkButton());

	// Above 38 characters the address is set smaller, two points lower.
	const int y = review.Email()->getRelativePosition().UpperLeftCorner.Y;
	// The longer address comes first, so the second case also proves that the input moves back up.
	const struct
	{
		size_t length;
		int drop;
	} cases[] = {{39, 2}, {38, 0}};
	for (const auto& c : cases)
	{
		review.Email()->setText(std::wstring(c.length, L'a').c_str());
		// The text is set from outside, and the press that starts editing comes before the
		// position is read.
		PressOn(*pages, review.Email());
		EXPECT_EQ(review.Email()->getRelativePosition().UpperLeftCorner.Y, y + c.drop) << c.length;
		PressOn(*pages, review.OkButton());
	}
}

TEST_F(CatalogScreens, TheInputsAreOutlinedLevelWithTheirCaptionsAndApart)
{
	Press(*pages, TabX(4), kTabY);
	QPMReviewPage& review = *pages->Review();
	// Only the one-line inputs are checked against a caption on their level; the review's outline
	// joins the list after the loop.
	const struct
	{
		const gui::IGUIStaticText* caption;
		gui::IGUIEditBox* input;
	} rows[] = {{review.NicknameCaption(), review.Nickname()}, {review.EmailCaption(), review.Email()}};
	std::vector<core::rect<s32>> rims;
	for (const auto& row : rows)
	{
		SCOPED_TRACE(Text(row.caption));
		const core::rect<s32> caption = row.caption->getAbsolutePosition(),
		                      input = row.input->getAbsolutePosition();
		EXPECT_EQ(caption.getCenter().Y, input.getCenter().Y) << "caption and value stand level";
		const QPMFieldFrame* rim = RimOf(row.input);
		ASSERT_NE(rim, nullptr) << "every input has an outline";
		rims.push_back(rim->getAbsolutePosition());
		// The caption's box may reach under the outline, so the measured width of its text is
		// used.
		EXPECT_GT(rims.back().UpperLeftCorner.X, caption.UpperLeftCorner.X + row.caption->getTextWidth())
		    << "the outline starts after the caption's text";
		EXPECT_LE(rims.back().UpperLeftCorner.X, input.UpperLeftCorner.X);
		EXPECT_GE(rims.back().UpperLeftCorner.Y, input.UpperLeftCorner.Y) << "the rim stands in its row";
		EXPECT_LE(rims.back().LowerRightCorner.Y, input.LowerRightCorner.Y);
	}
	const QPMFieldFrame* reviewRim = RimOf(review.Review());
	ASSERT_NE(reviewRim, nullptr);
	rims.push_back(reviewRim->getAbsolutePosition());
	EXPECT_LE(rims.back().LowerRightCorner.Y, kFormBoxBottom);
	// The outlines were stored from top to bottom, so comparing neighbours is enough. The strict
	// comparison does not even let them touch.
	for (size_t i = 0; i + 1 < rims.size(); ++i)
		EXPECT_LT(rims[i].LowerRightCorner.Y, rims[i + 1].UpperLeftCorner.Y)
		    << "outlines " << i << " and next";

	// The outline lights while its input is edited, and the rim takes no press.
	EXPECT_FALSE(RimOf(review.Email())->Lit());
	PressOn(*pages, review.Email());
	EXPECT_EQ(pages->Gui()->getFocus(), review.Email());
	EXPECT_TRUE(RimOf(review.Email())->Lit());
	EXPECT_FALSE(RimOf(review.Nickname())->Lit());
	// This point is on the outline itself, and the press has to go through it to the input
	// underneath.
	Press(*pages, float(rims[0].getCenter().X), float(rims[0].UpperLeftCorner.Y));
	EXPECT_EQ(pages->Gui()->getFocus(), review.Nickname());
	// The rows meet: a press between two rims is still a row's.
	Press(*pages, float(rims[1].getCenter().X), float(rims[1].UpperLeftCorner.Y - 1));
	EXPECT_EQ(pages->Gui()->getFocus(), review.Email());
}

TEST_F(CatalogScreens, TheChooseGameFieldShowsTheChoiceClearOfItsArrowAndOpensTheList)
{
	Press(*pages, TabX(4), kTabY);
	QPMReviewPage& review = *pages->Review();
	EXPECT_EQ(Text(review.ChooseLabel()), QPMcStr::GetNSString(45));
	const core::rect<s32> field = review.ChooseButton()->getAbsolutePosition();
	const core::rect<s32> label = review.ChooseLabel()->getAbsolutePosition();
	// The arrow is the field's picture, right of the label.
	const gui::IGUIElement* arrow = nullptr;
	// The arrow is recognised by being an image among the button's children.
	for (const gui::IGUIElement* child : review.ChooseButton()->getChildren())
		if (child->getType() == gui::EGUIT_IMAGE)
			arrow = child;
	ASSERT_NE(arrow, nullptr);
	EXPECT_LT(label.LowerRightCorner.X, arrow->getAbsolutePosition().UpperLeftCorner.X);
	EXPECT_TRUE(field.isRectCollided(arrow->getAbsolutePosition()));

	// A press on the caption opens the list; a long name comes back shortened to the label.
	PressOn(*pages, review.ChooseLabel());
	ASSERT_EQ(pages->Front(), review.GameListRoot());
	Press(*pages, 160, 68 + 44 + 20);
	ASSERT_EQ(pages->Front(), review.Root());
	const std::wstring shown = Text(review.ChooseLabel());
	EXPECT_FALSE(shown.empty());
	// The label's width was read before the choice, so a name that widened the label would fail
	// here.
	EXPECT_LE(review.ChooseLabel()->getTextWidth(), label.getWidth()) << shown;
}

TEST_F(CatalogScreens, AnEmptyReviewLeftOutsideEditingHoldsOneSpace)
{
	Press(*pages, TabX(4), kTabY);
	QPMReviewPage& review = *pages->Review();
	PressOn(*pages, review.Review());
	EXPECT_EQ(Text(review.Review()), L"");
	PressOn(*pages, review.OkButton());
	// OK leaves one space in an empty review, and starting to edit takes it out again, so it does
	// not end up in front of typed text.
	EXPECT_EQ(Text(review.Review()), L" ");
	PressOn(*pages, review.Review());
	EXPECT_EQ(Text(review.Review()), L"") << "editing takes the space away";
	// Choosing the game ends editing the same way.
	Press(*pages, 160, 82);
	ASSERT_EQ(pages->Front(), review.GameListRoot());
	EXPECT_FALSE(review.Editing());
	EXPECT_EQ(Text(review.Review()), L" ");
	Press(*pages, 160, 68 + 20);
	// The space counts as no review.
	review.Nickname()->setText(L"Moth");
	review.Email()->setText(L"moth@example.org");
	Press(*pages, 243, 129);
	Frames(1);
	EXPECT_EQ(pages->AlertMessage(), QPMcStr::GetNSString(33));
}

TEST_F(CatalogScreens, WhileTheReviewPostsTabsAndFormTakeNoPressesAndBackStays)
{
	auto server = std::make_unique<zov::test::TestHttpServer>();
	// This route gives no answer, which keeps the form posting until the server is destroyed
	// below.
	server->SetRoute("/redir/review.php", {200, "", "", zov::test::TestHttpServer::Mode::Silent});
	// The catalog is opened a second time because the server's address is handed over when it is
	// built.
	Open(server->Base());
	ASSERT_FALSE(HasFatalFailure());
	Press(*pages, TabX(4), kTabY);
	QPMReviewPage& review = *pages->Review();
	Press(*pages, 160, 82);
	Press(*pages, 160, 68 + 20); // row 0: all games
	review.Nickname()->setText(L"Moth");
	review.Email()->setText(L"moth@example.org");
	review.Review()->setText(L"Fine game");
	Press(*pages, 243, 129);
	// The checks below mean something only while the transfer is still open.
	ASSERT_TRUE(review.Form().IsPosting());
	EXPECT_FALSE(pages->Tabs()->Enabled());
	EXPECT_NE(pages->Tabs()->Title(0)->getOverrideColor(), QPMWidgets::kTitleGrey) << "disabled tabs dim";
	EXPECT_TRUE(pages->SpinnerShown());

	// Neither the tab nor the choose-game field may react: the review tab stays selected and its
	// root page in front.
	Press(*pages, TabX(0), kTabY);
	Press(*pages, 160, 82);
	EXPECT_EQ(pages->Tabs()->Selected(), QPMTabBar::kReviewTab);
	EXPECT_EQ(pages->Front(), review.Root());
	Press(*pages, 40, 24);
	EXPECT_EQ(m_qpm->GetState(), QPM_STATE_SHOWN) << "back does not close the catalog while it posts";

	// Destroying the server breaks the connection. The transfer ends in real time, while frames
	// only move the fixture's clock, so the test waits for it before painting.
	server.reset(); // the post fails
	QPMHttpTransfer::WaitIdle(5000);
	ASSERT_TRUE(Run([&] { return !pages->AlertMessage().empty(); }));
	EXPECT_EQ(pages->AlertMessage(), QPMcStr::GetNSString(36));
	EXPECT_TRUE(pages->Tabs()->Enabled());
	EXPECT_EQ(pages->Tabs()->Title(0)->getOverrideColor(), QPMWidgets::kTitleGrey);
	EXPECT_FALSE(pages->SpinnerShown());
	// Return closes the alert, which would otherwise take the press on back. With the posting
	// over, the same press now closes the catalog.
	Key(*pages, kReturn);
	Frames(1);
	Press(*pages, 40, 24);
	EXPECT_EQ(m_qpm->GetState(), QPM_STATE_QUIT);
}

TEST_F(CatalogScreens, InLinkCheckModeABuyPressHeldThreeSecondsOpensTheLinkAShorterOneShowsIt)
{
	// These touches go through the catalog, like those of a real finger, and not straight to the
	// pages.
	const auto touch = [&](int phase, float x, float y) { m_qpm->handleTouch({phase, x, y, x, y, 1}); };
	// Each digit becomes a short press, on the left for 1 and on the right for 2. The full row
	// switches the mode on.
	for (const char* d = "21222121"; *d; ++d)
	{
		const float x = *d == '1' ? 10 : 300, y = *d == '1' ? 380 : 410;
		touch(QPMTouch::Began, x, y);
		touch(QPMTouch::Ended, x, y);
	}
	ASSERT_TRUE(m_qpm->getCheatState());
	Key(*pages, kReturn);
	Frames(1);

	const auto holdBuy = [&](int frames)
	{
		// The press is held for as many frames as are painted between its start and its end, on
		// the fixture's clock.
		touch(QPMTouch::Began, 262, 71);
		Frames(frames);
		touch(QPMTouch::Ended, 262, 71);
	};
	// 180 * 0.016 = 2.88 s stays under three seconds, and 190 * 0.016 = 3.04 s goes over it.
	holdBuy(180); // 2.88 s
	EXPECT_EQ(m_qpm->GetState(), QPM_STATE_SHOWN);
	EXPECT_NE(pages->AlertMessage().find(L"/redir/?from="), std::wstring::npos) << "the link is shown";
	// The alert with the link has to be gone first, or it would take the next press.
	Key(*pages, kReturn);
	Frames(1);
	holdBuy(190); // 3.04 s
	EXPECT_EQ(m_qpm->GetState(), QPM_STATE_OPEN_LINK);
}

TEST(CatalogSpinner, TurnsATwelfthAStepOnceASecond)
{
	// The frame is the fraction of the current second times 12, rounded down: 0.99 gives 11.88, so
	// 11, and 7.25 gives 3. A negative time shows frame 0.
	const std::pair<double, int> cases[] = {{0, 0},   {0.1, 1},  {0.5, 6}, {0.99, 11},
	                                        {1.0, 0}, {7.25, 3}, {-1, 0}};
	for (const auto& [seconds, frame] : cases)
		EXPECT_EQ(QPMSpinner::FrameAt(seconds), frame) << seconds;
}
