/*
 * Drives the in-game music player through scripted touches, frame by frame, and checks its state,
 * list, title and effect on the level music. The fixture writes a small tagged library and a level
 * track into a temporary folder, points the music library there and starts a player whose touch
 * areas are fixed numbers. Helpers then queue one touch per frame, followed by an update and a
 * render. State changes wait for the next update, so many tests run an empty frame before looking
 * at the state. The player, sound manager and shared folder are global and are reset after each
 * test.
 */
#include "MediaPlayer/InGameMediaPlayer.h"
#include "MediaPlayer/MusicLibrary.h"
#include "MediaPlayer/cMediaPlayer.h"
#include "MusicFolder.h"
#include "ScopedTempDir.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"

#include <cstring>
#include <deque>
#include <gtest/gtest.h>

using qm::test::WriteTrack;
using zov::core::rect;

extern char appPath[1024];

namespace
{
// The player with a stand-in for its sprite bank and a scripted touch.
class TestPlayer : public InGameMediaPlayer
{
public:
	// Each read removes the front entry, so a test queues one touch for each update. With nothing
	// queued the player sees a default touch.
	std::deque<Touch> touches;
	float textWidth = 0;

protected:
	// These rectangles are what the coordinates in the tests aim at: (20, 20) hits the icon, (100,
	// 10) play/pause, (185, 15) the list button and (420, 20) back.
	bool LoadSprite(TouchAreas& a) override
	{
		a.icon = rect<int>(0, 0, 40, 40);
		a.previous = rect<int>(50, 0, 80, 30);
		a.playPause = rect<int>(90, 0, 120, 30);
		a.next = rect<int>(130, 0, 160, 30);
		a.listButton = rect<int>(170, 0, 200, 30);
		a.albums = rect<int>(10, 300, 60, 319);
		a.artists = rect<int>(70, 300, 120, 319);
		a.allSongs = rect<int>(130, 300, 180, 319);
		a.back = rect<int>(400, 0, 470, 40);
		a.highlight = rect<int>(0, 0, 300, 40);
		return true;
	}
	Touch ReadTouch() override
	{
		if (touches.empty())
			return Touch();
		Touch t = touches.front();
		touches.pop_front();
		return t;
	}
	float MeasureText(const std::wstring&, float) override { return textWidth; }
};

class InGameMediaPlayerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Tests below change these globals (version 2, pause menu open), so each test starts by
		// putting them back.
		IPHONE_SYSTEM_VERSION = 3;
		g_isInterrupted = false;
		g_isInIGM = false;
		std::strcpy(appPath, (dir.path().string() + "/").c_str());
		std::filesystem::create_directories(dir.path() / "data/sounds/MUSIC");
		ASSERT_TRUE(qm::test::WriteTone(dir.path() / "data/sounds/MUSIC/m_level.wav", qm::test::WavPcm16(), 1,
		                                22050, 1.0));
		CSoundManager::GetSingletonPtr()->StartUp();
	}
	void TearDown() override
	{
		// The player goes first, while the sound manager it switches on and off still exists.
		InGameMediaPlayer::DeleteSingleton();
		// As the game shuts down: the sound engine lets its output device go.
		CSoundManager::GetSingletonPtr()->ShutDown();
		CSoundManager::DeleteSingleton();
		// The folder setting is static and outlives the fixture, while the temporary directory is
		// about to be removed. Clearing it keeps the next test from starting on a dead path.
		CMusicLibrary::SetSharedFolder("");
	}

	// A library of n songs: "Song 00" .. by two artists on albums of five songs.
	TestPlayer& Player(int songs)
	{
		// Created even for zero songs, so that the empty library is an existing folder without
		// tracks.
		const auto music = dir.path() / "music";
		std::filesystem::create_directories(music);
		for (int i = 0; i < songs; ++i)
		{
			char title[16], artist[16], album[16];
			// Two digits keep title order equal to number order: "Song 02" sorts before "Song 10",
			// which "Song 2" would not.
			std::snprintf(title, sizeof title, "Song %02d", i);
			std::snprintf(artist, sizeof artist, "Artist %d", i % 2);
			// Twelve songs give albums 0, 1 and 2 with 5, 5 and 2 songs, and six songs for either
			// artist.
			std::snprintf(album, sizeof album, "Album %d", i / 5);
			EXPECT_TRUE(WriteTrack(music / (std::string(title) + ".wav"), title, artist, album, 1.0));
		}
		// Must come before StartUp, since the entries are expected to be there as soon as the
		// player has started.
		CMusicLibrary::SetSharedFolder(music.string());
		auto* p = new TestPlayer();
		p->StartUp();
		return *p;
	}

	static void Frame(TestPlayer& p, InGameMediaPlayer::Touch t = {})
	{
		p.touches.push_back(t);
		p.Update(16);
		p.Render();
	}
	static void Tap(TestPlayer& p, int x, int y)
	{
		// The first flag marks the frame the finger lands, the second that it is down, the third
		// the frame it lifts. A state change caused by the release shows only after one more
		// frame.
		Frame(p, {true, true, false, x, y});
		Frame(p, {false, false, true, x, y});
	}
	// Press at y0, move to y1 in steps, release there.
	static void Drag(TestPlayer& p, int x, int y0, int y1)
	{
		Frame(p, {true, true, false, x, y0});
		// From 280 to 60 this makes 22 moves of 10 pixels. Distances should be multiples of 10,
		// otherwise the last move stops short of y1 and the release jumps the rest.
		const int step = y1 > y0 ? 10 : -10;
		for (int y = y0 + step; step > 0 ? y <= y1 : y >= y1; y += step)
			Frame(p, {false, true, false, x, y});
		Frame(p, {false, false, true, x, y1});
	}
	// No empty frame is needed between the two taps: the first frame of the second tap carries out
	// the switch to the window. A failed assertion here leaves only this helper, and the calling
	// test runs on.
	static void OpenList(TestPlayer& p)
	{
		p.SwitchState(InGameMediaPlayer::STATE_ICON);
		Frame(p);
		Tap(p, 20, 20);  // icon: the window
		Tap(p, 185, 15); // list button: the list
		Frame(p);
		ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_LIST);
	}

	zov::test::ScopedTempDir dir;
};
} // namespace

TEST_F(InGameMediaPlayerTest, StatesChangeAtTheNextUpdate)
{
	TestPlayer& p = Player(3);
	EXPECT_EQ(p.GetEntryCount(), 3);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_HIDDEN);
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	// The request is only noted here; the old state holds until Update runs.
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_HIDDEN);
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_ICON);

	Tap(p, 20, 20);
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_WINDOW);
	EXPECT_TRUE(p.IsTitleViewShown());
	Tap(p, 185, 15);
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_LIST);
	EXPECT_TRUE(p.IsListViewShown());
	EXPECT_FALSE(p.IsTitleViewShown());
	EXPECT_EQ(p.GetListLabel(0), L"1. Artist 0 - Song 00");
	Tap(p, 420, 20); // back from the songs list: the icon
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_ICON);
	p.SwitchState(InGameMediaPlayer::STATE_HIDDEN);
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_HIDDEN);
	Tap(p, 20, 20); // hidden: touches do nothing
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_HIDDEN);
}

TEST_F(InGameMediaPlayerTest, TheListScrollsWithinItsRowsOnlyWhenLong)
{
	TestPlayer& p = Player(20);
	OpenList(p);
	Drag(p, 300, 280, 60); // the finger moves up 220 pixels
	EXPECT_EQ(p.GetScroll(), 220);
	EXPECT_EQ(p.GetListLabel(0), L"6. Artist 1 - Song 05"); // 220 / 40 = first row 5
	// Together with the first, these drags ask for 5 * 220 = 1100 pixels, but the scroll stops at
	// 800 - 220 = 580, where the last row is in view.
	for (int i = 0; i < 4; ++i)
		Drag(p, 300, 280, 60);
	EXPECT_EQ(p.GetScroll(), 40 * 20 - 220);
	Drag(p, 300, 60, 280);
	EXPECT_EQ(p.GetScroll(), 580 - 220);
	for (int i = 0; i < 3; ++i)
		Drag(p, 300, 60, 280);
	// 360 is left after the first drag back and three more ask for 660, so the scroll must stop at
	// zero and not turn negative.
	EXPECT_EQ(p.GetScroll(), 0);
}

TEST_F(InGameMediaPlayerTest, AShortListDoesNotScroll)
{
	TestPlayer& p = Player(5);
	OpenList(p);
	// Five rows take 5 * 40 = 200 pixels, less than the 220 kept in view, so there is nothing to
	// scroll to.
	Drag(p, 300, 280, 60);
	EXPECT_EQ(p.GetScroll(), 0);
}

TEST_F(InGameMediaPlayerTest, ATapSelectsARowAndASecondTapPlaysIt)
{
	TestPlayer& p = Player(20);
	OpenList(p);
	CSoundManager* sound = CSoundManager::GetSingletonPtr();
	// The level music has to be running first, or its silence after the pick would prove nothing.
	sound->PlaySoundAsBG("MUSIC/m_level", -1);
	ASSERT_TRUE(sound->IsBGMPlaying());

	Drag(p, 300, 280, 200); // scrolled by 80: two rows
	ASSERT_EQ(p.GetScroll(), 80);
	Frame(p, {true, true, false, 300, 140});
	Frame(p, {false, true, false, 300, 170}); // moved 30 pixels: still a tap
	Frame(p, {false, false, true, 300, 170});
	// Screen y plus scroll minus the list's top at 56, divided by the row height: 194 / 40 = row
	// 4.
	EXPECT_EQ(p.GetSelected(), (170 + 80 - 56) / 40);
	EXPECT_FALSE(p.IsPlaying());
	Drag(p, 300, 100, 150); // moved 50 pixels: a drag, no pick
	EXPECT_EQ(p.GetSelected(), 4);

	// Row 4's y is taken from the current scroll because the drag before may have moved the list.
	// With a scroll of 30 it is 160 + 56 - 30 + 5 = 191.
	Tap(p, 300, 4 * 40 + 56 - p.GetScroll() + 5);
	EXPECT_TRUE(p.IsPlaying());
	EXPECT_FALSE(sound->IsEnabled());
	EXPECT_FALSE(sound->IsBGMPlaying());
	wchar_t now[256];
	p.GetMediaPlayer()->GetCurrentPlayingName(now);
	EXPECT_EQ(std::wstring(now), L"Artist 0 - Song 04");
}

TEST_F(InGameMediaPlayerTest, AlbumsOpenTheirSongsAndBackReturns)
{
	TestPlayer& p = Player(12);
	OpenList(p);
	Tap(p, 30, 310); // albums
	Frame(p);
	EXPECT_EQ(p.GetBrowseMode(), InGameMediaPlayer::MODE_ALBUMS);
	EXPECT_EQ(p.GetEntryCount(), 3);
	EXPECT_EQ(p.GetListLabel(1), L"Album 1");
	// y = 101 lies 45 pixels below the list's top, which is row 1. The first tap selects, the
	// second opens.
	Tap(p, 300, 56 + 40 + 5); // select album 1
	Tap(p, 300, 56 + 40 + 5); // open it
	Frame(p);
	EXPECT_EQ(p.GetBrowseMode(), InGameMediaPlayer::MODE_ALBUM_SONGS);
	EXPECT_EQ(p.GetEntryCount(), 5);
	// Album 1 holds songs 5 to 9, yet its rows are numbered from 1 again.
	EXPECT_EQ(p.GetListLabel(0), L"1. Artist 1 - Song 05");
	EXPECT_FALSE(p.IsPlaying());
	Tap(p, 300, 56 + 5);
	Tap(p, 300, 56 + 5);
	EXPECT_TRUE(p.IsPlaying());
	wchar_t now[256];
	p.GetMediaPlayer()->GetCurrentPlayingName(now);
	EXPECT_EQ(std::wstring(now), L"Artist 1 - Song 05");

	Tap(p, 420, 20); // back: the albums again, the player stays in the list
	EXPECT_EQ(p.GetBrowseMode(), InGameMediaPlayer::MODE_ALBUMS);
	EXPECT_EQ(p.GetEntryCount(), 3);
	// The browse mode changes within the tap, but a state change would wait for an update. This
	// frame lets one show up if back had asked to leave the list.
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_LIST);

	Tap(p, 90, 310); // artists
	Frame(p);
	EXPECT_EQ(p.GetBrowseMode(), InGameMediaPlayer::MODE_ARTISTS);
	EXPECT_EQ(p.GetEntryCount(), 2);
	Tap(p, 300, 56 + 5); // row 0 is selected already: open "Artist 0"
	Frame(p);
	EXPECT_EQ(p.GetBrowseMode(), InGameMediaPlayer::MODE_ARTIST_SONGS);
	EXPECT_EQ(p.GetEntryCount(), 6);
	Tap(p, 150, 310); // all songs
	Frame(p);
	EXPECT_EQ(p.GetBrowseMode(), InGameMediaPlayer::MODE_SONGS);
	EXPECT_EQ(p.GetEntryCount(), 12);
}

TEST_F(InGameMediaPlayerTest, PausingTheLibraryMusicBringsBackTheLevelMusic)
{
	TestPlayer& p = Player(3);
	CSoundManager* sound = CSoundManager::GetSingletonPtr();
	// No level music is started in this test, so what plays after the pause has to come from this
	// context.
	sound->SetGameContext({[] { return 6; }, [] { return true; }, [] { return std::string(); },
	                       [] { return std::string("m_level"); }});
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	Tap(p, 20, 20);
	Frame(p);
	ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_WINDOW);

	Tap(p, 100, 10); // play
	EXPECT_TRUE(p.IsPlaying());
	EXPECT_FALSE(sound->IsEnabled());
	// The title is read after a further frame, which lets the update refresh it.
	Frame(p);
	EXPECT_EQ(p.GetTitleLabel(), L"Artist 0 - Song 00");
	Tap(p, 140, 10); // next
	Frame(p);
	EXPECT_EQ(p.GetTitleLabel(), L"Artist 1 - Song 01");
	Tap(p, 60, 10); // previous
	Frame(p);
	EXPECT_EQ(p.GetTitleLabel(), L"Artist 0 - Song 00");

	Tap(p, 100, 10); // pause
	EXPECT_FALSE(p.IsPlaying());
	EXPECT_TRUE(sound->IsEnabled());
	EXPECT_TRUE(sound->IsBGMPlaying());

	// Under the pause menu the level music stays off.
	Tap(p, 100, 10);
	g_isInIGM = true;
	Tap(p, 100, 10);
	EXPECT_FALSE(sound->IsBGMPlaying());
}

TEST_F(InGameMediaPlayerTest, AnInterruptionPausesAndResumesOnlyWhatPlayed)
{
	TestPlayer& p = Player(2);
	p.GetMediaPlayer()->Play();
	p.InterruptNotify(true);
	EXPECT_FALSE(p.IsPlaying());
	// A second notice finds the music already paused. It must not overwrite the memory that a song
	// was playing, or the end of the interruption would resume nothing.
	p.InterruptNotify(true);
	p.InterruptNotify(false);
	EXPECT_TRUE(p.IsPlaying());

	// Paused before the interruption, so its end must leave the music paused.
	p.GetMediaPlayer()->Pause();
	p.InterruptNotify(true);
	p.InterruptNotify(false);
	EXPECT_FALSE(p.IsPlaying());
}

TEST_F(InGameMediaPlayerTest, ALongTitleRollsAndStartsAgainAtTheRight)
{
	TestPlayer& p = Player(1);
	p.textWidth = 200;
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	Tap(p, 20, 20);
	Frame(p);
	ASSERT_EQ(p.GetState(), InGameMediaPlayer::STATE_WINDOW);
	const float before = p.GetRollingOffset();
	// Queued by hand because Frame always passes 16 ms; 100 ms moves the title 5 pixels.
	p.touches.push_back({});
	p.Update(100);
	p.Render();
	EXPECT_FLOAT_EQ(p.GetRollingOffset(), before - 5.0f);
	float lowest = 0;
	bool restarted = false;
	// Thirty steps cover 150 pixels, enough to pass the limit at -100, half the text width. The
	// offset otherwise only falls, so a positive value means it has started again.
	for (int i = 0; i < 30 && !restarted; ++i)
	{
		p.touches.push_back({});
		p.Update(100);
		p.Render();
		restarted = p.GetRollingOffset() > 0;
		if (!restarted)
			lowest = p.GetRollingOffset();
	}
	EXPECT_TRUE(restarted);
	EXPECT_FLOAT_EQ(p.GetRollingOffset(), 120.0f);
	EXPECT_GE(lowest, -100.0f);
}

TEST_F(InGameMediaPlayerTest, AnEmptyLibraryPlaysNothing)
{
	TestPlayer& p = Player(0);
	EXPECT_EQ(p.GetEntryCount(), 0);
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	Tap(p, 20, 20);
	Frame(p);
	Tap(p, 100, 10);
	Tap(p, 140, 10);
	EXPECT_FALSE(p.IsPlaying());
	// With no song to play, the level's sound must not be switched off.
	EXPECT_TRUE(CSoundManager::GetSingletonPtr()->IsEnabled());
	Tap(p, 185, 15);
	Frame(p);
	// y = 60 would be row 0, which does not exist here, so neither tap may select or play.
	Tap(p, 300, 60);
	Tap(p, 300, 60);
	EXPECT_FALSE(p.IsPlaying());
	EXPECT_EQ(p.GetListLabel(0), L"");
}

TEST_F(InGameMediaPlayerTest, OnOldSystemsThePlayerDoesNothing)
{
	// Set before the player is made, so that its start already sees the old version.
	IPHONE_SYSTEM_VERSION = 2;
	TestPlayer& p = Player(3);
	EXPECT_FALSE(p.IsAvailable());
	EXPECT_EQ(p.GetMediaPlayer(), nullptr);
	p.SwitchState(InGameMediaPlayer::STATE_ICON);
	Frame(p);
	EXPECT_EQ(p.GetState(), InGameMediaPlayer::STATE_HIDDEN);
	// There is no media player behind these calls, so they have to cope with a null one.
	p.InterruptNotify(true);
	EXPECT_FALSE(p.IsPlaying());
}
