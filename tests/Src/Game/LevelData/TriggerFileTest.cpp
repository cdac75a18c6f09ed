/*
 * Checks that TriggerFile writes triggers as XML and reads them back, numbers new triggers while
 * writing, and accepts or refuses hand-written text. Write and Read wrap the calls with in-memory
 * XML. The largest id goes in and out of Write, and Read reports the largest id it found.
 */
#include "Game/LevelData/TriggerFile.h"

#include "XmlBuffer.h"

#include <gtest/gtest.h>

namespace
{
// Derives part of the box from the id, so a box that ends up on the wrong trigger is noticed. Id 7
// gives -70,20,300,407; the flags 0x31 are written as 49.
TriggerRecord Trigger(int32_t type, int32_t id, std::vector<TriggerRecord::Element> elements = {})
{
	TriggerRecord t;
	t.type = type;
	t.id = id;
	t.left = -10 * id;
	t.top = 20;
	t.right = 300;
	t.bottom = 400 + id;
	t.flags = 0x31;
	t.elements = std::move(elements);
	return t;
}

// Changes its arguments: triggers with id 0 get their number in the caller's list, and largest
// moves up with them.
std::string Write(std::vector<TriggerRecord>& triggers, int& largest)
{
	return qm_test::WriteXml([&](zov::io::IXMLWriter& w) { TriggerFile::Write(w, triggers, largest); });
}

bool Read(const std::string& text, std::vector<TriggerRecord>& out, int& largest, std::string& error)
{
	auto reader = qm_test::ReadXml(text);
	return TriggerFile::Read(*reader, out, largest, error);
}
} // namespace

TEST(TriggerFile, RoundTripKeepsOrderElementsAndNumbersNewTriggers)
{
	std::vector<TriggerRecord> triggers = {
	    Trigger(TriggerRecord::CameraLock, 7, {{L"lock", {{L"dir", L"left"}, {L"type", L"locker"}}}}),
	    Trigger(TriggerRecord::TreasureBox, 0),
	    Trigger(TriggerRecord::Boss, 3,
	            {{L"bossid", {{L"data", L"2"}, {L"warning", L"1"}}}, {L"delaytime", {{L"data", L"500"}}}}),
	    Trigger(TriggerRecord::LevelEnd, 0),
	};
	// Has to start at the largest id already in the list, so that the two new triggers get 8 and 9
	// and no id is used twice.
	int largest = 7;
	const std::string text = Write(triggers, largest);
	// Id 0 is numbered after the largest id so far.
	EXPECT_EQ(triggers[1].id, 8);
	EXPECT_EQ(triggers[3].id, 9);
	EXPECT_EQ(largest, 9);

	std::vector<TriggerRecord> back;
	int readLargest = 0;
	std::string error;
	ASSERT_TRUE(Read(text, back, readLargest, error)) << error;
	// Compares with the list after writing, so the new ids must have reached the file as well.
	EXPECT_EQ(back, triggers);
	EXPECT_EQ(back[1].type, 8388608);
	EXPECT_EQ(readLargest, 9);
	EXPECT_NE(
	    qm_test::Narrow(text).find("<Box data=\"-70,20,300,407\" id=\"7\" />\t\t<Flag flag=\"49\" />\r"),
	    std::string::npos);
}

TEST(TriggerFile, ReadsHandWrittenFilesLeniently)
{
	// Unknown elements between triggers are skipped, but inside a trigger they are kept, as with
	// climbdir. A trigger without a Box keeps id 0, since reading gives out no numbers, and one
	// without a Flag has flags 0.
	const std::string text =
	    "<?xml version=\"1.0\"?><Triggers><Note/>"
	    "<Trigger Type=\"65536\"/>"
	    "<Trigger Type=\"256\"><Box data=\"1,2,3,4\" id=\"12\"/><climbdir data=\"true\"/>"
	    "</Trigger><Stray data=\"1\"/></Triggers>";
	std::vector<TriggerRecord> back;
	int largest = 0;
	std::string error;
	ASSERT_TRUE(Read(text, back, largest, error)) << error;
	ASSERT_EQ(back.size(), 2u);
	EXPECT_EQ(back[0].type, TriggerRecord::LevelEnd);
	EXPECT_EQ(back[0].id, 0);
	EXPECT_EQ(back[1].bottom, 4);
	EXPECT_EQ(back[1].flags, 0);
	ASSERT_EQ(back[1].elements.size(), 1u);
	EXPECT_STREQ(back[1].elements[0].Attribute(L"data"), L"true");
	EXPECT_EQ(largest, 12);
}

TEST(TriggerFile, RefusesUnknownTypesAndBadBoxes)
{
	// Numbers must be plain decimal, so 0x200 fails although it equals the accepted 512, and so
	// does a space after a comma. The odd element name is split into two literals because the "c"
	// after it would otherwise be read as part of the hex escape.
	const std::pair<const char*, const char*> cases[] = {
	    {"unknown type", "<Trigger Type=\"3\"></Trigger>"},
	    {"type not decimal", "<Trigger Type=\"0x200\"></Trigger>"},
	    {"no type", "<Trigger></Trigger>"},
	    {"three fields", "<Trigger Type=\"256\"><Box data=\"1,2,3\" id=\"1\"/></Trigger>"},
	    {"five fields", "<Trigger Type=\"256\"><Box data=\"1,2,3,4,5\" id=\"1\"/></Trigger>"},
	    {"not a number", "<Trigger Type=\"256\"><Box data=\"1,2,x,4\" id=\"1\"/></Trigger>"},
	    {"spaces", "<Trigger Type=\"256\"><Box data=\"1, 2,3,4\" id=\"1\"/></Trigger>"},
	    {"no data", "<Trigger Type=\"256\"><Box id=\"1\"/></Trigger>"},
	    {"bad id", "<Trigger Type=\"256\"><Box data=\"1,2,3,4\" id=\"one\"/></Trigger>"},
	    {"bad flag", "<Trigger Type=\"256\"><Flag flag=\"\"/></Trigger>"},
	    {"odd element name", "<Trigger Type=\"256\"><l\xc3\x87"
	                         "ck dir=\"left\"/></Trigger>"},
	    {"not closed",
	     "<Trigger Type=\"256\"><Box data=\"1,2,3,4\" id=\"1\"/><Trigger Type=\"256\"/></Trigger>"},
	};
	for (auto [what, trigger] : cases)
	{
		// Each bad trigger follows a good one, so the refusal has to cover the whole file and not
		// just its first entry.
		std::vector<TriggerRecord> back;
		int largest = 0;
		std::string error;
		EXPECT_FALSE(Read(std::string("<Triggers><Trigger Type=\"512\"/>") + trigger + "</Triggers>", back,
		                  largest, error))
		    << what;
		EXPECT_FALSE(error.empty()) << what;
	}
}
