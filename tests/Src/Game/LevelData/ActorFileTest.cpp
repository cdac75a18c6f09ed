/*
 * Reads and writes actor records in their binary and XML forms and checks that both give back the
 * same words. The reader hands each record to a sink as soon as it is complete, so records before
 * a broken one still arrive, and the error text tells what stopped the read. A record is an array
 * of 16-bit words in which word 67 counts trigger ids that start at word 68 and may reach word
 * 125. Words 126 and 127 are filled in by the reading itself, which is why the comparisons stop
 * short of them where needed.
 */
#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/ActorFileWriter.h"

#include "XmlBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Words that aren't listed keep the default of ActorRecord.
ActorRecord Record(std::initializer_list<std::pair<int, int16_t>> words)
{
	ActorRecord r;
	for (auto [w, v] : words)
		r.words[w] = v;
	return r;
}

// Gathers what one read delivers. The sink holds a pointer to this object, so it must stay in
// place until the read is over.
struct Collected
{
	std::vector<ActorRecord> records;
	std::string error;
	ActorFileReader::Sink sink()
	{
		return [this](const ActorRecord& r)
		{
			records.push_back(r);
			return true;
		};
	}
};

bool ReadBinary(const std::vector<unsigned char>& bytes, Collected& out)
{
	return ActorFileReader::ReadBinary(bytes.data(), bytes.size(), out.sink(), out.error);
}

bool ReadXmlText(const std::string& text, Collected& out)
{
	auto reader = qm_test::ReadXml(text);
	return ActorFileReader::ReadXml(*reader, out.sink(), out.error);
}

std::string Xml(const std::string& body)
{
	return "<?xml version=\"1.0\"?>\n<Actors>\n" + body + "</Actors>\n";
}

// upTo is exclusive: 127 leaves out only the last word, 126 leaves out the last two.
void ExpectSameWords(const ActorRecord& want, const ActorRecord& got, int upTo)
{
	for (int w = 0; w < upTo; ++w)
		EXPECT_EQ(want.words[w], got.words[w]) << "word " << w;
}
} // namespace

TEST(ActorFile, ShortBinaryRecordInheritsTheHigherWordsOfThePreviousOne)
{
	// Record 0: 4 words; record 1: 2 words; no LEVEL defaulting for binary.
	const std::vector<unsigned char> bytes = {4, 7, 0, 1, 0, 0x10, 0x27, 0xFF, 0x7F, 2, 9, 0, 0xFE, 0xFF};
	Collected got;
	ASSERT_TRUE(ReadBinary(bytes, got)) << got.error;
	ASSERT_EQ(got.records.size(), 2u);
	// Each word is two bytes, low byte first: 0x10, 0x27 is 0x2710 = 10000. The byte before the
	// words is their count, and it is kept in word 127.
	EXPECT_EQ(got.records[0].words[2], 10000);
	EXPECT_EQ(got.records[0].words[3], 32767);
	EXPECT_EQ(got.records[0].words[127], 4);
	const ActorRecord& second = got.records[1];
	EXPECT_EQ(second.words[0], 9);
	EXPECT_EQ(second.words[1], -2);
	// The second record brings only words 0 and 1, so 2 and 3 come from the first. LEVEL was in
	// neither and stays -1, and word 127 is the record's own count, not an inherited one.
	EXPECT_EQ(second.words[2], 10000);
	EXPECT_EQ(second.words[3], 32767);
	EXPECT_EQ(second.words[ActorRecord::LEVEL], -1);
	EXPECT_EQ(second.words[127], 2);
}

TEST(ActorFile, BinaryWriterReadsBackEveryRecordWhateverThePreviousHeld)
{
	// Since a short record inherits, the writer must also write words that went back to their
	// default: record 1 has to undo word 69 = 12 of record 0. The last record uses word 126 and so
	// needs a count of 127, the largest that is not refused.
	const std::vector<ActorRecord> records = {
	    Record({{0, 5}, {1, 1}, {2, 300}, {3, 40}, {15, 2}, {67, 2}, {68, 11}, {69, 12}}),
	    Record({{0, 6}, {2, 310}}),
	    Record({{0, 6}, {2, 310}}),
	    Record({{0, 1}, {126, 3}}),
	};
	Collected got;
	ASSERT_TRUE(ReadBinary(ActorFileWriter::EncodeBinary(records), got)) << got.error;
	ASSERT_EQ(got.records.size(), records.size());
	for (std::size_t i = 0; i < records.size(); ++i)
		ExpectSameWords(records[i], got.records[i], 127);
	// The same records must give the same bytes each time.
	EXPECT_EQ(ActorFileWriter::EncodeBinary(records), ActorFileWriter::EncodeBinary(records));
}

TEST(ActorFile, RefusesBrokenBinaryRecordsAfterHandingOverTheGoodOnes)
{
	struct Case
	{
		const char* what;
		std::vector<unsigned char> tail;
	} cases[] = {
	    {"count 128", {128}},
	    {"count 255", {255, 0, 0}},
	    {"cut short", {3, 1, 0, 2, 0, 3}},
	    {"too many triggers",
	     []
	     {
		     // 59 ids from word 68 on would end at 68 + 59 - 1 = 126, one past the last allowed
		     // word; 58 would just fit.
		     std::vector<unsigned char> b = {68};
		     for (int w = 0; w < 68; ++w)
			     b.insert(b.end(), {static_cast<unsigned char>(w == 67 ? 59 : 0), 0});
		     return b;
	     }()},
	};
	for (const Case& c : cases)
	{
		// One good record of a single word goes first. Records are numbered from 0, so the broken
		// one is "actor 1" in the error.
		std::vector<unsigned char> bytes = {1, 3, 0};
		bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
		Collected got;
		EXPECT_FALSE(ReadBinary(bytes, got)) << c.what;
		EXPECT_EQ(got.records.size(), 1u) << c.what;
		EXPECT_NE(got.error.find("actor 1"), std::string::npos) << c.what << ": " << got.error;
	}
}

TEST(ActorFile, XmlRoundTripKeepsWordsTriggersAndOrder)
{
	const std::vector<ActorRecord> records = {
	    Record({{0, 4},
	            {1, 0},
	            {2, 123},
	            {3, 456},
	            {9, 2},
	            {10, 1},
	            {11, 3},
	            {66, -7},
	            {67, 3},
	            {68, 5},
	            {69, 6},
	            {70, 9}}),
	    Record({{0, 29}, {2, 10}, {3, 20}}),
	};
	const std::string text =
	    qm_test::WriteXml([&](zov::io::IXMLWriter& w) { ActorFileWriter::WriteXml(w, records); });
	EXPECT_EQ(text,
	          qm_test::WriteXml([&](zov::io::IXMLWriter& w) { ActorFileWriter::WriteXml(w, records); }));
	Collected got;
	ASSERT_TRUE(ReadXmlText(text, got)) << got.error;
	ASSERT_EQ(got.records.size(), 2u);
	ExpectSameWords(records[0], got.records[0], 126);
	// 8 named words, then BANDED_TRIGGERS at position 8 and its three ids.
	EXPECT_EQ(got.records[0].words[126], 8);
	// 8 named words, the counter element and 3 ids: 8 + 1 + 3 = 12 elements.
	EXPECT_EQ(got.records[0].words[127], 12);
	// Checked word by word, because the reader puts 0 into some words that the written record left
	// at -1.
	const ActorRecord& hero = got.records[1];
	EXPECT_EQ(hero.words[0], 29);
	EXPECT_EQ(hero.words[ActorRecord::BandedTriggers], -1);
	// XML without LEVEL, LEFT_END, RIGHT_END reads them as 0.
	EXPECT_EQ(hero.words[ActorRecord::LEVEL], 0);
	EXPECT_EQ(hero.words[ActorRecord::LEFT_END], 0);
	EXPECT_EQ(hero.words[ActorRecord::RIGHT_END], 0);
	// Without trigger ids, word 126 is the number of named elements, here words 0, 2 and 3.
	EXPECT_EQ(hero.words[126], 3);
}

TEST(ActorFile, XmlReadsTriggerIdsByPositionAndSkipsForeignElements)
{
	// ParamNum counts the 5 elements inside the actor, not the XML comment between them. The
	// element outside any actor is passed over.
	const std::string text = Xml("<Other data=\"x\"/>\n<Actor ParamNum=\"5\">"
	                             "<CLASS_ID data=\"3\"/><BANDED_TRIGGERS data=\"2\"/><A data=\"40\"/>"
	                             "<!-- note --><B data=\"41\"/><POSX data=\"-32768\"/></Actor>\n");
	Collected got;
	ASSERT_TRUE(ReadXmlText(text, got)) << got.error;
	ASSERT_EQ(got.records.size(), 1u);
	const ActorRecord& r = got.records[0];
	EXPECT_EQ(r.words[67], 2);
	EXPECT_EQ(r.words[68], 40);
	EXPECT_EQ(r.words[69], 41);
	// Past the bound ids every element is one more id, whatever its name.
	EXPECT_EQ(r.words[70], -32768);
	// The POSX element became an id, so the POSX word keeps its default.
	EXPECT_EQ(r.words[ActorRecord::POSX], -1);
	// BANDED_TRIGGERS is the second element, at position 1.
	EXPECT_EQ(r.words[126], 1);
}

TEST(ActorFile, RefusesMalformedXmlActors)
{
	std::string manyIds;
	// 59 id elements fill words 68 to 126, one too many, although BANDED_TRIGGERS itself claims
	// only 2. ParamNum is 61 for these, ID and the counter.
	for (int i = 0; i < 59; ++i)
		manyIds += "<T data=\"1\"/>";
	const struct
	{
		const char* what;
		std::string actor;
	} cases[] = {
	    {"data not decimal", "<Actor ParamNum=\"1\"><ID data=\"12a\"/></Actor>"},
	    {"data past 16 bits", "<Actor ParamNum=\"1\"><ID data=\"40000\"/></Actor>"},
	    {"data missing", "<Actor ParamNum=\"1\"><ID/></Actor>"},
	    {"ParamNum not a count", "<Actor ParamNum=\"-1\"></Actor>"},
	    {"fewer elements than ParamNum", "<Actor ParamNum=\"3\"><ID data=\"1\"/></Actor>"},
	    {"word 67 past 125", "<Actor ParamNum=\"2\"><ID data=\"1\"/><BANDED_TRIGGERS data=\"59\"/></Actor>"},
	    {"ids past 125",
	     "<Actor ParamNum=\"61\"><ID data=\"1\"/><BANDED_TRIGGERS data=\"2\"/>" + manyIds + "</Actor>"},
	};
	for (const auto& c : cases)
	{
		Collected got;
		EXPECT_FALSE(ReadXmlText(Xml("<Actor ParamNum=\"1\"><ID data=\"1\"/></Actor>" + c.actor), got))
		    << c.what;
		EXPECT_EQ(got.records.size(), 1u) << c.what;
		EXPECT_FALSE(got.error.empty()) << c.what;
	}
}

TEST(ActorFile, SinkRefusalStopsTheRead)
{
	int calls = 0;
	std::string error;
	// Three records of one word each. The sink accepts the first and refuses the second, so the
	// third is never handed over, and the refusal is reported like a broken record.
	const std::vector<unsigned char> bytes = {1, 1, 0, 1, 2, 0, 1, 3, 0};
	EXPECT_FALSE(ActorFileReader::ReadBinary(
	    bytes.data(), bytes.size(), [&](const ActorRecord&) { return ++calls < 2; }, error));
	EXPECT_EQ(calls, 2);
	EXPECT_NE(error.find("actor 1"), std::string::npos);
}

TEST(ActorFile, EncodingChosenByTheBaseName)
{
	// Only the part after the last slash counts. It needs ".xml" in lower case, but not at its
	// end, so "l1.xml.bak" is XML while a folder called "levels.xml" changes nothing.
	const std::pair<const char*, bool> cases[] = {
	    {"levels/l1_actors.xml", true}, {"l1.xml.bak", true},     {"levels.xml/l1_actors", false},
	    {"l1_actors.bin", false},       {"L1_ACTORS.XML", false}, {"", false},
	};
	for (auto [name, xml] : cases)
		EXPECT_EQ(ActorFileReader::IsXmlName(name), xml) << name;
}
