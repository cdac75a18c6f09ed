/*
 * Checks the XML writer byte for byte against expected output, then feeds its output to the
 * reader. The fixture gives its tests a memory file and a writer on it; they call the writer and
 * compare what the file has collected with wide text turned into 32-bit units. The tests without
 * the fixture cover file ownership, a null file and a round trip, where the writer must be
 * finished before its bytes go to the reader.
 */
#include "MemoryFiles.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zov;
using namespace zov::io;
using zov::test::MemoryReadFile;
using zov::test::MemoryWriteFile;

namespace
{
// The bytes the writer gives for these characters: 32-bit little-endian units.
std::string units(const std::wstring& text)
{
	std::string out;
	// Lowest byte first: '<' (0x3C) becomes 3C 00 00 00.
	for (wchar_t c : text)
		for (int i = 0; i < 4; ++i)
			out.push_back(static_cast<char>((static_cast<u32>(c) >> (8 * i)) & 0xFF));
	return out;
}

// A writer over a fresh memory file; the fixture keeps the file to inspect it.
class XmlWriterTest : public ::testing::Test
{
protected:
	XmlWriterTest() : File(new MemoryWriteFile), Writer(createIXMLWriter(File)) {}
	~XmlWriterTest() override
	{
		// The writer holds its own reference to the file, so the fixture still has to give up the
		// one it got from new.
		Writer->drop();
		File->drop();
	}

	std::string bytes() const { return File->text(); }

	// File must stay declared before Writer: members are initialised in this order, and the writer
	// is created from File.
	MemoryWriteFile* File;
	IXMLWriter* Writer;
};
} // namespace

TEST_F(XmlWriterTest, HeaderIsMarkDeclarationAndCarriageReturn)
{
	Writer->writeXMLHeader();
	// 4 bytes of mark, 21 characters of declaration at 4 bytes each, and 4 bytes of carriage
	// return: 4 + 84 + 4 = 92.
	ASSERT_EQ(bytes().size(), 92u);
	// The lengths are given because the zero bytes would otherwise end the literals early.
	EXPECT_EQ(bytes(), std::string("\xFF\xFE\0\0", 4) + units(L"<?xml version=\"1.0\"?>") +
	                       std::string("\r\0\0\0", 4));
}

TEST_F(XmlWriterTest, EmptyElementWithAttributes)
{
	Writer->writeElement(L"x", true, L"a", L"1");
	EXPECT_EQ(bytes(), units(L"<x a=\"1\" />"));
}

TEST_F(XmlWriterTest, ValuesAreEscapedAndIncompletePairsLeftOut)
{
	// The four pairs are a with its value, a name without a value, a value without a name, and b
	// with 2. The middle two vanish without shifting b. Inside a value the double quote is escaped
	// but the apostrophe is not.
	Writer->writeElement(L"x", true, L"a", L"&<>\"'", L"skipped", nullptr, nullptr, L"skipped", L"b", L"2");
	EXPECT_EQ(bytes(), units(L"<x a=\"&amp;&lt;&gt;&quot;'\" b=\"2\" />"));
}

TEST_F(XmlWriterTest, TextIsEscapedInOneWrite)
{
	Writer->writeText(L"a<b");
	EXPECT_EQ(bytes(), units(L"a&lt;b"));
	// Escaping makes 6 characters of 3, and 6 * 4 = 24.
	EXPECT_EQ(bytes().size(), 24u);
	EXPECT_EQ(File->Writes, 1);
}

TEST_F(XmlWriterTest, IndentationFollowsDepth)
{
	Writer->writeElement(L"r");
	Writer->writeLineBreak();
	Writer->writeElement(L"a");
	Writer->writeLineBreak();
	Writer->writeElement(L"x", true, L"a", L"1");
	Writer->writeLineBreak();
	Writer->writeElement(L"t");
	Writer->writeText(L"text");
	Writer->writeClosingTag(L"t");
	Writer->writeLineBreak();
	Writer->writeClosingTag(L"a");
	Writer->writeLineBreak();
	// The comment starts a line at depth 1 and still gets no tab, unlike an element there.
	Writer->writeComment(L"c & d");
	Writer->writeClosingTag(L"r");
	EXPECT_EQ(bytes(),
	          units(L"<r>\r\t<a>\r\t\t<x a=\"1\" />\r\t\t<t>text</t>\r\t</a>\r<!--c &amp; d--></r>"));
}

TEST_F(XmlWriterTest, TextOnlyElementStaysOnOneLine)
{
	Writer->writeElement(L"a");
	Writer->writeText(L"text");
	Writer->writeClosingTag(L"a");
	EXPECT_EQ(bytes(), units(L"<a>text</a>"));
}

TEST_F(XmlWriterTest, UnbalancedClosingTagsDropIndentation)
{
	Writer->writeClosingTag(L"a");
	Writer->writeElement(L"b", true);
	Writer->writeElement(L"c");
	// d is written inside the open c, yet no tab may precede it after the unmatched closing tag.
	Writer->writeElement(L"d", true);
	EXPECT_EQ(bytes(), units(L"</a><b /><c><d />"));
}

TEST_F(XmlWriterTest, ArrayFormPairsUpToTheShorterArray)
{
	core::array<core::stringw> names;
	core::array<core::stringw> values;
	names.push_back(L"n");
	names.push_back(L"count");
	names.push_back(L"extra");
	values.push_back(L"a\"b");
	values.push_back(L"2");
	// Three names meet two values, so "extra" is left out.
	Writer->writeElement(L"list", true, names, values);
	EXPECT_EQ(bytes(), units(L"<list n=\"a&quot;b\" count=\"2\" />"));
}

TEST_F(XmlWriterTest, NullNamesAndTextsWriteNothing)
{
	Writer->writeElement(nullptr, true, L"a", L"1");
	Writer->writeClosingTag(nullptr);
	Writer->writeText(nullptr);
	Writer->writeComment(nullptr);
	EXPECT_TRUE(bytes().empty());
	// The depth did not move.
	Writer->writeElement(L"a", true);
	EXPECT_EQ(bytes(), units(L"<a />"));
}

TEST(XmlWriter, HoldsTheFileAndIgnoresANullOne)
{
	MemoryWriteFile* file = new MemoryWriteFile;
	IXMLWriter* writer = createIXMLWriter(file);
	// One reference from new and one taken by the writer.
	EXPECT_EQ(file->getReferenceCount(), 2);
	writer->drop();
	EXPECT_EQ(file->getReferenceCount(), 1);
	file->drop();

	// Without a file there is nothing to compare; the calls only have to return.
	IXMLWriter* none = createIXMLWriter(nullptr);
	none->writeXMLHeader();
	none->writeElement(L"a", false, L"b", L"c");
	none->writeText(L"t");
	none->writeComment(L"c");
	none->writeClosingTag(L"a");
	none->writeLineBreak();
	none->drop();
}

TEST(XmlWriter, RoundTripThroughTheReader)
{
	MemoryWriteFile* file = new MemoryWriteFile;
	IXMLWriter* writer = createIXMLWriter(file);
	writer->writeXMLHeader();
	writer->writeElement(L"level", false, L"name", L"Tom & \"Jerry\"", L"version", L"3");
	writer->writeLineBreak();
	writer->writeComment(L"saved by the editor");
	writer->writeLineBreak();
	// The label holds a character beyond one byte as well as ones that need escaping, so both must
	// survive the trip.
	writer->writeElement(L"actor", true, L"id", L"-12", L"x", L"1.5", L"label", L"\x4E2D<'>");
	writer->writeLineBreak();
	writer->writeElement(L"group");
	writer->writeLineBreak();
	writer->writeElement(L"trigger", true, L"rect", L"0, 0, 32, 16");
	writer->writeLineBreak();
	writer->writeClosingTag(L"group");
	writer->writeLineBreak();
	writer->writeElement(L"text");
	writer->writeText(L"if a < b && c > d");
	writer->writeClosingTag(L"text");
	writer->writeLineBreak();
	writer->writeClosingTag(L"level");
	writer->writeLineBreak();
	writer->drop();

	MemoryReadFile* in = new MemoryReadFile("test.xml", file->text());
	file->drop();
	IXMLReader* reader = createIXMLReader(in);
	in->drop();
	// The reader takes the format from the mark that writeXMLHeader() wrote.
	EXPECT_EQ(reader->getSourceFormat(), ETF_UTF32_LE);

	// Each node becomes one string, so a single comparison checks order, kinds, names and
	// attributes together.
	std::vector<std::wstring> seen;
	while (reader->read())
	{
		std::wstring line;
		switch (reader->getNodeType())
		{
		case EXN_ELEMENT:
			line = L"<" + std::wstring(reader->getNodeName());
			for (int i = 0; i < reader->getAttributeCount(); ++i)
				line +=
				    L" " + std::wstring(reader->getAttributeName(i)) + L"=" + reader->getAttributeValue(i);
			line += reader->isEmptyElement() ? L"/>" : L">";
			break;
		case EXN_ELEMENT_END:
			line = L"</" + std::wstring(reader->getNodeName()) + L">";
			break;
		case EXN_TEXT:
			line = L"T:" + std::wstring(reader->getNodeData());
			break;
		case EXN_COMMENT:
			line = L"C:" + std::wstring(reader->getNodeData());
			break;
		// The XML declaration ends up here, which is why the wanted list begins with "?".
		default:
			line = L"?";
			break;
		}
		seen.push_back(line);
	}
	reader->drop();

	// Line breaks with at most one tab do not show up as nodes. An element written as empty is
	// still followed by an end node, as with actor and trigger.
	const std::vector<std::wstring> wanted = {
	    L"?",
	    L"<level name=Tom & \"Jerry\" version=3>",
	    L"C:saved by the editor",
	    L"<actor id=-12 x=1.5 label=\x4E2D<'>/>",
	    L"</actor>",
	    L"<group>",
	    L"T:\r\t\t", // three white-space characters before a depth-2 element are text
	    L"<trigger rect=0, 0, 32, 16/>",
	    L"</trigger>",
	    L"</group>",
	    L"<text>",
	    L"T:if a < b && c > d",
	    L"</text>",
	    L"</level>",
	};
	EXPECT_EQ(seen, wanted);
}
