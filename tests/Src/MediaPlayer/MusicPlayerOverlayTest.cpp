// The music player as the level shows it: its sprite bank gives the touch
// areas, the touch pad's mouse drives it, and each state paints its frames
// where the bank (laid out on the 480 x 320 touch screen) places them.
#include "BankPixelTest.h"
#include "MusicFolder.h"

#include "Common/Input/InputManager.h"
#include "Common/Input/Mouse.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "MediaPlayer/MusicLibrary.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"

#include <string>

using namespace zov;

namespace
{
constexpr u32 Black = 0x000000FFu;
constexpr u32 Red = 0xFF0000FFu;
constexpr u32 Green = 0x00FF00FFu;
constexpr u32 Blue = 0x0000FFFFu;

// Frame number, colour, spot (x, y) and size on the touch screen; frames
// 13 and 14 are painted per row, so their spot is relative.
struct Piece
{
	int frame;
	const char* module;
	int x, y;
};
constexpr Piece Pieces[] = {
    {2, "r40", 10, 10},    // icon
    {3, "g40", 10, 10},    // icon pressed
    {5, "g40", 150, 10},   // next pressed (its area)
    {6, "b40", 100, 10},   // playing (the play/pause area)
    {7, "g40", 60, 10},    // previous pressed (its area)
    {8, "r40", 200, 10},   // list button
    {9, "g40", 10, 60},    // albums pressed
    {10, "g40", 10, 110},  // artists pressed
    {11, "g40", 10, 160},  // all songs pressed
    {12, "g40", 10, 210},  // back pressed
    {13, "b300", 0, 0},    // row highlight
    {14, "r20", 0, 0},     // row icon
    {15, "r40", 430, 280}, // list backdrop
    {16, "r40", 430, 10},  // list header (English)
    {22, "r40", 300, 10},  // window (English)
    {28, "g40", 200, 10},  // list button pressed (English)
};

std::string PlayerManifest()
{
	std::string m = "design 480 320\nimage mp_red.png\nimage mp_green.png\nimage mp_blue.png\n"
	                "module r40 mp_red.png 0 0 8 8 size 40 40\nmodule g40 mp_green.png 0 0 8 8 size 40 40\n"
	                "module b40 mp_blue.png 0 0 8 8 size 40 40\nmodule b300 mp_blue.png 0 0 8 8 size 300 38\n"
	                "module r20 mp_red.png 0 0 8 8 size 20 20\n";
	for (int frame = 0; frame < 34; ++frame)
	{
		const Piece* piece = nullptr;
		for (const Piece& p : Pieces)
			if (p.frame == frame)
				piece = &p;
		if (piece)
			m += "frame f" + std::to_string(frame) + "\n  piece " + piece->module + " " +
			     std::to_string(piece->x) + " " + std::to_string(piece->y) + "\n";
		else
			m += "frame -\n";
	}
	return m + "anim a\n  show 0 4\n  show 1 4\n";
}

class OverlayTest : public quill::test::BankPixelTest
{
protected:
	void SetUp() override
	{
		BankPixelTest::SetUp();
		if (HasFatalFailure())
			return;
		IPHONE_SYSTEM_VERSION = 3;
		g_isInterrupted = false;
		g_isInIGM = false;
		writeBank(InGameMediaPlayer::SPRITE_FILE, PlayerManifest(), 8, 8);
		solid("data/2d/mp_red.png", 0xFFFF0000);
		solid("data/2d/mp_green.png", 0xFF00FF00);
		solid("data/2d/mp_blue.png", 0xFF0000FF);
		mouse = static_cast<Mouse*>(
		    InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
		CSoundManager::GetSingletonPtr()->StartUp();
	}
	void TearDown() override
	{
		InGameMediaPlayer::DeleteSingleton();
		CSoundManager::DeleteSingleton();
		CMusicLibrary::SetSharedFolder("");
		InputManager::DeleteSingleton();
		BankPixelTest::TearDown();
	}

	InGameMediaPlayer& Player(int songs)
	{
		const auto music = dir.path() / "music";
		for (int i = 0; i < songs; ++i)
		{
			const std::string title = "Song " + std::to_string(i);
			EXPECT_TRUE(
			    qm::test::WriteTrack(music / (title + ".wav"), title.c_str(), "Artist", "Album", 1.0));
		}
		std::filesystem::create_directories(music);
		CMusicLibrary::SetSharedFolder(music.string());
		auto* p = new InGameMediaPlayer();
		EXPECT_TRUE(p->StartUp());
		return *p;
	}

	// One frame: input published, the player updated and drawn.
	void Frame(InGameMediaPlayer& p)
	{
		InputManager::GetSingletonPtr()->Update();
		p.Update(16);
		beginFrame();
		p.Render();
		endFrame();
	}
	void Down(InGameMediaPlayer& p, int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->PressButton(0);
		Frame(p);
	}
	void Tap(InGameMediaPlayer& p, int x, int y)
	{
		Down(p, x, y);
		mouse->ReleaseButton(0);
		Frame(p);
	}

	Mouse* mouse = nullptr;
};

TEST_F(OverlayTest, TheBankGivesTheAreasTheMouseTouches)
{
	InGameMediaPlayer& p = Player(3);
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	Tap(p, 70, 30); // beside the icon: nothing
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_ICON);
	Tap(p, 30, 30);
	Frame(p);
	ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_WINDOW);

	Tap(p, 120, 30); // play/pause
	EXPECT_TRUE(p.IsPlaying());
	Frame(p);
	EXPECT_EQ(p.GetTitleLabel(), L"Artist - Song 0");
	Tap(p, 170, 30); // next
	Frame(p);
	EXPECT_EQ(p.GetTitleLabel(), L"Artist - Song 1");
	Tap(p, 80, 30); // previous
	Frame(p);
	EXPECT_EQ(p.GetTitleLabel(), L"Artist - Song 0");
	Tap(p, 120, 30);
	EXPECT_FALSE(p.IsPlaying());

	Tap(p, 220, 30); // the list button
	Frame(p);
	ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_LIST);
	Tap(p, 30, 80); // albums
	Frame(p);
	EXPECT_EQ(p.GetBrowseMode(), InGameMediaPlayer::MODE_ALBUMS);
	Tap(p, 30, 230); // back: the songs of an album would return to the albums; the albums go to the icon
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_ICON);
}

TEST_F(OverlayTest, EachStatePaintsItsFramesAndThePressedOnes)
{
	InGameMediaPlayer& p = Player(3);
	Frame(p);
	EXPECT_EQ(logical(30, 30), Black) << "hidden";

	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	EXPECT_EQ(logical(30, 30), Red);
	EXPECT_EQ(logical(320, 30), Black) << "no window in the icon state";
	Down(p, 30, 30);
	EXPECT_EQ(logical(30, 30), Green) << "the icon while the finger is on it";
	mouse->ReleaseButton(0);
	Frame(p);
	Frame(p);
	ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_WINDOW);

	EXPECT_EQ(logical(320, 30), Red) << "the window";
	EXPECT_EQ(logical(30, 30), Red) << "the icon in the window";
	EXPECT_EQ(logical(170, 30), Black);
	Down(p, 170, 30);
	EXPECT_EQ(logical(170, 30), Green) << "next, pressed";
	EXPECT_EQ(logical(80, 30), Black);
	mouse->ReleaseButton(0);
	Frame(p);
	Tap(p, 120, 30); // play
	EXPECT_EQ(logical(120, 30), Blue) << "the pause symbol while playing";

	Tap(p, 220, 30);
	Frame(p);
	ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_LIST);
	EXPECT_EQ(logical(450, 300), Red) << "the backdrop";
	EXPECT_EQ(logical(450, 30), Red) << "the header";
	EXPECT_EQ(logical(320, 30), Black) << "no window under the list";
	// Row 0 is chosen: its highlight from (161, 57), every row's icon at (180, 40k + 61).
	EXPECT_EQ(logical(300, 75), Blue);
	EXPECT_EQ(logical(300, 115), Black) << "row 1 is not chosen";
	EXPECT_EQ(logical(190, 71), Red);
	EXPECT_EQ(logical(190, 111), Red);
	EXPECT_EQ(logical(190, 151), Red);
	EXPECT_EQ(logical(190, 191), Black) << "three songs, three rows";
	Down(p, 30, 180);
	EXPECT_EQ(logical(30, 180), Green) << "all songs, pressed";
}

TEST_F(OverlayTest, RowsCutByTheListsEdgesAreClippedToIt)
{
	InGameMediaPlayer& p = Player(9);
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	Tap(p, 30, 30);
	Frame(p);
	Tap(p, 220, 30);
	Frame(p);
	ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_LIST);
	Down(p, 300, 250);
	mouse->SetCursor(300, 190);
	Frame(p);
	mouse->ReleaseButton(0);
	Frame(p);
	ASSERT_EQ(p.GetScroll(), 60);
	// The first row shown starts 20 above the list (56): its icon, at 41..61, shows only below 56.
	EXPECT_EQ(logical(190, 52), Black);
	EXPECT_EQ(logical(190, 59), Red);
	// The row at 276 has its icon at 281..301, cut at the list's bottom (293).
	EXPECT_EQ(logical(190, 290), Red);
	EXPECT_EQ(logical(190, 297), Black);
}

TEST_F(OverlayTest, WithoutItsBankThePlayerStaysHidden)
{
	std::filesystem::remove(dir.path() / InGameMediaPlayer::SPRITE_FILE);
	InGameMediaPlayer& p = Player(1);
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	Tap(p, 30, 30);
	Frame(p);
	EXPECT_NE(p.GetState(), InGameMediaPlayer::STATE_WINDOW);
	EXPECT_EQ(logical(30, 30), Black);
}
} // namespace
