/*
 * Plays tones of known length through the music player and checks by a frame clock when they stop,
 * wrap, pause or get quieter. A test writes its track to a temporary folder, loads it, starts it,
 * and then lets the helpers update the player while play time passes. Some tests use the engine's
 * global functions, others a BackgroundTrackMgr of their own, whose playback time they can read.
 * The fixture starts the engine before each test and tears it down afterwards.
 */
#include "ScopedTempDir.h"
#include "Sound/BackgroundTrackMgr.h"
#include "Sound/SoundEngine.h"
#include "SoundFrameClock.h"
#include "ToneFiles.h"

#include <algorithm>
#include <gtest/gtest.h>

using qm::test::SoundFrameClock;
using qm::test::WavPcm16;
using qm::test::WriteTone;

namespace
{
class MusicStreamTest : public ::testing::Test
{
protected:
	// A failed ASSERT here makes googletest skip the test's body, while TearDown still runs.
	void SetUp() override { ASSERT_EQ(SoundEngine_Initialize(0), kSoundEngineOK); }
	void TearDown() override { SoundEngine_Teardown(); }

	// 48 kHz stereo: half a second is more than the 64 KiB cap, so files
	// longer than about a second stream through three buffers.
	std::string Track(const std::string& name, double seconds, int format = WavPcm16())
	{
		// At 16 bits a second takes 48000 * 2 * 2 = 192000 bytes. A 0.2 s track is 38400 bytes and
		// fits under the cap of 65536; one of 1.2 s is 230400 and has to stream.
		const auto p = dir.path() / name;
		EXPECT_TRUE(WriteTone(p, format, 2, 48000, seconds));
		return p.string();
	}

	// Pumps the engine's music (or mgr's) frame by frame; true once it stopped
	// within the time.
	static bool StopsWithin(int ms, BackgroundTrackMgr* mgr = nullptr)
	{
		// The update comes before the question, so the answer is about the state after this
		// frame's refill. Without an update here nothing else in the loop would drive the music.
		return SoundFrameClock::Within(ms,
		                               [&]
		                               {
			                               if (mgr)
			                               {
				                               mgr->Update();
				                               return !mgr->IsPlaying();
			                               }
			                               SoundEngine_UpdateBackgroundMusic();
			                               return !SoundEngine_IsBackgroundMusicPlaying();
		                               });
	}

	// A true result has used up all of ms, so calls in a row add up: 1200 and then 300 look at the
	// track until 1500 ms.
	static bool KeepsPlayingFor(int ms, BackgroundTrackMgr* mgr = nullptr) { return !StopsWithin(ms, mgr); }

	// The manager's playback time after ms more of play.
	static double TimeAfter(BackgroundTrackMgr& mgr, int ms)
	{
		SoundFrameClock::For(ms, [&] { mgr.Update(); });
		return mgr.PlaybackTime();
	}

	// Members are built before SetUp and destroyed after TearDown, so the clock is there for the
	// engine's whole life, and the track files are too.
	SoundFrameClock clock;
	zov::test::ScopedTempDir dir;
};
} // namespace

TEST_F(MusicStreamTest, AStreamedTrackPlaysOnceAndStops)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("m.wav", 1.3).c_str(), false, false),
	          kSoundEngineOK);
	EXPECT_FALSE(SoundEngine_IsBackgroundMusicPlaying());
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(false), kSoundEngineOK);
	EXPECT_TRUE(SoundEngine_IsBackgroundMusicPlaying());
	EXPECT_TRUE(KeepsPlayingFor(1200));
	EXPECT_TRUE(StopsWithin(300));
}

TEST_F(MusicStreamTest, AStreamedLoopStartsAgainFromTheBeginningWithoutStopping)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 1.2).c_str(), false, false), kSoundEngineOK);
	EXPECT_FALSE(mgr.CurrentFileLoadsAtOnce());
	ASSERT_EQ(mgr.Start(true), kSoundEngineOK);
	// The lowest time starts at 10, above any time in a 1.2 s file, so the first time after a wrap
	// replaces it.
	double highest = 0, lowestAfterWrap = 10;
	bool wrapped = false, stopped = false;
	SoundFrameClock::For(2000,
	                     [&]
	                     {
		                     mgr.Update();
		                     // Gathered over all frames: a gap of a single frame would be missed
		                     // if only the state at the end were checked.
		                     stopped = stopped || !mgr.IsPlaying();
		                     const double t = mgr.PlaybackTime();
		                     // Only a fall of more than 0.3 s counts as a wrap, so small steps
		                     // back do not. The highest time is not reset, so the test keeps
		                     // holding early in the second pass, and the minimum keeps the
		                     // earliest place seen.
		                     if (t + 0.3 < highest)
		                     {
			                     wrapped = true;
			                     lowestAfterWrap = std::min(lowestAfterWrap, t);
		                     }
		                     highest = std::max(highest, t);
	                     });
	EXPECT_FALSE(stopped);
	EXPECT_TRUE(wrapped);
	// Together these two show that the first pass got near the file's end and the second began
	// near 0, not somewhere in the middle.
	EXPECT_GT(highest, 1.1);
	EXPECT_LT(lowestAfterWrap, 0.1);
	// 2 s into a 1.2 s loop: 0.8 s into its second pass.
	EXPECT_NEAR(mgr.PlaybackTime(), 0.8, 0.05);
}

TEST_F(MusicStreamTest, StopAtEndLetsALoopFinishItsFile)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("m.wav", 1.2).c_str(), false, false),
	          kSoundEngineOK);
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineOK);
	EXPECT_TRUE(KeepsPlayingFor(200));
	// With true the call returns at once and the music is still playing; only the next loop is
	// called off.
	EXPECT_EQ(SoundEngine_StopBackgroundMusic(true), kSoundEngineOK);
	EXPECT_TRUE(SoundEngine_IsBackgroundMusicPlaying());
	// The rest of the file plays out, and the loop does not start again.
	EXPECT_TRUE(KeepsPlayingFor(900));
	// 200 + 900 ms lie inside the 1.2 s file, and 300 more lead past its end.
	EXPECT_TRUE(StopsWithin(300));
}

TEST_F(MusicStreamTest, AShortTrackIsHeldWholeAndLoopsFromMemory)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("s.wav", 0.2).c_str(), false, false), kSoundEngineOK);
	EXPECT_TRUE(mgr.CurrentFileLoadsAtOnce());
	ASSERT_EQ(mgr.Start(true), kSoundEngineOK);
	// 700 ms are three and a half passes of the 0.2 s file, so it must have looped several times.
	EXPECT_TRUE(KeepsPlayingFor(700, &mgr));
	mgr.Stop(false);
	EXPECT_FALSE(mgr.IsPlaying());
}

TEST_F(MusicStreamTest, AShortTrackPlayedOnceStops)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("s.wav", 0.2).c_str(), false, false),
	          kSoundEngineOK);
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(false), kSoundEngineOK);
	EXPECT_TRUE(KeepsPlayingFor(150));
	EXPECT_TRUE(StopsWithin(200));
}

TEST_F(MusicStreamTest, PauseHoldsThePlaceAndResumeGoesOn)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 1.5).c_str(), false, false), kSoundEngineOK);
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	const double at = TimeAfter(mgr, 200);
	EXPECT_NEAR(at, 0.2, 0.02);
	ASSERT_EQ(mgr.Pause(), kSoundEngineOK);
	EXPECT_FALSE(mgr.IsPlaying());
	// The updates go on while paused, yet the time must not move at all, hence the exact
	// comparison.
	EXPECT_DOUBLE_EQ(TimeAfter(mgr, 200), at);
	ASSERT_EQ(mgr.Resume(), kSoundEngineOK);
	EXPECT_TRUE(mgr.IsPlaying());
	// Counted from the pause: the 200 ms spent paused are not added.
	EXPECT_NEAR(TimeAfter(mgr, 100), at + 0.1, 0.02);
}

TEST_F(MusicStreamTest, AnImmediateStopEndsPlayAndAStartBeginsAgain)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 1.5).c_str(), false, false), kSoundEngineOK);
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	EXPECT_NEAR(TimeAfter(mgr, 300), 0.3, 0.02);
	ASSERT_EQ(mgr.Stop(false), kSoundEngineOK);
	EXPECT_FALSE(mgr.IsPlaying());
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	EXPECT_TRUE(mgr.IsPlaying());
	// The 0.3 s played before the stop are gone: Start begins at the front, where Resume would go
	// on.
	EXPECT_LT(mgr.PlaybackTime(), 0.1);
}

TEST_F(MusicStreamTest, AFileThatCannotBeReadLeavesTheListAsItWas)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 0.3).c_str(), false, false), kSoundEngineOK);
	// One file has a RIFF start but no usable content, the other does not exist. Neither may push
	// out the track already held, which still starts at the end.
	const std::string bad = dir.write("bad.wav", "RIFF....WAVEjunk").string();
	for (const std::string& p : {bad, (dir.path() / "none.ogg").string()})
	{
		EXPECT_NE(mgr.LoadTrack(p.c_str(), false, false), kSoundEngineOK);
		EXPECT_EQ(mgr.FileCount(), 1u);
	}
	EXPECT_EQ(mgr.LoadTrack("", false, false), kSoundEngineBadPath);
	EXPECT_EQ(mgr.LoadTrack(nullptr, false, false), kSoundEngineBadPath);
	EXPECT_EQ(mgr.Start(false), kSoundEngineOK);
}

TEST_F(MusicStreamTest, EncodedFilesStreamToo)
{
	for (int format : {SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_FLAC | SF_FORMAT_PCM_16})
	{
		BackgroundTrackMgr mgr;
		// Both formats are stored as e.bin, so the file's content has to tell them apart, not its
		// extension.
		ASSERT_EQ(mgr.LoadTrack(Track("e.bin", 0.3, format).c_str(), false, false), kSoundEngineOK);
		ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
		EXPECT_TRUE(mgr.IsPlaying());
	}
}

TEST_F(MusicStreamTest, AListPlaysEachFileInTurn)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("a.wav", 1.1).c_str(), false, false), kSoundEngineOK);
	// True as the second argument appends to the list, so the count becomes 2.
	ASSERT_EQ(mgr.LoadTrack(Track("b.wav", 1.1).c_str(), true, false), kSoundEngineOK);
	EXPECT_EQ(mgr.FileCount(), 2u);
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	// Two files of 1.1 s: still playing after the first has ended, then done.
	EXPECT_TRUE(KeepsPlayingFor(1500, &mgr));
	EXPECT_TRUE(StopsWithin(1000, &mgr));
}

TEST_F(MusicStreamTest, TheVolumeSetsHowLoudTheMusicIsHeard)
{
	const auto update = [] { SoundEngine_UpdateBackgroundMusic(); };
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("m.wav", 1.0).c_str(), false, false),
	          kSoundEngineOK);
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineOK);
	// The loudness at full volume is the measure for both ratios below, so they do not depend on
	// the tone's exact peak.
	const int full = SoundFrameClock::Loudest(200, update);
	EXPECT_GT(full, 12000); // the tone's amplitude is half the range
	EXPECT_EQ(SoundEngine_SetBackgroundMusicVolume(0.4f), kSoundEngineOK);
	SoundFrameClock::For(50, update); // the new gain fades in
	EXPECT_NEAR(double(SoundFrameClock::Loudest(200, update)) / full, 0.4, 0.05);
	// The engine's music has to be silent before the second player is measured, or both would be
	// heard in one mix.
	ASSERT_EQ(SoundEngine_StopBackgroundMusic(false), kSoundEngineOK);
	fprintf(stderr, "after stop %d %d\n", SoundFrameClock::Loudest(50, update),
	        SoundFrameClock::Loudest(50, update));

	// A volume set before the track is loaded holds for its queue.
	BackgroundTrackMgr mgr;
	mgr.SetVolume(0.3f);
	ASSERT_EQ(mgr.LoadTrack(Track("n.wav", 1.0).c_str(), false, false), kSoundEngineOK);
	ASSERT_EQ(mgr.Start(true), kSoundEngineOK);
	EXPECT_NEAR(double(SoundFrameClock::Loudest(200, [&] { mgr.Update(); })) / full, 0.3, 0.05);
}

TEST_F(MusicStreamTest, UnloadingRemovesTheMusic)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("m.wav", 1.0).c_str(), false, false),
	          kSoundEngineOK);
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineOK);
	// Unloading works on a playing track and takes its queue along, so a later start has nothing
	// to play and says so.
	EXPECT_EQ(SoundEngine_UnloadBackgroundMusicTrack(), kSoundEngineOK);
	EXPECT_FALSE(SoundEngine_IsBackgroundMusicPlaying());
	EXPECT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineNotInitialized);
}
