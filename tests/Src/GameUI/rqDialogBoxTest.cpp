// The dialog box: buttons by type, key navigation, back keys, the tap that
// fires after the release, the pressed and blinking frame, and the layout.
#include "Game/rqDialogBox.h"

#include "Common/GameKeys.h"

#include "../MenuTestEnv.h"

#include <gtest/gtest.h>

namespace
{
class DialogTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		menu.AddMenuBanks();
		qm_test::MenuTestEnv::LoadStrings();
	}
	// One frame of the box: input published, update, draw (which places the buttons).
	E_DIALOGBOX Frame()
	{
		menu.Publish();
		const E_DIALOGBOX r = box.Update();
		box.Draw();
		return r;
	}
	const wchar_t* Str(int i) { return LangMgr::GetString(LangMgr::TEXT_MENU, i); }

	qm_test::MenuTestEnv menu;
	rqDialogBox box;
};

// Logical touch points inside the buttons of a three-button box (centres y 410, 490, 570).
constexpr int kButtonX = 231;
constexpr int kButton0Y = 170;
constexpr int kButton2Y = 265;
} // namespace

TEST_F(DialogTest, EachTypeGetsItsButtonsLabelsResultsAndSelection)
{
	struct Case
	{
		unsigned type;
		int count;
		std::vector<int> labels;
		std::vector<int> results;
		int selected;
	};
	const Case cases[] = {
	    {1, 1, {2}, {1}, 0},       {2, 2, {2, 4}, {1, 2}, 1}, {4, 3, {7, 8, 4}, {3, 4, 2}, 1},
	    {5, 2, {7, 8}, {3, 4}, 1}, {7, 2, {7, 8}, {3, 4}, 1}, {3, 0, {}, {}, 0},
	    {6, 0, {}, {}, 0},         {9, 0, {}, {}, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.type);
		ASSERT_TRUE(box.Init(L"title", L"text", c.type, 0));
		EXPECT_EQ(box.GetBtnNum(), c.count);
		EXPECT_EQ(box.GetSelected(), c.selected);
		for (int i = 0; i < c.count; ++i)
		{
			EXPECT_EQ(box.GetBtnLabel(i), Str(c.labels[i]));
			EXPECT_EQ(box.GetBtnResult(i), c.results[i]);
		}
		EXPECT_EQ(box.GetTouchCounter(), -1);
	}
}

TEST_F(DialogTest, InitFailsWithoutItsPicture)
{
	CelbankManager::GetSingletonPtr()->RemoveAllCelbanks();
	std::filesystem::remove(menu.env.path("data/2d/menu_resource.celpack"));
	EXPECT_FALSE(box.Init(L"t", L"x", 2, 0));
}

TEST_F(DialogTest, ButtonCountIsAtMostThreeAndNullLabelsReadNNN)
{
	ASSERT_TRUE(box.Init(L"t", L"x", 3, 0));
	box.SetBtnNum(5);
	EXPECT_EQ(box.GetBtnNum(), 3);
	box.SetBtn(nullptr, 2, 4);
	box.SetBtn(L"ignored", 3, 1);
	box.SetBtn(L"ignored", -1, 1);
	EXPECT_STREQ(box.GetBtnLabel(2), L"NNN");
	EXPECT_EQ(box.GetBtnResult(2), 4);
	box.Show();
	box.SetBtnNum(-2);
	EXPECT_EQ(box.GetBtnNum(), 0);
	menu.keyboard->PressKey(PAD_KEY_JUMP);
	EXPECT_EQ(Frame(), DIALOGBOX_NONE) << "no button, no result";
}

TEST_F(DialogTest, KeysMoveTheSelectionWithWrapAndSound)
{
	ASSERT_TRUE(box.Init(L"t", L"x", 2, 0));
	box.Show();
	menu.keyboard->PressKey(PAD_KEY_RIGHT);
	EXPECT_EQ(Frame(), DIALOGBOX_NONE);
	menu.keyboard->ReleaseKey(PAD_KEY_RIGHT);
	EXPECT_EQ(box.GetSelected(), 0) << "RIGHT wraps from the last button";
	EXPECT_EQ(menu.CountSound("SFX/BROWSE"), 1);
	menu.keyboard->PressKey(PAD_KEY_LEFT);
	Frame();
	menu.keyboard->ReleaseKey(PAD_KEY_LEFT);
	EXPECT_EQ(box.GetSelected(), 1);
	// Moved by keys with no finger down: no button shows pressed.
	EXPECT_EQ(box.GetBtnFrame(1), 12);

	// With vertical navigation, UP and DOWN move and LEFT does not.
	ASSERT_TRUE(box.Init(L"t", L"x", 4, 1));
	box.Show();
	menu.keyboard->PressKey(PAD_KEY_LEFT);
	Frame();
	menu.keyboard->ReleaseKey(PAD_KEY_LEFT);
	EXPECT_EQ(box.GetSelected(), 1);
	menu.keyboard->PressKey(PAD_KEY_DOWN);
	Frame();
	menu.keyboard->ReleaseKey(PAD_KEY_DOWN);
	EXPECT_EQ(box.GetSelected(), 2);
	menu.keyboard->PressKey(PAD_KEY_DOWN);
	Frame();
	menu.keyboard->ReleaseKey(PAD_KEY_DOWN);
	EXPECT_EQ(box.GetSelected(), 0);

	// One button: the keys do nothing and make no sound.
	ASSERT_TRUE(box.Init(L"t", L"x", 1, 0));
	box.Show();
	menu.sounds.clear();
	menu.keyboard->PressKey(PAD_KEY_RIGHT);
	Frame();
	EXPECT_EQ(box.GetSelected(), 0);
	EXPECT_TRUE(menu.sounds.empty());
}

TEST_F(DialogTest, ConfirmAndBackKeys)
{
	struct Case
	{
		unsigned type;
		int key;
		E_DIALOGBOX result;
		bool shownAfter;
	};
	const Case cases[] = {
	    {2, PAD_KEY_JUMP, DIALOGBOX_BACK, false}, // selected second button of type 2 gives 2
	    {4, PAD_KEY_PAUSE, DIALOGBOX_NO, false},  {1, PAD_KEY_JUMP, DIALOGBOX_OK, false},
	    {2, PAD_KEY_WHIP, DIALOGBOX_BACK, true},  {4, PAD_KEY_WHIP, DIALOGBOX_BACK, true},
	    {1, PAD_KEY_WHIP, DIALOGBOX_NONE, true},  {5, PAD_KEY_WHIP, DIALOGBOX_NONE, true},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "type " << c.type << " key " << c.key);
		ASSERT_TRUE(box.Init(L"t", L"x", c.type, 0));
		box.Show();
		menu.keyboard->PressKey(c.key);
		EXPECT_EQ(Frame(), c.result);
		menu.keyboard->ReleaseKey(c.key);
		EXPECT_EQ(box.IsShow(), c.shownAfter);
		Frame();
	}
	// A hidden box does nothing.
	ASSERT_TRUE(box.Init(L"t", L"x", 1, 0));
	box.Hide();
	menu.keyboard->PressKey(PAD_KEY_JUMP);
	EXPECT_EQ(Frame(), DIALOGBOX_NONE);
}

TEST_F(DialogTest, ATapSelectsAtOnceAndFires28FramesAfterTheRelease)
{
	ASSERT_TRUE(box.Init(L"t", L"x", 4, 0));
	box.Show();
	Frame(); // places the buttons
	ASSERT_EQ(box.GetSelected(), 1);

	menu.TouchDown(kButtonX, kButton0Y);
	EXPECT_EQ(Frame(), DIALOGBOX_NONE);
	EXPECT_EQ(box.GetSelected(), 0) << "a finger down selects the button under it";
	EXPECT_EQ(box.GetTouchCounter(), 0);
	EXPECT_EQ(box.GetBtnFrame(0), 13);
	EXPECT_EQ(box.GetBtnFrame(1), 12);

	menu.TouchUp(kButtonX, kButton0Y);
	EXPECT_EQ(Frame(), DIALOGBOX_NONE);
	EXPECT_EQ(menu.CountSound("SFX/BROWSE"), 1);
	EXPECT_EQ(menu.CountSound("SFX/WORMHOP2"), 1);
	std::vector<int> pressedFrames;
	int fired = 0;
	for (int f = 1; f <= 40 && !fired; ++f)
	{
		if (box.GetBtnFrame(0) == 13)
			pressedFrames.push_back(box.GetTouchCounter());
		if (Frame() != DIALOGBOX_NONE)
			fired = f;
	}
	EXPECT_EQ(fired, 28);
	EXPECT_FALSE(box.IsShow());
	EXPECT_EQ(box.GetTouchCounter(), -1);
	EXPECT_EQ(pressedFrames, (std::vector<int>{8, 9, 18, 19, 28, 29})) << "the tapped button blinks";
}

TEST_F(DialogTest, ALiftOutsideEveryButtonFiresNothing)
{
	ASSERT_TRUE(box.Init(L"t", L"x", 4, 0));
	box.Show();
	Frame();
	menu.TouchDown(kButtonX, kButton2Y);
	Frame();
	EXPECT_EQ(box.GetSelected(), 2);
	menu.TouchUp(20, 20);
	for (int f = 0; f < 40; ++f)
		EXPECT_EQ(Frame(), DIALOGBOX_NONE);
	EXPECT_TRUE(box.IsShow());
	EXPECT_EQ(box.GetTouchCounter(), -1);
	EXPECT_EQ(box.GetBtnFrame(2), 12);
}

TEST_F(DialogTest, ButtonsAndTextBoxAreLaidOutByCountAndRows)
{
	struct Case
	{
		unsigned type;
		std::vector<int> ys;
	};
	for (const Case& c : {Case{1, {490}}, Case{2, {360, 510}}, Case{4, {410, 490, 570}}})
	{
		ASSERT_TRUE(box.Init(L"t", L"x", c.type, 0));
		EXPECT_EQ(box.GetBtnCenterX(), 640) << "centred under the centred message";
		for (size_t i = 0; i < c.ys.size(); ++i)
			EXPECT_EQ(box.GetBtnCenterY(static_cast<int>(i)), c.ys[i]);
	}
	// No font: the text box keeps its smallest height of 60.
	EXPECT_EQ(box.GetTextBox(), zov::core::rect<int>(190, 360 - 30 - 100, 1090, 360 + 30 + 20));

	menu.AddFonts();
	FontManager::DeleteSingleton(); // forgets the fonts it failed to find before
	// Words of 80 units and blanks of 6: nine words to a row of 840.
	auto words = [](int n)
	{
		std::wstring w;
		for (int i = 0; i < n; ++i)
			w += i ? L" AAAA" : L"AAAA";
		return w;
	};
	const std::wstring text = words(27);
	ASSERT_TRUE(box.Init(L"t", text.c_str(), 1, 0));
	const int h = 3 * (40 + 3); // "H" reads at least the 40-unit line height
	EXPECT_EQ(box.GetTextBox(), zov::core::rect<int>(190, 360 - h / 2 - 100, 1090, 360 + h / 2 + 20));

	// Three texts: rows of both texts at width 540 (six words), as far apart
	// as the font draws them (the 40-unit row, then the spacing), no buttons;
	// the box is centred on the screen.
	const std::wstring a = words(12), b = words(6);
	ASSERT_TRUE(box.Init(L"t", a.c_str(), b.c_str(), 0, 0));
	EXPECT_EQ(box.GetBtnNum(), 0);
	const int h3 = 3 * (40 + 3);
	const int f = 240 - h3 / 2;
	EXPECT_EQ(box.GetTextBox(), zov::core::rect<int>(640 - 280, f - 10, 640 + 280, f + h3 + 10));
}
