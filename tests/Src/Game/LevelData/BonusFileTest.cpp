/*
 * Checks that BonusFile writes pickups as XML and reads the same list back, and that it refuses
 * damaged input. The text stays in memory: WriteXml collects what Write emits, and ReadBonuses
 * passes text to Read through an XML reader. A refusal is judged by three things together: a false
 * result, an empty list and an error text.
 */
#include "Game/LevelData/BonusFile.h"

#include "XmlBuffer.h"

#include <gtest/gtest.h>

namespace
{
bool ReadBonuses(const std::string& text, std::vector<BonusFile::Pickup>& out, std::string& error)
{
	auto reader = qm_test::ReadXml(text);
	return BonusFile::Read(*reader, out, error);
}
} // namespace

TEST(BonusFile, RoundTripKeepsPickupsInOrder)
{
	// None at all is an empty "Bonuses".
	const std::vector<BonusFile::Pickup> cases[] = {{{0, 100, 200}, {13, -5, 7}, {4, 0, 0}}, {}};
	for (const std::vector<BonusFile::Pickup>& pickups : cases)
	{
		const std::string text =
		    qm_test::WriteXml([&](zov::io::IXMLWriter& w) { BonusFile::Write(w, pickups); });
		EXPECT_NE(qm_test::Narrow(text).find("<Bonuses"), std::string::npos) << pickups.size();
		std::vector<BonusFile::Pickup> back;
		std::string error;
		ASSERT_TRUE(ReadBonuses(text, back, error)) << error;
		EXPECT_EQ(back, pickups);
	}
}

// A pickup holds class id, x and y in that order. X is not a known name, so in the first bonus it
// uses up one of the three places and x stays 0, giving {5, 0, 9}.
TEST(BonusFile, ThreeElementsInAnyOrderFollowEachBonus)
{
	// Unknown names count as one of the three but store nothing.
	const std::string text = "<Bonuses><Bonus><POSY data=\"9\"/><X data=\"1\"/><CLASS_ID data=\"5\"/></Bonus>"
	                         "<Bonus><POSX data=\"3\"/><CLASS_ID data=\"2\"/><POSY data=\"-4\"/></Bonus>"
	                         "</Bonuses>";
	std::vector<BonusFile::Pickup> back;
	std::string error;
	ASSERT_TRUE(ReadBonuses(text, back, error)) << error;
	EXPECT_EQ(back, (std::vector<BonusFile::Pickup>{{5, 0, 9}, {2, 3, -4}}));
}

TEST(BonusFile, RefusesBadNumbersAndMissingElements)
{
	// In the last case the first Bonus has only one element of its own, so the second Bonus tag
	// arrives where a child is still expected.
	const std::pair<const char*, const char*> cases[] = {
	    {"not decimal", "<Bonus><CLASS_ID data=\"1.5\"/><POSX data=\"1\"/><POSY data=\"1\"/></Bonus>"},
	    {"no data", "<Bonus><CLASS_ID/><POSX data=\"1\"/><POSY data=\"1\"/></Bonus>"},
	    {"cut short", "<Bonus><CLASS_ID data=\"1\"/></Bonus>"},
	    {"next bonus taken as a child", "<Bonus><CLASS_ID data=\"1\"/></Bonus><Bonus><POSX data=\"1\"/>"
	                                    "<POSY data=\"1\"/><CLASS_ID data=\"1\"/></Bonus>"},
	};
	for (auto [what, bonus] : cases)
	{
		std::vector<BonusFile::Pickup> back;
		std::string error;
		EXPECT_FALSE(ReadBonuses(std::string("<Bonuses>") + bonus + "</Bonuses>", back, error)) << what;
		EXPECT_TRUE(back.empty()) << what;
		EXPECT_FALSE(error.empty()) << what;
	}
}
