/*
 * Runs the wide and the 8-bit XML reader over texts held in memory and compares the nodes they
 * report with expected lists. Where the encoding matters, encode first turns wide text into bytes;
 * a reader is then created over them, and dump writes each node as one string. Dumping uses a
 * reader up, so checks on its starting state have to come first. The later tests feed damaged or
 * random input and expect reading to end, with the nodes in front of the damage kept.
 */
#include "MemoryFiles.h"
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using namespace zov;
using namespace zov::io;
using zov::test::MemoryReadFile;

namespace
{
enum class Encoding
{
	Bytes,
	Utf16LE,
	Utf16BE,
	Utf32LE,
	Utf32BE
};

// Each character as one unit of the encoding (cut to its width), after the mark.
std::string encode(const std::wstring& text, Encoding encoding)
{
	std::string out;
	// Appends the low width bytes of value. For the mark 0xFEFF at width 2, big-endian shifts by 8
	// and then 0 and gives FE FF; little-endian gives FF FE.
	auto unit = [&out](u32 value, int width, bool bigEndian)
	{
		for (int i = 0; i < width; ++i)
		{
			const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
			out.push_back(static_cast<char>((value >> shift) & 0xFF));
		}
	};
	int width = 1;
	bool bigEndian = false;
	switch (encoding)
	{
	case Encoding::Bytes:
		break;
	case Encoding::Utf16LE:
		width = 2;
		break;
	case Encoding::Utf16BE:
		width = 2;
		bigEndian = true;
		break;
	case Encoding::Utf32LE:
		width = 4;
		break;
	case Encoding::Utf32BE:
		width = 4;
		bigEndian = true;
		break;
	}
	// Single bytes get no mark, so the reader has to treat them as plain 8-bit text.
	if (width > 1)
		unit(0xFEFF, width, bigEndian);
	for (wchar_t c : text)
		unit(static_cast<u32>(c), width, bigEndian);
	return out;
}

// Makes text printable for comparison: ASCII from 32 to 126 stays, other characters become a hex
// escape closed by a semicolon, so a tab gives \x9; and a following digit cannot blur into it. A
// null pointer gives "(null)", which keeps it apart from empty text.
template <typename C>
std::string show(const C* text)
{
	if (!text)
		return "(null)";
	std::string out;
	for (; *text; ++text)
	{
		// The step through the unsigned type of the same width prevents sign extension: a char of
		// 0xE9 shows as E9 and not as FFFFFFE9. Sign extension done by the reader itself therefore
		// stays visible.
		const u32 c = static_cast<u32>(static_cast<std::make_unsigned_t<C>>(*text));
		if (c >= 32 && c < 127)
			out.push_back(static_cast<char>(c));
		else
		{
			// The longest escape has 2 + 8 + 1 = 11 characters, so it fits together with its
			// terminator.
			char hex[16];
			std::snprintf(hex, sizeof(hex), "\\x%X;", c);
			out += hex;
		}
	}
	return out;
}

// Every node up to the end of the stream, one line each.
template <typename C>
std::vector<std::string> dump(IZovXMLReader<C, IReferenceCounted>* reader)
{
	std::vector<std::string> nodes;
	// The limit ends the loop even if a faulty reader keeps reporting nodes. The reader must not
	// be null, and it is left behind the last node read.
	for (int guard = 0; guard < 10000 && reader->read(); ++guard)
	{
		switch (reader->getNodeType())
		{
		case EXN_ELEMENT:
		{
			std::string line = "<" + show(reader->getNodeName());
			for (int i = 0; i < reader->getAttributeCount(); ++i)
				line += " " + show(reader->getAttributeName(i)) + "=" + show(reader->getAttributeValue(i));
			nodes.push_back(line + (reader->isEmptyElement() ? "/>" : ">"));
			break;
		}
		case EXN_ELEMENT_END:
			// The attributes of the opening tag must be gone once its end is reported, also for
			// the end node that follows an empty element.
			EXPECT_EQ(reader->getAttributeCount(), 0);
			nodes.push_back("</" + show(reader->getNodeName()) + ">");
			break;
		case EXN_TEXT:
			nodes.push_back("T:" + show(reader->getNodeData()));
			break;
		case EXN_COMMENT:
			nodes.push_back("C:" + show(reader->getNodeData()));
			break;
		case EXN_CDATA:
			nodes.push_back("D:" + show(reader->getNodeData()));
			break;
		// Declarations such as <?xml ...?> arrive here, so they show up as "?" in the expected
		// lists.
		default:
			nodes.push_back("?");
			break;
		}
	}
	return nodes;
}

using Nodes = std::vector<std::string>;

// Holds one reference to a reader and drops it at the end of the scope, also when an ASSERT leaves
// the test early. A null reader is allowed. It must not be copied, since both copies would drop
// the same reference.
template <typename Reader>
struct ReaderDropper
{
	Reader* reader;
	~ReaderDropper()
	{
		if (reader)
			reader->drop();
	}
};

IXMLReader* wideReader(const std::string& bytes)
{
	MemoryReadFile* file = new MemoryReadFile("test.xml", bytes);
	IXMLReader* reader = createIXMLReader(file);
	// The reader has loaded the whole text by now, so the file can go. The caller owns the
	// returned reader and has to drop it.
	file->drop();
	return reader;
}

IXMLReaderUTF8* narrowReader(const std::string& bytes)
{
	MemoryReadFile* file = new MemoryReadFile("test.xml", bytes);
	IXMLReaderUTF8* reader = createIXMLReaderUTF8(file);
	file->drop();
	return reader;
}

Nodes readWide(const std::string& bytes)
{
	// dump needs a reader even for empty or broken bytes, so creation may return null only when
	// there is no file at all.
	ReaderDropper<IXMLReader> r{wideReader(bytes)};
	return dump(r.reader);
}

Nodes readNarrow(const std::string& bytes)
{
	ReaderDropper<IXMLReaderUTF8> r{narrowReader(bytes)};
	return dump(r.reader);
}

const wchar_t* const sampleDocument =
    L"<?xml version=\"1.0\"?>\r\n<root x=\"1\" y='say \"hi\"'>\n\t<a/>\r\n\t\t<b z=\"a&lt;b\" />some "
    L"&amp; text<!-- note --><![CDATA[<raw> & ]]></root>\n";

// The two white-space characters after the declaration and after the root tag are missing here,
// while the run of four behind <a/> is text. The final line break is missing too, because no
// markup follows it. Empty elements are followed by an end node of their own.
const Nodes sampleNodes = {
    "?",
    "<root x=1 y=say \"hi\">",
    "<a/>",
    "</a>",
    "T:\\xD;\\xA;\\x9;\\x9;",
    "<b z=a<b/>",
    "</b>",
    "T:some & text",
    "C: note ",
    "D:<raw> & ",
    "</root>",
};
} // namespace

TEST(XmlReader, SameNodesInEveryEncoding)
{
	struct EncodingCase
	{
		Encoding encoding;
		ETEXT_FORMAT format;
	};
	const EncodingCase cases[] = {{Encoding::Bytes, ETF_ASCII},
	                              {Encoding::Utf16LE, ETF_UTF16_LE},
	                              {Encoding::Utf16BE, ETF_UTF16_BE},
	                              {Encoding::Utf32LE, ETF_UTF32_LE},
	                              {Encoding::Utf32BE, ETF_UTF32_BE}};
	for (const EncodingCase& c : cases)
	{
		const std::string bytes = encode(sampleDocument, c.encoding);
		SCOPED_TRACE(static_cast<int>(c.format));

		ReaderDropper<IXMLReader> wide{wideReader(bytes)};
		ASSERT_NE(wide.reader, nullptr);
		// No node is current until the first read, so this check has to stay ahead of dump.
		EXPECT_EQ(wide.reader->getNodeType(), EXN_NONE);
		EXPECT_EQ(wide.reader->getSourceFormat(), c.format);
		EXPECT_EQ(wide.reader->getParserFormat(), ETF_UTF32_LE);
		EXPECT_EQ(dump(wide.reader), sampleNodes);

		ReaderDropper<IXMLReaderUTF8> narrow{narrowReader(bytes)};
		ASSERT_NE(narrow.reader, nullptr);
		EXPECT_EQ(narrow.reader->getSourceFormat(), c.format);
		EXPECT_EQ(narrow.reader->getParserFormat(), ETF_UTF8);
		// One list serves both readers because the sample is pure ASCII; other characters would
		// differ by reader width.
		EXPECT_EQ(dump(narrow.reader), sampleNodes);
	}
}

TEST(XmlReader, CharactersBeyondAsciiByReaderWidth)
{
	// A 16-bit character stays whole in the wide reader; the 8-bit reader keeps its low byte.
	const std::wstring text = L"<a v=\"\x4E2D\"/>";
	for (Encoding e : {Encoding::Utf16LE, Encoding::Utf16BE, Encoding::Utf32LE, Encoding::Utf32BE})
	{
		EXPECT_EQ(readWide(encode(text, e))[0], "<a v=\\x4E2D;/>");
		// The low byte of 0x4E2D is 0x2D, which is the minus sign.
		EXPECT_EQ(readNarrow(encode(text, e))[0], "<a v=-/>");
	}
	// 32-bit units keep all their bits in the wide reader.
	EXPECT_EQ(readWide(encode(L"<a v=\"\x12345\"/>", Encoding::Utf32BE))[0], "<a v=\\x12345;/>");

	// 8-bit text is not decoded: bytes widen by sign extension, a UTF-8 mark is three characters.
	EXPECT_EQ(readWide("<a v=\"\xE9\"/>")[0], "<a v=\\xFFFFFFE9;/>");
	EXPECT_EQ(readNarrow("<a v=\"\xE9\"/>")[0], "<a v=\\xE9;/>");

	ReaderDropper<IXMLReader> r{wideReader("\xEF\xBB\xBF<a/>")};
	// The mark does not change the reported format, and its three bytes come out as a text node in
	// front of the element.
	EXPECT_EQ(r.reader->getSourceFormat(), ETF_ASCII);
	EXPECT_EQ(dump(r.reader), (Nodes{"T:\\xFFFFFFEF;\\xFFFFFFBB;\\xFFFFFFBF;", "<a/>", "</a>"}));
}

TEST(XmlReader, ElementsAndWhiteSpace)
{
	struct Case
	{
		const char* text;
		Nodes nodes;
	};
	// An element closed by "/>" gives a second node for its end, and a space before the bracket of
	// a closing tag stays in the name. In the unquoted case the search for a quote runs past <b y=
	// to the 2, so the rest of that tag closes a and b is never reported. Brackets inside a
	// comment are accepted when they balance. CDATA ends only at "]]>", so the "]>" in the middle
	// belongs to the data.
	const Case cases[] = {
	    {"<a x=\"1\"/>", {"<a x=1/>", "</a>"}},
	    {"<a x=\"1\" />", {"<a x=1/>", "</a>"}},
	    {"<a></a >", {"<a>", "</a >"}},
	    // One or two white-space characters between tags are dropped, three are text.
	    {"<r>\n<a/>\n\t<b/>\n\t\t<c/></r>",
	     {"<r>", "<a/>", "</a>", "<b/>", "</b>", "T:\\xA;\\x9;\\x9;", "<c/>", "</c>", "</r>"}},
	    {"<r> x</r>", {"<r>", "T: x", "</r>"}},
	    // Either quote, spaces around '='.
	    {"<a x='say \"hi\"' y = \"it's\"/>", {"<a x=say \"hi\" y=it's/>", "</a>"}},
	    // Repeated names are all kept, in order.
	    {"<a k=\"1\" k=\"2\">", {"<a k=1 k=2>"}},
	    // An unquoted value takes the next quoted one, even in a later tag.
	    {"<a x=1><b y=\"2\"/>", {"<a x=2/>", "</a>"}},
	    {"<!-- a <b> c --><!---->", {"C: a <b> c ", "C:"}},
	    {"<!--><!-->", {"C:", "C:"}},
	    {"<![CDATA[]]><![CDATA[x]>]]]>", {"D:", "D:x]>]"}},
	    // Text after the last markup is not reported.
	    {"<a/>  ", {"<a/>", "</a>"}},
	    // Text directly before every kind of markup, which starts right where the text ends.
	    {"<r>abc<!--m-->d&amp;f<![CDATA[x]]>ghi<?p?>jkl<e/>mno</r>",
	     {"<r>", "T:abc", "C:m", "T:d&f", "D:x", "T:ghi", "?", "T:jkl", "<e/>", "</e>", "T:mno", "</r>"}},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(readWide(c.text), c.nodes) << c.text;
		EXPECT_EQ(readNarrow(c.text), c.nodes) << c.text;
	}
}

TEST(XmlReader, EntitiesInTextAndValues)
{
	struct Case
	{
		const char* escaped;
		const char* plain;
	};
	// Only the five named entities are replaced, and each needs its semicolon. A replacement is
	// not scanned again: "&amp;amp;" becomes "&amp;" and stays so. Other references and lone
	// ampersands pass through unchanged.
	const Case cases[] = {
	    {"a&lt;b", "a<b"},
	    {"&amp;amp;", "&amp;"},
	    {"&quot;&apos;&gt;", "\"'>"},
	    {"&copy; &#65; &#x41;", "&copy; &#65; &#x41;"},
	    {"ends&lt;", "ends<"},
	    {"a&lt;y", "a<y"},
	    {"&lt", "&lt"},
	    {"a & b&", "a & b&"},
	    {"&&amp;&", "&&&"},
	    // Longer than the sixteen characters that a scan tests at once.
	    {"a long run of plain text, then &lt;b&gt; and some more text",
	     "a long run of plain text, then <b> and some more text"},
	};
	for (const Case& c : cases)
	{
		// The same string is used as a value and as text, so both places must replace entities
		// alike.
		const std::string text = std::string("<t v=\"") + c.escaped + "\">" + c.escaped + "</t>";
		const Nodes expected = {std::string("<t v=") + c.plain + ">", std::string("T:") + c.plain, "</t>"};
		EXPECT_EQ(readWide(text), expected) << c.escaped;
		EXPECT_EQ(readNarrow(text), expected) << c.escaped;
	}
}

TEST(XmlReader, AttributeLookupAndNumbers)
{
	// Four bytes per character keep 0x133 whole up to the reader, so the cut to 0x33, the digit 3,
	// happens in the number conversion and not in encode.
	const std::wstring text = L"<n a=\"3.9\" b=\"-3.9\" c=\"-.5\" d=\"12abc\" e=\"2.5e2\" f=\"2e2\" g=\"+4\" "
	                          L"h=\"\" i=\"16777217\" j=\"1.0e30\" k=\"\x133\" d=\"7\"/>";
	ReaderDropper<IXMLReader> r{wideReader(encode(text, Encoding::Utf32LE))};
	// Attributes belong to the current node, so nothing can be looked up before the first read.
	ASSERT_TRUE(r.reader->read());
	IXMLReader* x = r.reader;
	// Fractions are cut toward zero, so 3.9 gives 3 and -0.5 gives 0.
	EXPECT_EQ(x->getAttributeValueAsInt(L"a"), 3);
	EXPECT_EQ(x->getAttributeValueAsInt(L"b"), -3);
	EXPECT_EQ(x->getAttributeValueAsInt(L"c"), 0);
	EXPECT_EQ(x->getAttributeValueAsInt(L"d"), 12); // the first of two equal names
	EXPECT_FLOAT_EQ(x->getAttributeValueAsFloat(L"e"), 250.f);
	// An exponent counts only after a decimal point: "2.5e2" is 250, but "2e2" stops at the e and
	// gives 2. A leading plus is not accepted either, so "+4" gives 0.
	EXPECT_FLOAT_EQ(x->getAttributeValueAsFloat(L"f"), 2.f);
	EXPECT_EQ(x->getAttributeValueAsFloat(L"g"), 0.f);
	EXPECT_EQ(x->getAttributeValueAsFloat(L"h"), 0.f);
	// A float has 24 bits of precision, so 2^24 + 1 falls back to 2^24.
	EXPECT_EQ(x->getAttributeValueAsInt(L"i"), 16777216); // through a float
	// A value beyond the range of int is held at its maximum.
	EXPECT_EQ(x->getAttributeValueAsInt(L"j"), 2147483647);
	EXPECT_EQ(x->getAttributeValueAsInt(L"k"), 3); // wide characters cut to their low byte
	// Indices start at 0 in document order, so 1 is b and 4 is e.
	EXPECT_EQ(x->getAttributeValueAsInt(1), -3);
	EXPECT_FLOAT_EQ(x->getAttributeValueAsFloat(4), 250.f);

	// Names match whole and case-sensitively.
	EXPECT_EQ(x->getAttributeValue(L"A"), nullptr);
	EXPECT_EQ(x->getAttributeValue(L""), nullptr);
	EXPECT_EQ(x->getAttributeValue(static_cast<const wchar_t*>(nullptr)), nullptr);
	EXPECT_EQ(x->getAttributeValue(L"missing"), nullptr);
	// The safe form returns an empty string where the plain one returns null. Number lookups give
	// 0 for a missing name, which cannot be told from a stored zero.
	EXPECT_STREQ(x->getAttributeValueSafe(L"missing"), L"");
	EXPECT_STREQ(x->getAttributeValueSafe(L"f"), L"2e2");
	EXPECT_EQ(x->getAttributeValueAsInt(L"missing"), 0);
	EXPECT_EQ(x->getAttributeValueAsFloat(L"missing"), 0.f);
	EXPECT_EQ(x->getAttributeName(-1), nullptr);
	// The count is one past the last valid index; out-of-range indices give null or 0, just like
	// unknown names.
	EXPECT_EQ(x->getAttributeValue(x->getAttributeCount()), nullptr);
	EXPECT_EQ(x->getAttributeValueAsFloat(99), 0.f);

	ReaderDropper<IXMLReaderUTF8> n{narrowReader("<n a=\"-3.9\"/>")};
	ASSERT_TRUE(n.reader->read());
	EXPECT_EQ(n.reader->getAttributeValueAsInt("a"), -3);
	EXPECT_STREQ(n.reader->getAttributeValueSafe("b"), "");
}

TEST(XmlReader, CreationFromFiles)
{
	EXPECT_EQ(createIXMLReader(nullptr), nullptr);
	EXPECT_EQ(createIXMLReaderUTF8(nullptr), nullptr);

	// The text is loaded at once; the file is no longer held afterwards.
	MemoryReadFile* file = new MemoryReadFile("test.xml", "<a/>");
	IXMLReader* reader = createIXMLReader(file);
	// A count of 1 is the reference of the test itself, so dropping the file before the dump shows
	// that the reader works on its own copy of the text.
	EXPECT_EQ(file->getReferenceCount(), 1);
	file->drop();
	EXPECT_EQ(dump(reader), (Nodes{"<a/>", "</a>"}));
	// Reading on after the end keeps returning false.
	EXPECT_FALSE(reader->read());
	reader->drop();
}

TEST(XmlReader, BadInputEndsCleanlyWithALoggedError)
{
	struct Case
	{
		const char* name;
		std::string bytes;
		// What must still be reported before reading stops at the damage.
		Nodes nodes;
		// Part of the message that must be logged; null means that no message is checked.
		const char* error;
	};
	// Strings with embedded zeros carry an explicit length, since they would otherwise end at the
	// first zero. In the odd UTF-16 case 2 bytes of mark and 8 of text leave one stray byte, which
	// costs an error but not the element before it. A bad attribute value still yields its
	// element, with the attributes read so far and a stale name: empty at the start, "abc" after
	// that text. A zero inside the text ends it, so <b/> is not reached.
	const Case cases[] = {
	    {"empty file", "", {}, "empty"},
	    {"odd UTF-16", std::string("\xFF\xFE<\0a\0/\0>\0x", 11), {"<a/>", "</a>"}, "inside a character"},
	    {"broken UTF-32 unit",
	     encode(L"<a/>", Encoding::Utf32BE) + std::string(2, '\0'),
	     {"<a/>", "</a>"},
	     "inside a character"},
	    {"mark only, odd", std::string("\xFF\xFE\x41", 3), {}, "inside a character"},
	    {"open tag", "<a", {}, "Unterminated XML tag"},
	    {"open tag after attribute", "<a x=\"1\"", {}, "Unterminated XML tag"},
	    {"attribute name", "<a x", {}, "Unterminated XML tag"},
	    {"slash at end", "<a/", {}, "Unterminated XML tag"},
	    {"lone bracket", "<r><", {"<r>"}, "Unterminated XML tag"},
	    {"value without closing quote", "<a x=\"1", {"<>"}, "attribute value"},
	    {"value without any quote", "<a x=1>", {"<>"}, "attribute value"},
	    {"long value without closing quote",
	     "<a x=\"0123456789abcdefghijklmnopqrstuvwxyz",
	     {"<>"},
	     "attribute value"},
	    {"long text at end",
	     "<a>0123456789abcdefghijklmnopqrstuvwxyz&amp;",
	     {"<a>"},
	     "Text after the last XML tag"},
	    // The broken element keeps the name of the node before it.
	    {"value after text", "<r>abc<a x=\"1\" y=\"2", {"<r>", "T:abc", "<abc x=1>"}, "attribute value"},
	    {"closing tag", "<a></a", {"<a>"}, "closing tag"},
	    {"declaration", "<?xml version", {}, "declaration"},
	    {"comment", "<a><!-- note", {"<a>"}, "comment"},
	    {"comment with an unbalanced bracket", "<!-- a < b -->", {}, "comment"},
	    {"CDATA opener", "<![CDA", {"D:"}, "CDATA"},
	    {"CDATA end", "<![CDATA[abc]]", {"D:"}, "CDATA"},
	    {"text at end", "<a>text", {"<a>"}, "Text after the last XML tag"},
	    {"zero inside", std::string("<a/>\0<b/>", 9), {"<a/>", "</a>"}, nullptr},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		{
			zov::test::RecordingLogger logger;
			EXPECT_EQ(readWide(c.bytes), c.nodes);
			if (c.error)
			{
				EXPECT_TRUE(logger.contains(c.error, ELL_ERROR));
			}
		}
		{
			// A fresh logger for the second reader, so that a message from the first cannot
			// satisfy this check.
			zov::test::RecordingLogger logger;
			EXPECT_EQ(readNarrow(c.bytes), c.nodes);
			if (c.error)
			{
				EXPECT_TRUE(logger.contains(c.error, ELL_ERROR));
			}
		}
	}
}

TEST(XmlReader, FilesThatMisreportTheirSize)
{
	zov::test::RecordingLogger logger;
	// Claims more than it holds: what is there is read.
	MemoryReadFile* shortFile = new MemoryReadFile("test.xml", "<a/>", 100);
	// The file claims 100 bytes and holds 4. Loading must go by what was really read and not by
	// the claimed size.
	ReaderDropper<IXMLReader> r{createIXMLReader(shortFile)};
	shortFile->drop();
	EXPECT_EQ(dump(r.reader), (Nodes{"<a/>", "</a>"}));
	EXPECT_TRUE(logger.contains("shorter", ELL_ERROR));

	// Too large to load, and a file that gives no bytes at all.
	MemoryReadFile* hugeFile = new MemoryReadFile("test.xml", "<a/>", 1L << 40);
	ReaderDropper<IXMLReader> huge{createIXMLReader(hugeFile)};
	hugeFile->drop();
	// Creation still returns a reader when loading fails; it simply has no nodes.
	EXPECT_FALSE(huge.reader->read());
	EXPECT_TRUE(logger.contains("size", ELL_ERROR));

	// Claims ten bytes and delivers none, which is logged differently from a file that is only too
	// short.
	MemoryReadFile* silentFile = new MemoryReadFile("test.xml", "", 10);
	ReaderDropper<IXMLReaderUTF8> silent{createIXMLReaderUTF8(silentFile)};
	silentFile->drop();
	EXPECT_FALSE(silent.reader->read());
	EXPECT_TRUE(logger.contains("Could not read", ELL_ERROR));
}

TEST(XmlReader, EveryTruncationAndMutationOfADocumentEndsCleanly)
{
	// Run under the sanitizers, this finds any read past the text.
	zov::test::RecordingLogger logger;
	// One encoding for each unit width of 1, 2 and 4 bytes, so the wider ones are also cut in the
	// middle of a character.
	for (Encoding e : {Encoding::Bytes, Encoding::Utf16BE, Encoding::Utf32LE})
	{
		const std::string full = encode(sampleDocument, e);
		for (std::size_t length = 0; length <= full.size(); ++length)
		{
			// The nodes are not compared. The test passes when each call returns, and the limit in
			// dump bounds the number of nodes.
			readWide(full.substr(0, length));
			readNarrow(full.substr(0, length));
		}
	}

	// Markup characters and the letters of "&amp;", "&lt;" and "CDATA", so that random text often
	// gets past the first checks of the parser.
	const char alphabet[] = "<>/!?[]-=\"' &;ampltCDA\r\n\tx";
	// The fixed seed makes a failing round repeatable. The standard fixes the output of mt19937,
	// and plain remainders avoid the distribution classes, whose results differ between libraries.
	std::mt19937 random(1234);
	for (int round = 0; round < 3000; ++round)
	{
		// Lengths run from 0 to 23, so empty text is covered as well. Subtracting 1 from sizeof
		// below leaves out the terminator, and no zero cuts a text short.
		std::string text(random() % 24, ' ');
		for (char& c : text)
			c = alphabet[random() % (sizeof(alphabet) - 1)];
		readWide(text);
		readNarrow(text);
	}
}
