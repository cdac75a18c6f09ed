/*
 * Checks the music library at two levels: the folder scan with its sorted and grouped tracks, and
 * the MP_ functions that reach the same songs through integer handles. The fixture writes four
 * playable tracks and two files that must be ignored, then names the folder as the shared one.
 * Handle tests call MP_Initialize, create queries or controllers, and ask a query for its size
 * before reading its items. In the results checked here, -2 stands for a bad handle or argument,
 * and -1 for a full table or a list not yet fetched.
 */
#include "MediaPlayer/MusicLibrary.h"
#include "MediaPlayer/MediaLibraryBridge.h"
#include "MusicFolder.h"
#include "ScopedTempDir.h"
#include "Sound/SoundEngine.h"
#include "SoundFrameClock.h"

#include <fstream>
#include <gtest/gtest.h>

using qm::test::WriteTrack;

namespace
{
// By title the tracks run alpha, Beta, untagged, Zeta. "Second" is shared by Ann and Bob, and
// tracks lie both in subfolders and at the top, so the scan has to descend.
class MusicLibraryTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const auto& d = dir.path();
		ASSERT_TRUE(WriteTrack(d / "b/zeta.wav", "Zeta", "Bob", "Second"));
		ASSERT_TRUE(WriteTrack(d / "a/alpha.wav", "alpha", "Ann", "First"));
		ASSERT_TRUE(WriteTrack(d / "a/beta.wav", "Beta", "Ann", "Second"));
		ASSERT_TRUE(WriteTrack(d / "untagged.wav", nullptr, nullptr, nullptr));
		std::ofstream(d / "broken.mp3") << "this is no sound at all";
		std::ofstream(d / "notes.txt") << "not music";
		CMusicLibrary::SetSharedFolder(d.string());
	}
	void TearDown() override
	{
		// Also runs after tests that never called MP_Initialize, so it must cope with that.
		MP_ShutDown();
		CMusicLibrary::SetSharedFolder("");
	}
	static std::wstring Item(int query, int i)
	{
		wchar_t text[kMPMaxText];
		// An error becomes a visible text, so a failed call shows up in the comparison instead of
		// an unset buffer.
		return MP_GetCollectionItem(query, i, text) >= 0 ? text : L"<error>";
	}
	qm::test::SoundFrameClock clock;
	zov::test::ScopedTempDir dir;
};
} // namespace

TEST_F(MusicLibraryTest, ScanKeepsDecodableFilesWithTheirTags)
{
	CMusicLibrary lib;
	ASSERT_EQ(lib.Scan(dir.path().string()), 4u);
	const auto songs = lib.SongsByTitle();
	std::vector<std::wstring> titles;
	// SongsByTitle gives indices into Tracks, not the tracks themselves. The order ignores case;
	// otherwise "Beta" would come before "alpha".
	for (int i : songs)
		titles.push_back(lib.Tracks()[size_t(i)].title);
	EXPECT_EQ(titles, (std::vector<std::wstring>{L"alpha", L"Beta", L"untagged", L"Zeta"}));
	const MusicTrack& untagged = lib.Tracks()[size_t(songs[2])];
	EXPECT_EQ(untagged.artist, L"Unknown Artist");
	EXPECT_EQ(untagged.album, L"Unknown Album");

	// First, Second and Unknown Album: albums are grouped by name alone, so two artists on
	// "Second" still make one.
	EXPECT_EQ(lib.Albums().size(), 3u);
	EXPECT_EQ(lib.Artists().size(), 3u);
	EXPECT_EQ(lib.Artists()[0].size(), 2u); // Ann
}

TEST_F(MusicLibraryTest, AMissingOrEmptyFolderIsAnEmptyLibrary)
{
	CMusicLibrary lib;
	EXPECT_EQ(lib.Scan((dir.path() / "nowhere").string()), 0u);
	EXPECT_EQ(lib.Scan(""), 0u);
	// A path to a file instead of a folder also counts as empty.
	EXPECT_EQ(lib.Scan((dir.path() / "notes.txt").string()), 0u);
	std::filesystem::create_directories(dir.path() / "empty");
	EXPECT_EQ(lib.Scan((dir.path() / "empty").string()), 0u);
	EXPECT_FALSE(CMusicLibrary::DefaultFolder().empty());
}

TEST_F(MusicLibraryTest, HandlesStayWithinTheTable)
{
	MP_Initialize();
	EXPECT_EQ(MP_CreateMusicPlayerController(3), -2);
	EXPECT_EQ(MP_createQuery(0), -2);
	EXPECT_EQ(MP_createQuery(11), -2);
	// Valid handles run from 1 to 31, so these are the values just outside and a negative one.
	for (int h : {0, 32, -1})
	{
		EXPECT_EQ(MP_GetCollectionSize(h), -2);
		EXPECT_EQ(MP_Play(h), -2);
		EXPECT_EQ(MP_Skip(h, 1), -2);
		EXPECT_DOUBLE_EQ(MP_GetPlaybackTime(h), -2.0);
		EXPECT_EQ(MP_ReleaseMediaObject(h), -2);
	}
	// Starting at 1 also shows that the refused calls above used up no handle.
	for (int expected = 1; expected <= 31; ++expected)
		ASSERT_EQ(MP_createQuery(3), expected);
	EXPECT_EQ(MP_GetNextFreeIndex(), -1);
	EXPECT_EQ(MP_createQuery(3), -1);
	// With the table full, the released slot is the only free one and must be handed out again.
	MP_ReleaseMediaObject(7);
	EXPECT_EQ(MP_createQuery(3), 7);
}

TEST_F(MusicLibraryTest, QueriesListSongsAlbumsAndArtists)
{
	MP_Initialize();
	const int songs = MP_createQuery(3);
	ASSERT_EQ(MP_GetCollectionItem(songs, 0, nullptr), -1); // no list yet
	ASSERT_EQ(MP_GetCollectionSize(songs), 4);
	EXPECT_EQ(Item(songs, 0), L"1. Ann - alpha");
	EXPECT_EQ(Item(songs, 3), L"4. Bob - Zeta");
	wchar_t text[kMPMaxText];
	EXPECT_EQ(MP_GetCollectionItem(songs, 4, text), -2);
	EXPECT_EQ(MP_GetCollectionItem(songs, -1, text), -2);

	const int albums = MP_createQuery(1);
	ASSERT_EQ(MP_GetCollectionSize(albums), 3);
	EXPECT_EQ(Item(albums, 0), L"First");
	EXPECT_EQ(Item(albums, 1), L"Second");
	const int controller = MP_CreateMusicPlayerController(1);
	// The index refers to the album list just fetched, despite the function's name. Three albums
	// allow 0 to 2.
	EXPECT_EQ(MP_SetArtist(controller, 3), -2);
	ASSERT_EQ(MP_SetArtist(controller, 1), 0); // the songs of "Second"
	// Beta and Zeta are on "Second". They are numbered from 1 within this list, so index 2 is
	// already outside.
	EXPECT_EQ(MP_GetCollectionSizeNoQuery(), 2);
	EXPECT_EQ(MP_GetCollectionItemNoQuery(0, text), int(std::wcslen(L"1. Ann - Beta")));
	EXPECT_EQ(std::wstring(text), L"1. Ann - Beta");
	EXPECT_EQ(MP_GetCollectionItemNoQuery(2, text), -2);

	const int artists = MP_createQuery(2);
	ASSERT_EQ(MP_GetCollectionSize(artists), 3);
	EXPECT_EQ(Item(artists, 0), L"Ann");
	const int playlists = MP_createQuery(4);
	EXPECT_EQ(MP_GetCollectionSize(playlists), 0);
	const int genres = MP_createQuery(9);
	// The size call fetches the list. Without it the next line would get -1 for a missing list
	// instead of -2 for an index outside an empty one.
	MP_GetCollectionSize(genres);
	EXPECT_EQ(MP_GetCollectionItem(genres, 0, text), -2);
}

TEST_F(MusicLibraryTest, TextsAreCutAt255Characters)
{
	ASSERT_TRUE(WriteTrack(dir.path() / "long.wav", std::string(300, 'x').c_str(), "A", "B"));
	// Named again because the long track was written after SetUp had named the folder.
	CMusicLibrary::SetSharedFolder(dir.path().string());
	MP_Initialize();
	const int songs = MP_createQuery(3);
	ASSERT_EQ(MP_GetCollectionSize(songs), 5);
	wchar_t text[kMPMaxText];
	int longest = 0;
	// Taking the longest of all five avoids depending on where the long title sorts. The result is
	// the text's length, and an error is negative and cannot win.
	for (int i = 0; i < 5; ++i)
		longest = std::max(longest, MP_GetCollectionItem(songs, i, text));
	EXPECT_EQ(longest, 255);
}

TEST_F(MusicLibraryTest, AControllerPlaysItsQueueAndSkips)
{
	MP_Initialize();
	const int controller = MP_CreateMusicPlayerController(1);
	const int songs = MP_createQuery(3);
	ASSERT_EQ(MP_SetQueueWithQuery(controller, songs), 0);
	MP_GetCollectionSize(songs);
	wchar_t text[kMPMaxText];
	// Item 1 in title order is Beta. The playing item's name carries no row number, unlike the
	// list texts.
	MP_SetPlayingItem(controller, 1);
	MP_GetPlayingItemName(controller, text);
	EXPECT_EQ(std::wstring(text), L"Ann - Beta");
	ASSERT_EQ(MP_Play(controller), 0);
	EXPECT_EQ(MP_IsPlaying(controller), 1);
	EXPECT_EQ(MP_Skip(controller, 1), 0);
	MP_GetPlayingItemName(controller, text);
	EXPECT_EQ(std::wstring(text), L"Unknown Artist - untagged");
	EXPECT_EQ(MP_IsPlaying(controller), 1);
	// Argument 1 moves one song on and 2 moves one song back; it is a direction, not a distance.
	// Other values such as 9 are refused.
	EXPECT_EQ(MP_Skip(controller, 2), 0);
	MP_GetPlayingItemName(controller, text);
	EXPECT_EQ(std::wstring(text), L"Ann - Beta");
	EXPECT_EQ(MP_Skip(controller, 9), -2);
	EXPECT_EQ(MP_Pause(controller), 0);
	EXPECT_EQ(MP_IsPlaying(controller), 0);
	EXPECT_EQ(MP_Stop(controller), 0);
}

TEST_F(MusicLibraryTest, TheQueuePlaysOnAndStopsAfterTheLastSong)
{
	MP_Initialize();
	const int controller = MP_CreateMusicPlayerController(1);
	const int songs = MP_createQuery(3);
	MP_SetQueueWithQuery(controller, songs);
	MP_GetCollectionSize(songs);
	MP_SetPlayingItem(controller, 2);
	MP_Play(controller);
	// Two songs of 0.2 s are left.
	wchar_t text[kMPMaxText];
	// Kept apart from the stop, since a queue that ended after "untagged" would stop too but never
	// reach Zeta.
	bool sawLast = false;
	const bool stopped =
	    qm::test::SoundFrameClock::Within(600,
	                                      [&]
	                                      {
		                                      // Called on every pass so that the queue can move on
		                                      // when a song ends.
		                                      MP_Update(controller);
		                                      MP_GetPlayingItemName(controller, text);
		                                      sawLast = sawLast || std::wstring(text) == L"Bob - Zeta";
		                                      return MP_IsPlaying(controller) == 0;
	                                      });
	EXPECT_TRUE(sawLast);
	EXPECT_TRUE(stopped);
}
