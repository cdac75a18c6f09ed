// Loading a level's actor, trigger and pickup files from disk through the
// engine's file system, as the level's loading steps do.
#include "Game/LevelData/LevelFileLoader.h"

#include "Common/ErrorLog.h"

#include "RecordingLogger.h"
#include "ScopedTempDir.h"
#include "TestDevice.h"
#include "TestLevelFiles.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
// Gives each test a device for its file system, a temporary directory and a small level with two
// actors, two triggers and two pickups. Tests write the level or broken files into the directory
// and load them back by path.
class LevelFileLoaderTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The null driver draws nothing; the tests need the device only for its file system.
		device = test::createTestDevice(video::EDK_NULL, core::dimension2d<s32>(480, 320));
		ASSERT_NE(device, nullptr);
		level.actors.resize(2);
		level.actors[0].words[ActorRecord::CLASS_ID] = 29;
		level.actors[0].words[ActorRecord::BandedTriggers] = 1;
		level.actors[0].words[ActorRecord::BandedTriggers + 1] = 4;
		level.actors[1].words[ActorRecord::CLASS_ID] = 5;
		level.triggers.resize(2);
		// Only the first trigger gets an id. The second is numbered when the level is written, as
		// 4 + 1 = 5.
		level.triggers[0].id = 4;
		level.triggers[1].type = TriggerRecord::CheckPoint;
		level.pickups = {{0, 10, 20}, {13, 30, 40}};
	}
	void TearDown() override { device->drop(); }

	// Loads an actor file, checks the result against the expected one and returns the records
	// handed to the callback. On a refused file the returned list shows whether any record got out
	// before the failure.
	std::vector<ActorRecord> Actors(const std::filesystem::path& path, bool expected = true)
	{
		std::vector<ActorRecord> got;
		EXPECT_EQ(LevelFileLoader(device->getFileSystem(), LogError)
		              .LoadActors(path.c_str(),
		                          [&](const ActorRecord& r)
		                          {
			                          got.push_back(r);
			                          return true;
		                          }),
		          expected)
		    << path;
		return got;
	}

	test::ScopedTempDir dir;
	ZovDevice* device = nullptr;
	test::TestLevel level;
};
} // namespace

TEST_F(LevelFileLoaderTest, LoadsWhatTheTestLevelWriterWrote)
{
	// The flag switches only the actor file between binary and XML; triggers and pickups must load
	// the same both times.
	for (bool xml : {false, true})
	{
		level.actorsAsXml = xml;
		const test::TestLevelPaths paths = test::WriteTestLevel(dir.path(), "l1", level);
		const std::vector<ActorRecord> actors = Actors(paths.actors);
		ASSERT_EQ(actors.size(), 2u) << xml;
		EXPECT_EQ(actors[0].words[ActorRecord::CLASS_ID], 29);
		EXPECT_EQ(actors[0].words[ActorRecord::BandedTriggers + 1], 4);
		// The two actor formats differ for this word, which the level leaves unset: it reads as 0
		// from XML and -1 from binary.
		EXPECT_EQ(actors[1].words[ActorRecord::LEVEL], xml ? 0 : -1);

		std::vector<TriggerRecord> triggers;
		int largest = 0;
		ASSERT_TRUE(LevelFileLoader(device->getFileSystem(), LogError)
		                .LoadTriggers(paths.triggers.c_str(), triggers, largest));
		ASSERT_EQ(triggers.size(), 2u);
		EXPECT_EQ(triggers[1].type, TriggerRecord::CheckPoint);
		EXPECT_EQ(triggers[1].id, 5);
		// Besides the records, the load reports the largest trigger id found, here the one given
		// to the second trigger.
		EXPECT_EQ(largest, 5);

		std::vector<BonusFile::Pickup> pickups;
		ASSERT_TRUE(
		    LevelFileLoader(device->getFileSystem(), LogError).LoadPickups(paths.pickups.c_str(), pickups));
		EXPECT_EQ(pickups, level.pickups);
	}
}

TEST_F(LevelFileLoaderTest, FailuresAreLoggedWithTheFileAndTheReason)
{
	test::RecordingLogger logger;
	const LevelFileLoader loader(device->getFileSystem(), LogError);
	const auto missing = dir.path() / "missing.xml";
	// The length is passed because the data ends in a zero byte; without it the string would stop
	// after two bytes.
	const auto bad = dir.write("bad_actors.bin", std::string("\x05\x01\x00", 3));
	const auto badXml = dir.write("bad_triggers.xml", "<Triggers><Trigger Type=\"7\"/></Triggers>");

	EXPECT_TRUE(Actors(bad, false).empty());
	EXPECT_TRUE(logger.contains("actor file " + bad.string() + ": actor 0: record cut short", ELL_ERROR));
	Actors(missing, false);
	EXPECT_TRUE(logger.contains("actor file " + missing.string() + ": cannot be opened", ELL_ERROR));
	// Appending an empty name leaves a path that ends in a separator, so it names a directory and
	// no file.
	Actors(dir.path() / "", false);
	EXPECT_TRUE(logger.contains("no file name", ELL_ERROR));

	std::vector<TriggerRecord> triggers;
	int largest = 0;
	EXPECT_FALSE(loader.LoadTriggers(badXml.c_str(), triggers, largest));
	EXPECT_TRUE(logger.contains("trigger file " + badXml.string() + ": trigger 0: unknown Type", ELL_ERROR));
	EXPECT_FALSE(loader.LoadTriggers(missing.c_str(), triggers, largest));
	// A null name is an error for triggers, unlike for pickups below.
	EXPECT_FALSE(loader.LoadTriggers(nullptr, triggers, largest));

	std::vector<BonusFile::Pickup> pickups;
	// A level may have no pickup file: a null or empty name succeeds, while a name that cannot be
	// opened fails.
	EXPECT_TRUE(loader.LoadPickups(nullptr, pickups));
	EXPECT_TRUE(loader.LoadPickups("", pickups));
	EXPECT_FALSE(loader.LoadPickups(missing.c_str(), pickups));
	EXPECT_TRUE(logger.contains("pickup file " + missing.string() + ": cannot be opened", ELL_ERROR));
	// Without a file system the load fails and returns false.
	EXPECT_FALSE(LevelFileLoader(nullptr, LogError).LoadPickups(missing.c_str(), pickups));
}
