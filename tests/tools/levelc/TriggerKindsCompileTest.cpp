// Every trigger kind of the kind rows, with a value in each field its row
// lists, goes through the level compiler into the trigger file the way the
// row says; the Tiled project offers each kind with those fields.
#include "Game/LevelData/TriggerFile.h"
#include "Game/LevelData/TriggerKinds.h"
#include "Game/LevelData/XmlBytes.h"
#include "LevelcFixture.h"
#include "TiledProject.h"

namespace levelc::test
{
namespace
{
// Gives the value both for the map source and for the expected output, so the two cannot drift
// apart. A Word field needs at least one word in its row, since the last one is taken.
std::string CompiledFieldValue(const TriggerField& field)
{
	switch (field.type)
	{
	case TriggerFieldType::Word:
		return field.words.back();
	case TriggerFieldType::LevelName:
		// Must name a level of the fixture's table; there it is listed as "@other".
		return "other";
	case TriggerFieldType::Number:
		break;
	}
	return "-12";
}

// Widens byte by byte, which is right only for ASCII text.
std::wstring WideWord(std::string_view text)
{
	return std::wstring(text.begin(), text.end());
}
} // namespace

TEST_F(LevelcFixture, EveryTriggerKindCompilesWithTheFieldsItsRowLists)
{
	std::string objects;
	// Starts well past the ids 1 to 10 of TinyMap, so no object id occurs twice.
	int objectId = 100;
	for (const TriggerKindRow& kind : TriggerKinds::Rows())
	{
		objects += "  <object id=\"" + std::to_string(objectId++) + "\" type=\"" + kind.name +
		           "\" x=\"10\" y=\"20\" width=\"30\" height=\"40\">\n   <properties>\n";
		for (const TriggerField& field : kind.fields)
			objects += std::string("    <property name=\"") + field.word + "\" value=\"" +
			           CompiledFieldValue(field) + "\"/>\n";
		objects += "   </properties>\n  </object>\n";
	}
	std::string map = TinyMap();
	const std::size_t layer = map.find("name=\"triggers\"");
	ASSERT_NE(layer, std::string::npos);
	// Searching from the triggers layer onwards finds the end of that group and not of the ground
	// group before it. The new objects go in after the three already there.
	map.insert(map.find(" </objectgroup>", layer), objects);
	Write(map, TableScript());

	std::map<std::string, std::string> files = Files(Compile());
	std::vector<TriggerRecord> triggers;
	int largest = 0;
	std::string error;
	ASSERT_TRUE(ReadXmlBytes(files["data/levels/tiny/tiny_trigger.xml"], [&](zov::io::IXMLReader& r)
	                         { return TriggerFile::Read(r, triggers, largest, error); }))
	    << error;
	// The source's own three come first.
	ASSERT_EQ(triggers.size(), 3 + TriggerKinds::Rows().size());
	const std::string tiled = TiledProject::Text("levels");
	// Skips the source's three; from there the file must keep the order of the rows.
	std::size_t i = 3;
	for (const TriggerKindRow& kind : TriggerKinds::Rows())
	{
		SCOPED_TRACE(kind.name);
		const TriggerRecord& t = triggers[i++];
		EXPECT_EQ(t.type, kind.type);
		// The file holds edges, not sizes: x 10 with width 30 gives right 40, and y 20 with height
		// 40 gives bottom 60.
		EXPECT_EQ(std::make_tuple(t.left, t.top, t.right, t.bottom), std::make_tuple(10, 20, 40, 60));
		std::vector<TriggerRecord::Element> expected;
		for (const TriggerField& field : kind.fields)
		{
			// Neighbouring fields with the same element name become attributes of one element, so
			// the order of a row's fields decides how they are grouped. A changed name starts the
			// next element.
			if (expected.empty() || expected.back().name != WideWord(field.Element()))
				expected.push_back({WideWord(field.Element()), {}});
			expected.back().attributes.emplace_back(WideWord(field.Attribute()),
			                                        WideWord(CompiledFieldValue(field)));
		}
		EXPECT_EQ(t.elements, expected);

		// A class lists its members before its name.
		const std::size_t name =
		    tiled.find("\"name\": \"" + std::string(kind.name) + "\",\n            \"type\": \"class\"");
		ASSERT_NE(name, std::string::npos);
		// The nearest member list before the name is this class's own. Cutting the text there
		// keeps a field of another class from passing for one of this kind.
		const std::size_t from = tiled.rfind("\"members\": [", name);
		ASSERT_NE(from, std::string::npos);
		const std::string members = tiled.substr(from, name - from);
		for (const TriggerField& field : kind.fields)
			EXPECT_NE(members.find("\"name\": \"" + std::string(field.word) + "\""), std::string::npos)
			    << field.word;
	}
}
} // namespace levelc::test
