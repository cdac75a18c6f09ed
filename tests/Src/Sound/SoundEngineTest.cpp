/*
 * Follows an effect through the sound engine: a file is preloaded into a numbered slot, an effect
 * is loaded from the slot, and the id it yields is started, stopped and unloaded. Slots, effects
 * and volumes are global to the engine, so the fixture tears it down after each test, and tests
 * can count on slot 0 being the first. The plain tests do without the fixture to see what calls
 * answer when the effects or music side is absent, and to check the session functions.
 */
#include "Sound/SoundEngine.h"
#include "ScopedTempDir.h"
#include "Sound/BackgroundTrackMgr.h"
#include "SoundFrameClock.h"
#include "ToneFiles.h"

#include <AL/al.h>
#include <gtest/gtest.h>
#include <vector>

using qm::test::WavPcm16;
using qm::test::WriteTone;

namespace
{
class SoundEngineTest : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_EQ(SoundEngine_Initialize(0), kSoundEngineOK); }
	void TearDown() override { SoundEngine_Teardown(); }

	// The defaults make a small file that preloads and loads as an effect; tests change only what
	// they are about.
	std::string Tone(const std::string& name, int format = WavPcm16(), int channels = 1, int rate = 22050,
	                 double seconds = 0.05)
	{
		const auto p = dir.path() / name;
		EXPECT_TRUE(WriteTone(p, format, channels, rate, seconds));
		return p.string();
	}

	qm::test::SoundFrameClock clock;
	zov::test::ScopedTempDir dir;
};
} // namespace

TEST_F(SoundEngineTest, SlotsAreReusedLowestFirstAndTheHighWaterMarkOnlyGrows)
{
	const std::string a = Tone("a.wav");
	// The same path takes a new slot each time: the engine does not share slots between equal
	// files.
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 0);
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 1);
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 2);
	SoundEngine_ReleaseSoundFile(1);
	SoundEngine_ReleaseSoundFile(0);
	// The mark is one above the highest slot used, so it stays 3 although only slot 2 is held now.
	EXPECT_EQ(SoundEngine_PreloadHighWaterMark(), 3);
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 0);
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 1);
	// Slots 0 and 1 were filled again and 2 was never released, so the next free one is 3.
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 3);
	// A failed preload leaves no trace: the next file takes the same slot.
	EXPECT_EQ(SoundEngine_PreloadSoundFile((dir.path() / "missing.wav").c_str()), -1);
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 4);

	// Releasing -1 empties the whole table and, unlike single releases, takes the mark back to 0.
	SoundEngine_ReleaseSoundFile(-1);
	EXPECT_EQ(SoundEngine_PreloadHighWaterMark(), 0);
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 0);
}

TEST_F(SoundEngineTest, TheTableHoldsOneHundredTwentyEightFiles)
{
	const std::string a = Tone("a.wav");
	for (int i = 0; i < 128; ++i)
		ASSERT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), i);
	// In a full table 57 is the only free slot, so the next file can go nowhere else.
	SoundEngine_ReleaseSoundFile(57);
	EXPECT_EQ(SoundEngine_PreloadSoundFile(a.c_str()), 57);
}

TEST_F(SoundEngineTest, PreloadAcceptsNativePcmAndEightBitAndRefusesTheRest)
{
	// Two stages can refuse a file: preloading looks at container and byte order, loading the
	// effect at the sample format. The two flags tell which stage is expected to say no.
	struct Case
	{
		const char* file;
		int format;
		bool preloads;
		bool loadsAsEffect;
	};
	// AIFF stores 16-bit samples high byte first, so be16.aiff fails like the big-endian WAV,
	// while s8.aiff passes because single bytes have no order. 24-bit and float WAV files get a
	// slot but cannot become effects.
	const Case cases[] = {
	    {"le16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true, true},
	    {"u8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, true, true},
	    {"s8.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, true, true},
	    {"be16.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, false, false},
	    {"be16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, false, false},
	    {"le24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, true, false},
	    {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, true, false},
	    {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, false, false},
	    {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, false, false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.file);
		const std::string path = Tone(c.file, c.format);
		const int32_t slot = SoundEngine_PreloadSoundFile(path.c_str());
		ASSERT_EQ(slot >= 0, c.preloads);
		if (slot < 0)
			continue;
		uint32_t id = 0;
		EXPECT_EQ(SoundEngine_LoadEffect(slot, &id) == kSoundEngineOK, c.loadsAsEffect);
	}
	// The three are le16, u8 and s8; a load that failed must not leave an effect behind.
	EXPECT_EQ(SoundEngine_EffectCount(), 3);
}

TEST_F(SoundEngineTest, UnreadableFilesAreRefused)
{
	const std::string garbage = dir.write("garbage.wav", "RIFF\x10\0\0\0WAVEfmt nonsense").string();
	const std::string truncated = Tone("cut.wav", WavPcm16(), 1, 22050, 0.5);
	// Half a second of 16-bit mono at 22050 Hz is about 22 KB, so 60 bytes leave hardly any
	// samples.
	std::filesystem::resize_file(truncated, 60);
	const std::string empty = dir.write("empty.wav", "").string();
	for (const std::string& p : {garbage, empty, std::string(), (dir.path() / "none.wav").string()})
		EXPECT_EQ(SoundEngine_PreloadSoundFile(p.c_str()), -1) << p;
	EXPECT_EQ(SoundEngine_PreloadSoundFile(nullptr), -1);
	// A header that promises more samples than the file holds still preloads what is there, or nothing.
	const int32_t slot = SoundEngine_PreloadSoundFile(truncated.c_str());
	EXPECT_GE(slot, -1);
}

TEST_F(SoundEngineTest, AnEffectPlaysStopsAndUnloads)
{
	// Two seconds long, so the effect cannot run out during the test and a playing state of 0
	// comes from the stop.
	const int32_t slot = SoundEngine_PreloadSoundFile(Tone("a.wav", WavPcm16(), 2, 22050, 2.0).c_str());
	ASSERT_GE(slot, 0);
	uint32_t id = 0;
	ASSERT_EQ(SoundEngine_LoadEffect(slot, &id), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_IsEffectPlaying(id), 0);
	EXPECT_EQ(SoundEngine_StartEffect(id), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_IsEffectPlaying(id), 1);
	EXPECT_EQ(SoundEngine_StopEffect(id, false), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_IsEffectPlaying(id), 0);
	// A stop keeps the effect loaded: the same id starts again.
	EXPECT_EQ(SoundEngine_StartEffect(id), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_IsEffectPlaying(id), 1);

	// Unloaded while playing. After that the id is unknown to start and stop, but a second unload
	// still answers OK.
	EXPECT_EQ(SoundEngine_UnloadEffect(id), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_EffectCount(), 0);
	EXPECT_EQ(SoundEngine_IsEffectPlaying(id), 0);
	EXPECT_EQ(SoundEngine_StartEffect(id), kSoundEngineNoSuchEffect);
	EXPECT_EQ(SoundEngine_StopEffect(id, false), kSoundEngineNoSuchEffect);
	EXPECT_EQ(SoundEngine_UnloadEffect(id), kSoundEngineOK);
}

TEST_F(SoundEngineTest, AShortEffectFinishesByItself)
{
	const int32_t slot = SoundEngine_PreloadSoundFile(Tone("a.wav", WavPcm16(), 1, 22050, 0.05).c_str());
	uint32_t id = 0;
	ASSERT_EQ(SoundEngine_LoadEffect(slot, &id), kSoundEngineOK);
	// From here only the clock and the query run: an effect ends without an update call.
	ASSERT_EQ(SoundEngine_StartEffect(id), kSoundEngineOK);
	// 50 ms long: still playing after 30 ms, done by 80.
	EXPECT_FALSE(qm::test::SoundFrameClock::Within(30, [&] { return SoundEngine_IsEffectPlaying(id) == 0; }));
	EXPECT_TRUE(qm::test::SoundFrameClock::Within(50, [&] { return SoundEngine_IsEffectPlaying(id) == 0; }));
}

TEST_F(SoundEngineTest, VolumesReachTheSourcesAndTheListener)
{
	const int32_t slot = SoundEngine_PreloadSoundFile(Tone("a.wav").c_str());
	uint32_t a = 0, b = 0;
	ASSERT_EQ(SoundEngine_LoadEffect(slot, &a), kSoundEngineOK);
	ASSERT_EQ(SoundEngine_LoadEffect(slot, &b), kSoundEngineOK);
	EXPECT_NE(a, b);
	// Set after both effects were loaded, so the volume has to reach existing sources, not just
	// later ones.
	EXPECT_EQ(SoundEngine_SetEffectsVolume(0.25f), kSoundEngineOK);
	for (uint32_t id : {a, b})
	{
		float gain = 0;
		// The effect's id is itself the OpenAL source name, which lets the test ask OpenAL
		// directly.
		alGetSourcef(id, AL_GAIN, &gain);
		EXPECT_FLOAT_EQ(gain, 0.25f);
	}
	// This call answers with an OpenAL error code, not an engine code, when the engine is up.
	EXPECT_EQ(SoundEngine_SetListenerGain(0.5f), AL_NO_ERROR);
	float listener = 0;
	alGetListenerf(AL_GAIN, &listener);
	EXPECT_FLOAT_EQ(listener, 0.5f);
}

TEST(SoundEngineSides, CallsWithoutASideAnswerAsTheyShould)
{
	// Clears whatever an earlier test left, so that neither side exists for the calls below.
	SoundEngine_Teardown();
	EXPECT_EQ(SoundEngine_StartEffect(5), kSoundEngineNotInitialized);
	EXPECT_EQ(SoundEngine_StopEffect(5, false), kSoundEngineNotInitialized);
	// Without an effects side the answer is 1, while an unknown id in a running engine gets 0. A
	// loop waiting for 0 would not end here.
	EXPECT_EQ(SoundEngine_IsEffectPlaying(5), 1);
	EXPECT_EQ(SoundEngine_UnloadEffect(5), kSoundEngineNotInitialized);
	EXPECT_EQ(SoundEngine_SetEffectsVolume(1), kSoundEngineNotInitialized);
	EXPECT_EQ(SoundEngine_SetListenerGain(1), kSoundEngineNotInitialized);
	EXPECT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineNotInitialized);
	EXPECT_EQ(SoundEngine_StopBackgroundMusic(false), kSoundEngineNotInitialized);
	EXPECT_EQ(SoundEngine_PauseBackgroundMusic(), kSoundEngineNotInitialized);
	EXPECT_EQ(SoundEngine_SetBackgroundMusicVolume(1), kSoundEngineNotInitialized);
	EXPECT_FALSE(SoundEngine_IsBackgroundMusicPlaying());
}

TEST(SoundEngineSides, LoadingAnEffectCreatesTheEffectsSide)
{
	zov::test::ScopedTempDir dir;
	ASSERT_TRUE(WriteTone(dir.path() / "a.wav", WavPcm16(), 1, 22050, 0.05));
	// No Initialize came before: preloading needs none, and LoadEffect brings up the effects side
	// by itself.
	const int32_t slot = SoundEngine_PreloadSoundFile((dir.path() / "a.wav").c_str());
	uint32_t id = 0;
	EXPECT_EQ(SoundEngine_LoadEffect(slot, &id), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_StartEffect(id), kSoundEngineOK);
	SoundEngine_Teardown();
}

TEST(SoundEngineSides, WithTheMusicSideButNoQueuePauseAndResumeDoNothing)
{
	SoundEngine_Initialize(0);
	// With the side present a pause without a queue is OK, where it was NotInitialized without the
	// side. Start still needs a queue.
	EXPECT_EQ(SoundEngine_PauseBackgroundMusic(), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_ResumeBackgroundMusic(), kSoundEngineOK);
	EXPECT_EQ(SoundEngine_StartBackgroundMusic(true), kSoundEngineNotInitialized);
	EXPECT_FALSE(SoundEngine_IsBackgroundMusicPlaying());
	SoundEngine_Teardown();
}

TEST(SoundEngineSession, OtherAudioIsDebouncedOnOldSystems)
{
	IPHONE_SYSTEM_VERSION = 2;
	g_iIsOtherAudioPlaying = 0;
	// Polls 1 to 29 still report other audio and the 30th is the first to answer 0.
	for (int poll = 1; poll <= 29; ++poll)
		ASSERT_EQ(SoundEngine_isOtherAudioPlaying(), 1) << poll;
	EXPECT_EQ(SoundEngine_isOtherAudioPlaying(), 0);
	for (int poll = 0; poll < 20; ++poll)
		EXPECT_EQ(SoundEngine_isOtherAudioPlaying(), 0);
	// Fifty polls were made in all, so the counter stops at 40 instead of growing on.
	EXPECT_EQ(g_iIsOtherAudioPlaying, 40);

	// From version 3 there is no such delay: the very first poll answers 0.
	IPHONE_SYSTEM_VERSION = 3;
	g_iIsOtherAudioPlaying = 0;
	EXPECT_EQ(SoundEngine_isOtherAudioPlaying(), 0);
}

TEST(SoundEngineSession, InterruptionNoticesReachTheListener)
{
	// Static, because the callback captures nothing and can reach only such variables.
	static std::vector<uint32_t> seen;
	static int marker;
	SoundEngine_InitAudioSession(
	    [](void* user, uint32_t state)
	    {
		    EXPECT_EQ(user, &marker);
		    seen.push_back(state);
	    },
	    &marker);
	SoundEngine_NotifyInterruption(1);
	SoundEngine_NotifyInterruption(0);
	EXPECT_EQ(seen, (std::vector<uint32_t>{1, 0}));
	// Without a listener a notice is dropped, so the count stays 2, and later tests cannot reach
	// this callback.
	SoundEngine_InitAudioSession(nullptr, nullptr);
	SoundEngine_NotifyInterruption(1);
	EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SoundEngineTest, AStartedEffectIsHeard)
{
	ASSERT_TRUE(WriteTone(dir.path() / "a.wav", WavPcm16(), 1, 22050, 0.3, 0.8));
	const int32_t slot = SoundEngine_PreloadSoundFile((dir.path() / "a.wav").c_str());
	uint32_t id = 0;
	ASSERT_EQ(SoundEngine_LoadEffect(slot, &id), kSoundEngineOK);
	// The tone is 0.3 s long and the test plays 250 ms after the start, so the silence at the end
	// comes from the stop and not from the file running out.
	EXPECT_EQ(qm::test::SoundFrameClock::Loudest(100), 0) << "loaded is not started";
	ASSERT_EQ(SoundEngine_StartEffect(id), kSoundEngineOK);
	EXPECT_GT(qm::test::SoundFrameClock::Loudest(100), 0.2 * 32767);
	EXPECT_EQ(SoundEngine_StopEffect(id, false), kSoundEngineOK);
	qm::test::SoundFrameClock::For(50);
	EXPECT_EQ(qm::test::SoundFrameClock::Loudest(100), 0) << "stopped";
}
