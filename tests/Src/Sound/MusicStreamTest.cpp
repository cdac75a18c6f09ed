#include "ScopedTempDir.h"
#include "Sound/BackgroundTrackMgr.h"
#include "Sound/SoundEngine.h"
#include "ToneFiles.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;
using qm::test::WavPcm16;
using qm::test::WriteTone;

namespace
{
class MusicStreamTest : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_EQ(SoundEngine_Initialize(0), kSoundEngineOK); }
	void TearDown() override { SoundEngine_Teardown(); }

	// 48 kHz stereo: half a second is more than the 64 KiB cap, so files
	// longer than about a second stream through three buffers.
	std::string Track(const std::string& name, double seconds, int format = WavPcm16())
	{
		const auto p = dir.path() / name;
		EXPECT_TRUE(WriteTone(p, format, 2, 48000, seconds));
		return p.string();
	}

	// Pumps for a while; returns false if the music stopped before the time was up.
	static bool KeepsPlayingFor(std::chrono::milliseconds span, double* lowestTime = nullptr,
	                            double* highestTime = nullptr, BackgroundTrackMgr* mgr = nullptr)
	{
		const auto end = std::chrono::steady_clock::now() + span;
		while (std::chrono::steady_clock::now() < end)
		{
			SoundEngine_UpdateBackgroundMusic();
			if (!SoundEngine_IsBackgroundMusicPlaying())
				return false;
			if (mgr && lowestTime && highestTime)
			{
				const double t = mgr->PlaybackTime();
				*lowestTime = std::min(*lowestTime, t);
				*highestTime = std::max(*highestTime, t);
			}
			std::this_thread::sleep_for(5ms);
		}
		return true;
	}

	static bool StopsWithin(std::chrono::milliseconds limit)
	{
		const auto end = std::chrono::steady_clock::now() + limit;
		while (std::chrono::steady_clock::now() < end)
		{
			SoundEngine_UpdateBackgroundMusic();
			if (!SoundEngine_IsBackgroundMusicPlaying())
				return true;
			std::this_thread::sleep_for(5ms);
		}
		return false;
	}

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
	EXPECT_TRUE(KeepsPlayingFor(800ms));
	EXPECT_TRUE(StopsWithin(3s));
}

TEST_F(MusicStreamTest, AStreamedLoopStartsAgainFromTheBeginningWithoutStopping)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 1.2).c_str(), false, false), kSoundEngineOK);
	EXPECT_FALSE(mgr.CurrentFileLoadsAtOnce());
	ASSERT_EQ(mgr.Start(true), kSoundEngineOK);
	double highest = 0, lowestAfterWrap = 10;
	bool wrapped = false;
	const auto end = std::chrono::steady_clock::now() + 2000ms;
	while (std::chrono::steady_clock::now() < end)
	{
		mgr.Update();
		ASSERT_TRUE(mgr.IsPlaying());
		const double t = mgr.PlaybackTime();
		if (t + 0.3 < highest)
		{
			wrapped = true;
			lowestAfterWrap = std::min(lowestAfterWrap, t);
		}
		highest = std::max(highest, t);
		std::this_thread::sleep_for(5ms);
	}
	EXPECT_TRUE(wrapped);
	EXPECT_GT(highest, 1.0);
	EXPECT_LT(lowestAfterWrap, 0.3);
}

TEST_F(MusicStreamTest, StopAtEndLetsALoopFinishItsFile)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("m.wav", 1.2).c_str(), false, false),
	          kSoundEngineOK);
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineOK);
	EXPECT_TRUE(KeepsPlayingFor(200ms));
	EXPECT_EQ(SoundEngine_StopBackgroundMusic(true), kSoundEngineOK);
	EXPECT_TRUE(SoundEngine_IsBackgroundMusicPlaying());
	EXPECT_TRUE(StopsWithin(3s));
}

TEST_F(MusicStreamTest, AShortTrackIsHeldWholeAndLoopsFromMemory)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("s.wav", 0.2).c_str(), false, false), kSoundEngineOK);
	EXPECT_TRUE(mgr.CurrentFileLoadsAtOnce());
	ASSERT_EQ(mgr.Start(true), kSoundEngineOK);
	const auto end = std::chrono::steady_clock::now() + 700ms;
	while (std::chrono::steady_clock::now() < end)
	{
		mgr.Update();
		ASSERT_TRUE(mgr.IsPlaying());
		std::this_thread::sleep_for(5ms);
	}
	mgr.Stop(false);
	EXPECT_FALSE(mgr.IsPlaying());
}

TEST_F(MusicStreamTest, AShortTrackPlayedOnceStops)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("s.wav", 0.2).c_str(), false, false),
	          kSoundEngineOK);
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(false), kSoundEngineOK);
	EXPECT_TRUE(StopsWithin(2s));
}

TEST_F(MusicStreamTest, PauseHoldsThePlaceAndResumeGoesOn)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 1.5).c_str(), false, false), kSoundEngineOK);
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	std::this_thread::sleep_for(200ms);
	mgr.Update();
	ASSERT_EQ(mgr.Pause(), kSoundEngineOK);
	EXPECT_FALSE(mgr.IsPlaying());
	const double at = mgr.PlaybackTime();
	std::this_thread::sleep_for(200ms);
	mgr.Update();
	EXPECT_DOUBLE_EQ(mgr.PlaybackTime(), at);
	ASSERT_EQ(mgr.Resume(), kSoundEngineOK);
	EXPECT_TRUE(mgr.IsPlaying());
	std::this_thread::sleep_for(100ms);
	mgr.Update();
	EXPECT_GT(mgr.PlaybackTime(), at);
}

TEST_F(MusicStreamTest, AnImmediateStopEndsPlayAndAStartBeginsAgain)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 1.5).c_str(), false, false), kSoundEngineOK);
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	std::this_thread::sleep_for(300ms);
	mgr.Update();
	EXPECT_GT(mgr.PlaybackTime(), 0.1);
	ASSERT_EQ(mgr.Stop(false), kSoundEngineOK);
	EXPECT_FALSE(mgr.IsPlaying());
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	EXPECT_TRUE(mgr.IsPlaying());
	EXPECT_LT(mgr.PlaybackTime(), 0.1);
}

TEST_F(MusicStreamTest, AFileThatCannotBeReadLeavesTheListAsItWas)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("m.wav", 0.3).c_str(), false, false), kSoundEngineOK);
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
		ASSERT_EQ(mgr.LoadTrack(Track("e.bin", 0.3, format).c_str(), false, false), kSoundEngineOK);
		ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
		EXPECT_TRUE(mgr.IsPlaying());
	}
}

TEST_F(MusicStreamTest, AListPlaysEachFileInTurn)
{
	BackgroundTrackMgr mgr;
	ASSERT_EQ(mgr.LoadTrack(Track("a.wav", 1.1).c_str(), false, false), kSoundEngineOK);
	ASSERT_EQ(mgr.LoadTrack(Track("b.wav", 1.1).c_str(), true, false), kSoundEngineOK);
	EXPECT_EQ(mgr.FileCount(), 2u);
	ASSERT_EQ(mgr.Start(false), kSoundEngineOK);
	// Two files of 1.1 s: still playing after the first has ended.
	const auto end = std::chrono::steady_clock::now() + 1500ms;
	while (std::chrono::steady_clock::now() < end)
	{
		mgr.Update();
		ASSERT_TRUE(mgr.IsPlaying());
		std::this_thread::sleep_for(5ms);
	}
}

TEST_F(MusicStreamTest, VolumeIsKeptAndApplied)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("m.wav", 0.3).c_str(), false, false),
	          kSoundEngineOK);
	EXPECT_EQ(SoundEngine_SetBackgroundMusicVolume(0.4f), kSoundEngineOK);
	BackgroundTrackMgr mgr;
	mgr.SetVolume(0.3f);
	ASSERT_EQ(mgr.LoadTrack(Track("n.wav", 0.3).c_str(), false, false), kSoundEngineOK);
	EXPECT_FLOAT_EQ(mgr.GetVolume(), 0.3f);
}

TEST_F(MusicStreamTest, UnloadingRemovesTheMusic)
{
	ASSERT_EQ(SoundEngine_LoadBackgroundMusicTrack(Track("m.wav", 1.0).c_str(), false, false),
	          kSoundEngineOK);
	ASSERT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_UnloadBackgroundMusicTrack(), kSoundEngineOK);
	EXPECT_FALSE(SoundEngine_IsBackgroundMusicPlaying());
	EXPECT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineNotInitialized);
}
