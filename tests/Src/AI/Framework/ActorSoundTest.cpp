/*
 * Plays real effects through actors and checks which of them sound and which entries the actors'
 * lists hold. SetUp writes the tone files, starts the sound manager and then loads the bank that
 * the Lua functions describe. playSound adds an entry to the actor's own list, and MySoundUpdate
 * later drops those that have ended. The manager is a singleton shared by the tests, so TearDown
 * shuts it down and deletes it.
 */
#include "../../Sound/ToneFiles.h"
#include "ActorTestEnv.h"
#include "Common/ShellGlobals.h"
#include "Sound/CSoundManager.h"
#include "SoundFrameClock.h"

#include <cstring>

using qm_test::ActorTestEnv;

namespace
{
// The script's side of a bank: a count, and a name for each index from 1 as Lua counts. An unknown
// bank counts 0 instead of raising an error.
const char* kBanks = R"(
	local banks = { ALL_LEVEL = { "SFX/BONK8", "SFX/HURT", "SFX/LONG" } }
	function GetSFXCount(bank) return banks[bank] and #banks[bank] or 0 end
	function GetSFXFileNames(bank, i) return banks[bank][i] end
)";

// A level whose sound manager plays three effects: two short, one long.
class ActorSoundTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const auto sfx = t.physics.env.dir.path() / "data" / "sounds" / "SFX";
		std::filesystem::create_directories(sfx);
		using qm::test::WavPcm16;
		ASSERT_TRUE(qm::test::WriteTone(sfx / "BONK8.wav", WavPcm16(), 1, 22050, 0.05));
		ASSERT_TRUE(qm::test::WriteTone(sfx / "HURT.wav", WavPcm16(), 1, 22050, 0.05));
		ASSERT_TRUE(qm::test::WriteTone(sfx / "LONG.wav", WavPcm16(), 1, 22050, 3.0));
		std::strcpy(appPath, (t.physics.env.dir.path().string() + "/").c_str());
		IPHONE_SYSTEM_VERSION = 3;
		CSoundManager* m = CSoundManager::GetSingletonPtr();
		ASSERT_TRUE(m->StartUp());
		ASSERT_TRUE(m->LoadSound("ALL_LEVEL"));
	}
	void TearDown() override
	{
		sound()->ShutDown();
		CSoundManager::DeleteSingleton();
	}

	static CSoundManager* sound() { return CSoundManager::GetSingletonPtr(); }

	// Declared before the environment, so the clock is built first and destroyed last.
	qm::test::SoundFrameClock clock;
	ActorTestEnv t{kBanks};
};
} // namespace

TEST_F(ActorSoundTest, OncePlaysAnEffectOnlyWhileNoneOfThatNamePlays)
{
	CActor a;
	t.Place(a);
	char name[16] = "SFX/BONK8";
	const CSoundHandel h = a.playSound(name, true, false, false, 0);
	ASSERT_GE(h, 0);
	std::strcpy(name, "SFX/HURT"); // the list keeps its own copy of the name
	// The buffer now says HURT, yet BONK8 is still found playing: the same handle comes back and
	// the list does not grow.
	EXPECT_EQ(a.playSound("SFX/BONK8", true, false, false, 0), h);
	EXPECT_EQ(a.m_pSoundManager->GetSounds().size(), 1u);

	// Once it has finished and an update dropped it, it plays anew.
	ASSERT_TRUE(qm::test::SoundFrameClock::Within(1000,
	                                              [&]
	                                              {
		                                              // An effect that has ended leaves the list in an
		                                              // update, so the wait has to keep calling it.
		                                              a.m_pSoundManager->MySoundUpdate();
		                                              return a.m_pSoundManager->GetSounds().empty();
	                                              }));
	EXPECT_GE(a.playSound("SFX/BONK8", true, false, false, 0), 0);

	// An unknown name is kept with handle -1 until the next update.
	EXPECT_EQ(a.playSound("SFX/NOPE", false, false, false, 0), -1);
	EXPECT_EQ(a.m_pSoundManager->GetSounds().back().handle, -1);
	a.m_pSoundManager->MySoundUpdate();
	for (const auto& s : a.m_pSoundManager->GetSounds())
		EXPECT_NE(s.name, "SFX/NOPE");
}

TEST_F(ActorSoundTest, AnExclusivePlayCutsOnlyThisActorsCuttableSounds)
{
	CActor a, b;
	t.Place(a);
	t.Place(b);
	// The second flag lets a later exclusive play cut the sound, and the third makes a play
	// exclusive. The three long sounds differ in that flag or in their actor, so one of them has
	// to stop.
	const CSoundHandel cut = a.playSound("SFX/LONG", false, true, false, 0);
	const CSoundHandel kept = a.playSound("SFX/LONG", false, false, false, 0);
	const CSoundHandel other = b.playSound("SFX/LONG", false, true, false, 0);
	const CSoundHandel alone = a.playSound("SFX/HURT", false, true, true, 0);
	ASSERT_GE(cut, 0);
	ASSERT_GE(alone, 0);
	// The cut one's handle may already serve the new effect.
	if (cut != alone)
	{
		EXPECT_TRUE(sound()->IsFinishedPlay(cut));
	}
	EXPECT_FALSE(sound()->IsFinishedPlay(kept));
	EXPECT_FALSE(sound()->IsFinishedPlay(other));
	// The cut entry is gone at once, without an update, and b's sound was never in a's list.
	ASSERT_EQ(a.m_pSoundManager->GetSounds().size(), 2u);
	EXPECT_EQ(a.m_pSoundManager->GetSounds()[0].handle, kept);
	EXPECT_EQ(a.m_pSoundManager->GetSounds()[1].handle, alone);

	// stopSound stops by name; the entries go at the next update.
	a.stopSound("SFX/LONG");
	// A name that was not played is ignored.
	a.stopSound("SFX/NEVER");
	EXPECT_TRUE(sound()->IsFinishedPlay(kept));
	EXPECT_EQ(a.m_pSoundManager->GetSounds().size(), 2u);
	a.m_pSoundManager->MySoundUpdate();
	// HURT lasts 0.05 s and may have ended by now, so one entry or none is right.
	EXPECT_LE(a.m_pSoundManager->GetSounds().size(), 1u);
	EXPECT_FALSE(sound()->IsFinishedPlay(other));
}
