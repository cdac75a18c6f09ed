/*
 * Drives CSoundManager, which plays effects by handle and one music track on top of the sound
 * engine. The fixture writes a sound folder, opens a Lua state whose script lists the files of
 * each bank, and resets the global flags. A test then starts the manager, loads a bank, and plays
 * names from it; finished effects keep their handles until Update releases them. Interruption
 * notices are sent through the engine and come back to the manager, which shuts down and later
 * restores banks and music.
 */
#include "ScopedTempDir.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"
#include "SoundFrameClock.h"
#include "ToneFiles.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <lua.hpp>

using qm::test::WavPcm16;
using qm::test::WriteTone;

// Globals shared with the code under test; the fixture fills both before it hands out the manager,
// as each test has its own folder.
extern lua_State* L;
extern char appPath[1024];

namespace
{
// The sound folder of a test: a few effects and one music track, the banks
// named by a small sound configuration script.
class SoundManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const auto sounds = dir.path() / "data" / "sounds";
		std::filesystem::create_directories(sounds / "SFX");
		std::filesystem::create_directories(sounds / "MUSIC");
		ASSERT_TRUE(WriteTone(sounds / "SFX/SHORT.wav", WavPcm16(), 1, 22050, 0.05));
		ASSERT_TRUE(WriteTone(sounds / "SFX/LONG.wav", WavPcm16(), 1, 22050, 3.0));
		// An AIFF file under a .wav name: it exists and can be opened, but its big-endian samples
		// make the preload fail.
		ASSERT_TRUE(WriteTone(sounds / "SFX/BIGEND.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 22050, 0.05));
		ASSERT_TRUE(WriteTone(sounds / "MUSIC/m_menu.wav", WavPcm16(), 2, 48000, 0.3));
		std::strcpy(appPath, (dir.path().string() + "/").c_str());

		L = luaL_newstate();
		luaL_openlibs(L);
		// Names carry no extension, unlike the files above. SFX/MISSING has no file at all,
		// LEVEL_1 repeats two names in another order, and a bank not in the table counts 0 files.
		const char* script = R"(
			local banks = {
				ALL_LEVEL = { "SFX/SHORT", "SFX/LONG", "SFX/MISSING", "SFX/BIGEND" },
				LEVEL_1 = { "SFX/LONG", "SFX/SHORT" },
			}
			loads = 0
			function GetSFXCount(bank) return banks[bank] and #banks[bank] or 0 end
			function GetSFXFileNames(bank, i) loads = loads + 1; return banks[bank][i] end
		)";
		ASSERT_EQ(luaL_dostring(L, script), 0);
		// These flags outlive a test, so each starts from the same state: active, not paused,
		// outside the pause menu.
		IPHONE_SYSTEM_VERSION = 3;
		g_isInterrupted = false;
		g_isInIGM = false;
		isPausing = false;
		audioInterrupted = false;
		waitingFocus = 10;
	}
	void TearDown() override
	{
		// The manager goes before the Lua state is closed, and the next GetSingletonPtr makes a
		// fresh one.
		CSoundManager::DeleteSingleton();
		lua_close(L);
		L = nullptr;
	}

	CSoundManager& Started()
	{
		CSoundManager* m = CSoundManager::GetSingletonPtr();
		EXPECT_TRUE(m->StartUp());
		return *m;
	}

	// Runs frames until pred holds; false when ms of play pass first.
	static bool Until(const std::function<bool()>& pred, int ms = 200)
	{
		// Only the clock runs here. A test that needs the manager's Update has to call it inside
		// pred.
		return qm::test::SoundFrameClock::Within(ms, pred);
	}

	qm::test::SoundFrameClock clock;
	zov::test::ScopedTempDir dir;
};
} // namespace

TEST_F(SoundManagerTest, NothingPlaysBeforeStartUpOrWhileInterrupted)
{
	CSoundManager* m = CSoundManager::GetSingletonPtr();
	// Loading reports success even before StartUp, but the effect still cannot be played.
	EXPECT_TRUE(m->LoadSound("ALL_LEVEL"));
	EXPECT_EQ(m->PlaySound("SFX/SHORT", 0, true), -1);
	EXPECT_FALSE(m->SetBGMVolume(0.5f));
	EXPECT_FALSE(m->IsBGMPlaying());
	EXPECT_TRUE(m->IsFinishedPlay(3));

	m->StartUp();
	ASSERT_TRUE(m->LoadSound("ALL_LEVEL"));
	g_isInterrupted = true;
	EXPECT_EQ(m->PlaySound("SFX/SHORT", 0, true), -1);
	// True does not mean that music is heard; IsBGMPlaying tells.
	EXPECT_TRUE(m->PlaySoundAsBG("MUSIC/m_menu", -1));
	EXPECT_FALSE(m->IsBGMPlaying());
	g_isInterrupted = false;
	EXPECT_GE(m->PlaySound("SFX/SHORT", 0, true), 0);
}

TEST_F(SoundManagerTest, BanksPreloadEachFileOnceAndRememberFailures)
{
	CSoundManager& m = Started();
	EXPECT_FALSE(m.LoadSound(nullptr));
	EXPECT_TRUE(m.LoadSound(""));
	ASSERT_TRUE(m.LoadSound("ALL_LEVEL"));
	ASSERT_TRUE(m.LoadSound("LEVEL_1"));
	ASSERT_TRUE(m.LoadSound("ALL_LEVEL"));
	EXPECT_EQ(m.GetFileSlot("SFX/SHORT"), 0);
	EXPECT_EQ(m.GetFileSlot("SFX/LONG"), 1);
	EXPECT_EQ(m.GetFileSlot("SFX/MISSING"), -1);
	EXPECT_EQ(m.GetFileSlot("SFX/BIGEND"), -1);
	// SHORT and LONG take slots 0 and 1 once, although three loads named them; the two failures
	// take none.
	EXPECT_EQ(SoundEngine_PreloadHighWaterMark(), 2);
	EXPECT_TRUE(m.LoadSound("NO_SUCH_BANK"));

	EXPECT_EQ(m.PlaySound("SFX/MISSING", 0, true), -1);
	EXPECT_EQ(m.PlaySound("SFX/BIGEND", 0, true), -1);
	EXPECT_EQ(m.PlaySound("SFX/NEVER_LISTED", 0, true), -1);
	EXPECT_EQ(m.PlaySound(nullptr, 0, true), -1);
}

TEST_F(SoundManagerTest, OverlappingEffectsGetTheirOwnHandles)
{
	CSoundManager& m = Started();
	m.LoadSound("ALL_LEVEL");
	const CSoundHandel a = m.PlaySound("SFX/LONG", 0, true);
	const CSoundHandel b = m.PlaySound("SFX/LONG", 0, true);
	ASSERT_GE(a, 0);
	ASSERT_GE(b, 0);
	EXPECT_NE(a, b);
	EXPECT_FALSE(m.IsFinishedPlay(a));
	EXPECT_TRUE(m.StopSound(a));
	EXPECT_TRUE(m.IsFinishedPlay(a));
	// The first stop gave up the handle, so there is nothing left to stop. The other handle plays
	// on, though both came from the same file.
	EXPECT_FALSE(m.StopSound(a));
	EXPECT_FALSE(m.IsFinishedPlay(b));
	EXPECT_TRUE(m.IsFinishedPlay(-1));
}

TEST_F(SoundManagerTest, ASingleInstanceEffectIsStartedOnceUntilItFinished)
{
	CSoundManager& m = Started();
	m.LoadSound("ALL_LEVEL");
	const CSoundHandel first = m.PlaySound("SFX/SHORT", 0, false);
	ASSERT_GE(first, 0);
	// False as the last argument asks for a single instance: the running one's handle comes back
	// and no second effect is made.
	EXPECT_EQ(m.PlaySound("SFX/SHORT", 0, false), first);
	EXPECT_EQ(SoundEngine_EffectCount(), 1);

	ASSERT_TRUE(Until([&] { return m.IsFinishedPlay(first); }));
	// Finished but not yet released: the same handle still answers.
	EXPECT_EQ(m.PlaySound("SFX/SHORT", 0, false), first);
	// Update is what frees a finished effect; before it, the single instance was still taken.
	m.Update();
	EXPECT_EQ(SoundEngine_EffectCount(), 0);
	EXPECT_EQ(m.GetLiveHandleCount(), 0u);
	const CSoundHandel second = m.PlaySound("SFX/SHORT", 0, false);
	ASSERT_GE(second, 0);
	EXPECT_EQ(SoundEngine_EffectCount(), 1);
}

TEST_F(SoundManagerTest, UpdateReleasesOnlyFinishedEffects)
{
	CSoundManager& m = Started();
	m.LoadSound("ALL_LEVEL");
	const CSoundHandel shortOne = m.PlaySound("SFX/SHORT", 0, true);
	const CSoundHandel longOne = m.PlaySound("SFX/LONG", 0, true);
	// The short effect ends after 50 ms while the long one has almost 3 s left, so one handle must
	// remain.
	ASSERT_TRUE(Until([&] { return m.IsFinishedPlay(shortOne); }));
	m.Update();
	EXPECT_EQ(m.GetLiveHandleCount(), 1u);
	EXPECT_FALSE(m.IsFinishedPlay(longOne));
	EXPECT_EQ(SoundEngine_EffectCount(), 1);
}

TEST_F(SoundManagerTest, StoppingEverythingTakesTheMusicToo)
{
	CSoundManager& m = Started();
	m.LoadSound("ALL_LEVEL");
	m.PlaySound("SFX/LONG", 0, true);
	ASSERT_TRUE(m.PlaySoundAsBG("MUSIC/m_menu", -1));
	EXPECT_TRUE(m.IsBGMPlaying());

	// Only -1 as the second argument stops everything. With 5 the call answers true and touches
	// neither music nor effect.
	EXPECT_TRUE(m.StopSound(0, 5));
	EXPECT_TRUE(m.IsBGMPlaying());
	EXPECT_EQ(SoundEngine_EffectCount(), 1);

	EXPECT_TRUE(m.StopSound(0, -1));
	EXPECT_FALSE(m.IsBGMPlaying());
	EXPECT_EQ(SoundEngine_EffectCount(), 0);
	EXPECT_EQ(m.GetLiveHandleCount(), 0u);
}

TEST_F(SoundManagerTest, MusicLoopsOnlyForCountMinusOne)
{
	CSoundManager& m = Started();
	for (int count : {-1, 0, 1})
	{
		SCOPED_TRACE(count);
		// Ends the endless loop of the first pass, so the next count starts from silence.
		m.StopSound(0, -1);
		ASSERT_TRUE(m.PlaySoundAsBG("MUSIC/m_menu", count));
		ASSERT_TRUE(m.IsBGMPlaying());
		// The track lasts 0.3 s.
		const bool stopped = Until(
		    [&]
		    {
			    m.Update();
			    return !m.IsBGMPlaying();
		    },
		    1200);
		// 1200 ms are four lengths of the track, so a single play ends well within them. Counts 0
		// and 1 both play once.
		EXPECT_EQ(stopped, count != -1);
	}
}

TEST_F(SoundManagerTest, MissingMusicPlaysNothing)
{
	CSoundManager& m = Started();
	EXPECT_TRUE(m.PlaySoundAsBG("MUSIC/none", -1));
	EXPECT_FALSE(m.IsBGMPlaying());
}

TEST_F(SoundManagerTest, WhileDisabledMusicAndStopsAreSkippedButEffectsPlay)
{
	CSoundManager& m = Started();
	m.LoadSound("ALL_LEVEL");
	m.PlaySoundAsBG("MUSIC/m_menu", -1);
	m.SetEnabled(false);
	const CSoundHandel h = m.PlaySound("SFX/LONG", 0, true);
	EXPECT_GE(h, 0);
	// While disabled, stops answer true but do nothing: the music plays on and the effect is still
	// counted after both kinds of stop.
	EXPECT_TRUE(m.StopSound(0, -1));
	EXPECT_TRUE(m.IsBGMPlaying());
	EXPECT_TRUE(m.StopSound(h));
	EXPECT_EQ(SoundEngine_EffectCount(), 1);
	m.StopSound(0, -1);
	m.SetEnabled(true);
	// Enabled again, the same call now takes effect and leaves nothing playing.
	m.StopSound(0, -1);
}

TEST_F(SoundManagerTest, PauseReleasesEffectsAndHoldsTheMusic)
{
	CSoundManager& m = Started();
	m.LoadSound("ALL_LEVEL");
	m.PlaySoundAsBG("MUSIC/m_menu", -1);
	const CSoundHandel h = m.PlaySound("SFX/LONG", 0, true);
	m.PauseSoundALl();
	EXPECT_TRUE(isPausing);
	EXPECT_FALSE(m.IsBGMPlaying());
	// A pause ends effects for good and frees their handles; only the music goes on after the
	// resume.
	EXPECT_TRUE(m.IsFinishedPlay(h));
	EXPECT_EQ(SoundEngine_EffectCount(), 0);
	m.ResumeSoundAll();
	EXPECT_FALSE(isPausing);
	EXPECT_TRUE(m.IsBGMPlaying());
}

TEST_F(SoundManagerTest, VolumesAreStoredInTheEngineGlobals)
{
	CSoundManager& m = Started();
	ASSERT_TRUE(m.SetBGMVolume(0.25f));
	ASSERT_TRUE(m.SetSFXVolume(0.75f));
	EXPECT_FLOAT_EQ(BGMVolume, 0.25f);
	EXPECT_FLOAT_EQ(SFXVolume, 0.75f);
	EXPECT_FLOAT_EQ(m.GetBGMVolume(), 0.25f);
	EXPECT_FLOAT_EQ(m.GetSFXVolume(), 0.75f);
	m.ShutDown();
	EXPECT_FALSE(m.SetBGMVolume(1.0f));
	// The volume is kept in a global, so it can still be read after ShutDown, and the refused 1.0
	// did not change it.
	EXPECT_FLOAT_EQ(m.GetBGMVolume(), 0.25f);
}

TEST_F(SoundManagerTest, ResetForgetsWhatTheEngineReleased)
{
	CSoundManager& m = Started();
	m.LoadSound("ALL_LEVEL");
	m.PauseSoundALl();
	m.Reset();
	EXPECT_FALSE(isPausing);
	// Reset clears the file table along with the pause flag, so no effect is known until its bank
	// is loaded again.
	EXPECT_EQ(m.PlaySound("SFX/SHORT", 0, true), -1);
	m.LoadSound("ALL_LEVEL");
	EXPECT_GE(m.PlaySound("SFX/SHORT", 0, true), 0);
}

TEST_F(SoundManagerTest, AnInterruptionShutsSoundDownAndItsEndRestoresBanksAndMusic)
{
	CSoundManager& m = Started();
	int stateId = 6;
	bool levelRunning = true;
	// The context supplies the state id, whether a level runs, its bank and its music. The music
	// name comes without the MUSIC/ folder.
	m.SetGameContext({[&] { return stateId; }, [&] { return levelRunning; },
	                  [] { return std::string("LEVEL_1"); }, [] { return std::string("m_menu"); }});
	m.LoadSound("ALL_LEVEL");
	m.SetBGMVolume(0.5f);

	SoundEngine_NotifyInterruption(1);
	EXPECT_TRUE(audioInterrupted);
	EXPECT_FALSE(m.IsStarted());
	EXPECT_EQ(m.PlaySound("SFX/SHORT", 0, true), -1);

	// The platform's end notice while the application is still inactive changes nothing.
	g_isInterrupted = true;
	SoundEngine_NotifyInterruption(0);
	EXPECT_TRUE(audioInterrupted);
	// Twice as many frames as the wait needs: while the application is inactive they do not count.
	for (int i = 0; i < 20; ++i)
		m.Update();
	EXPECT_FALSE(m.IsStarted());

	// Active again: ten quiet frames, then sound comes back.
	g_isInterrupted = false;
	for (int i = 0; i < 10; ++i)
		m.Update();
	EXPECT_FALSE(m.IsStarted());
	// The eleventh update, after ten of waiting, brings sound back.
	m.Update();
	EXPECT_TRUE(m.IsStarted());
	EXPECT_FALSE(audioInterrupted);
	// The volume set before the interruption survives the shutdown and restart.
	EXPECT_FLOAT_EQ(BGMVolume, 0.5f);
	EXPECT_GE(m.GetFileSlot("SFX/SHORT"), 0);
	EXPECT_GE(m.PlaySound("SFX/LONG", 0, true), 0);
	EXPECT_TRUE(m.IsBGMPlaying());
}

TEST_F(SoundManagerTest, AnInterruptionEndingUnderThePauseMenuLeavesTheLevelMusicOff)
{
	CSoundManager& m = Started();
	m.SetGameContext({[] { return 6; }, [] { return true; }, [] { return std::string("LEVEL_1"); },
	                  [] { return std::string("m_menu"); }});
	SoundEngine_NotifyInterruption(1);
	// Set before the end notice, because that notice restarts sound at once when the application
	// is active, without waiting frames. The level's bank returns, its music does not.
	g_isInIGM = true;
	SoundEngine_NotifyInterruption(0);
	EXPECT_TRUE(m.IsStarted());
	EXPECT_GE(m.GetFileSlot("SFX/LONG"), 0);
	EXPECT_FALSE(m.IsBGMPlaying());
}

TEST_F(SoundManagerTest, InTheMainMenuTheMenuMusicComesBack)
{
	CSoundManager& m = Started();
	// State 3 with no level and empty names: the context offers no music, so the manager must
	// choose the menu track itself, the only one in the folder.
	m.SetGameContext(
	    {[] { return 3; }, [] { return false; }, [] { return std::string(); }, [] { return std::string(); }});
	SoundEngine_NotifyInterruption(1);
	SoundEngine_NotifyInterruption(0);
	EXPECT_TRUE(m.IsBGMPlaying());
	EXPECT_GE(m.GetFileSlot("SFX/SHORT"), 0);
}
