// The trigger kind rows against the game's class rows, the classes' own file
// elements and the editor: each kind is one row everywhere, builds its own
// class, writes back the fields its row lists and shows the settings its class
// row lists.
#include "TriggerLevelFixture.h"

#include "AI/Trigger/TriggerClasses.h"
#include "Game/LevelData/TriggerFile.h"
#include "Game/LevelData/TriggerKinds.h"
#include "Game/LevelData/XmlBytes.h"
#include "GameState/Editor/TriggerObjectProxy.h"

#include <memory>
#include <set>
#include <string>

using triggertest::TriggerLevelTest;

TEST(TriggerKindRows, EachKindHasOneTypeNameClassRowAndEditorLine)
{
	std::set<int32_t> types;
	std::set<std::string> names;
	std::set<std::wstring> labels;
	const ObjectProxy::Texts newWindow = TriggerObjectProxy::GetStringType();
	ASSERT_EQ(newWindow.size(), TriggerKinds::Rows().size());
	for (const TriggerKindRow& kind : TriggerKinds::Rows())
	{
		SCOPED_TRACE(kind.name);
		EXPECT_TRUE(types.insert(kind.type).second) << "two rows of one type";
		EXPECT_TRUE(names.insert(kind.name).second);
		EXPECT_TRUE(labels.insert(kind.editorLabel).second);
		// A type is one bit: the hero's messages carry it as a tag.
		EXPECT_GT(kind.type, 0);
		EXPECT_EQ(kind.type & (kind.type - 1), 0);
		EXPECT_TRUE(TriggerRecord::IsKnownType(kind.type)) << "the trigger file reader takes it";
		EXPECT_EQ(TriggerKinds::FindName(kind.name), &kind);

		const TriggerClassRow* classRow = TriggerClasses::Find(kind.type);
		ASSERT_NE(classRow, nullptr) << "no class row";
		EXPECT_NE(classRow->create, nullptr);
		EXPECT_NE(classRow->isClass, nullptr);

		// The editor offers it once, on its line, and creates its type.
		ASSERT_GE(kind.editorLine, 0);
		ASSERT_LT(kind.editorLine, int(newWindow.size()));
		EXPECT_EQ(newWindow[std::size_t(kind.editorLine)], kind.editorLabel);
		EXPECT_EQ(TriggerObjectProxy::GetNewType(kind.editorLine), kind.type);
		if (kind.editorShownAs != 0)
		{
			EXPECT_NE(TriggerKinds::Find(kind.editorShownAs), nullptr);
		}

		std::set<std::string> words;
		for (const TriggerField& field : kind.fields)
		{
			SCOPED_TRACE(field.word);
			EXPECT_TRUE(words.insert(field.word).second);
			EXPECT_FALSE(field.Element().empty());
			EXPECT_FALSE(field.Attribute().empty());
			EXPECT_EQ(field.type == TriggerFieldType::Word, !field.words.empty());
		}
	}
	EXPECT_EQ(TriggerClasses::Rows().size(), TriggerKinds::Rows().size()) << "a class row without a kind";
	for (const int outside : {-1, int(newWindow.size())})
		EXPECT_EQ(TriggerObjectProxy::GetNewType(outside), 0);
	EXPECT_FALSE(TriggerRecord::IsKnownType(0x4000));
}

namespace
{
// A value each field keeps when read and written back.
std::wstring SampleValue(const TriggerField& field)
{
	switch (field.type)
	{
	case TriggerFieldType::Word:
		return std::wstring(field.words.back(),
		                    field.words.back() + std::char_traits<char>::length(field.words.back()));
	case TriggerFieldType::LevelName:
		return L"second";
	case TriggerFieldType::Number:
		break;
	}
	return L"1";
}

std::wstring WideTriggerWord(std::string_view text)
{
	return std::wstring(text.begin(), text.end());
}

// The kind's fields with their sample values, one element per element name,
// as the level compiler groups them.
std::vector<TriggerRecord::Element> SampleElements(const TriggerKindRow& kind)
{
	std::vector<TriggerRecord::Element> elements;
	for (const TriggerField& field : kind.fields)
	{
		if (elements.empty() || elements.back().name != WideTriggerWord(field.Element()))
			elements.push_back({WideTriggerWord(field.Element()), {}});
		elements.back().attributes.emplace_back(WideTriggerWord(field.Attribute()), SampleValue(field));
	}
	return elements;
}

// The elements the trigger writes, read back as the trigger file reader reads them.
std::vector<TriggerRecord::Element> WrittenElements(CTrigger& trigger)
{
	const std::string bytes = XmlBytes(
	    [&](zov::io::IXMLWriter& w)
	    {
		    w.writeXMLHeader();
		    w.writeElement(L"Trigger", false, L"Type", std::to_wstring(trigger.GetTypeTag()).c_str());
		    trigger.Save(&w);
		    w.writeClosingTag(L"Trigger");
	    });
	std::vector<TriggerRecord> read;
	int largest = 0;
	std::string error;
	EXPECT_TRUE(ReadXmlBytes(bytes, [&](zov::io::IXMLReader& r)
	                         { return TriggerFile::Read(r, read, largest, error); }))
	    << error;
	return read.size() == 1 ? read[0].elements : std::vector<TriggerRecord::Element>{};
}
} // namespace

TEST_F(TriggerLevelTest, EachKindBuildsItsClassWritesItsFieldsAndShowsItsSettings)
{
	Start({}, {qm_test::LevelEntry("testLevel"), qm_test::LevelEntry("second")});
	for (const TriggerKindRow& kind : TriggerKinds::Rows())
	{
		SCOPED_TRACE(kind.name);
		TriggerRecord record = triggertest::Trigger(kind.type, 1, 0, 0, 40, 40, SampleElements(kind));
		const std::unique_ptr<CTrigger> trigger(level->CreateTrigger(record));
		ASSERT_TRUE(trigger);
		EXPECT_EQ(trigger->GetTypeTag(), kind.type);
		const TriggerClassRow* classRow = TriggerClasses::Of(*trigger);
		ASSERT_EQ(classRow, TriggerClasses::Find(kind.type)) << "built a placeholder";

		EXPECT_EQ(WrittenElements(*trigger), record.elements) << "the class writes what its row lists";

		auto* proxy = new TriggerObjectProxy;
		proxy->SetTrigger(trigger.get());
		ASSERT_EQ(proxy->m_attributes.getAttributeCount(), classRow->settings.size());
		for (std::size_t i = 0; i < classRow->settings.size(); ++i)
			EXPECT_STREQ(proxy->m_attributes.getAttributeName(int(i)), classRow->settings[i].label);
		proxy->drop();
	}
}
