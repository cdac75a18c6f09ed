/*
 * Checks how CAttributes writes itself as XML and reads itself back. A recording writer shows the
 * exact calls made; the other tests go through the engine's XML readers, mostly over memory files,
 * and valueOf turns each attribute into text by its own kind for comparison. Warnings are part of
 * the expected result, so several tests keep a recording logger alive around the read. Engine
 * objects are reference counted: writers, readers, files, drivers and lists from the file system
 * are dropped by hand, while CAttributes on the stack end with their scope.
 */
#include "AttributeTestDriver.h"
#include "AttributeTestHelpers.h"
#include "MemoryFiles.h"
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zov;
using namespace zov::io;
using zov::test::text;
using namespace std::string_literals;

namespace
{
// Keeps every writer call as a line of text.
class RecordingWriter : public IXMLWriter
{
public:
	void writeXMLHeader() override { Calls.push_back("header"); }
	// Only pairs with both a name and a value are recorded. An empty value still shows, as name=,
	// but a name with a null value leaves no trace.
	void writeElement(const wchar_t* name, bool empty, const wchar_t* n1, const wchar_t* v1,
	                  const wchar_t* n2, const wchar_t* v2, const wchar_t* n3, const wchar_t* v3,
	                  const wchar_t* n4, const wchar_t* v4, const wchar_t* n5, const wchar_t* v5) override
	{
		std::string line = "element " + test::showWide(name) + (empty ? " empty" : "");
		const wchar_t* pairs[][2] = {{n1, v1}, {n2, v2}, {n3, v3}, {n4, v4}, {n5, v5}};
		for (auto& pair : pairs)
			if (pair[0] && pair[1])
				line += " " + test::showWide(pair[0]) + "=" + test::showWide(pair[1]);
		Calls.push_back(line);
	}
	// Recorded as "elements" instead of "element", so a test can tell which overload was called.
	// Pairs beyond the shorter of the two arrays are left out.
	void writeElement(const wchar_t* name, bool empty, core::array<core::stringw>& names,
	                  core::array<core::stringw>& values) override
	{
		std::string line = "elements " + test::showWide(name) + (empty ? " empty" : "");
		for (u32 i = 0; i < names.size() && i < values.size(); ++i)
			line += " " + text(names[i]) + "=" + text(values[i]);
		Calls.push_back(line);
	}
	void writeComment(const wchar_t* comment) override
	{
		Calls.push_back("comment " + test::showWide(comment));
	}
	void writeClosingTag(const wchar_t* name) override { Calls.push_back("close " + test::showWide(name)); }
	void writeText(const wchar_t* t) override { Calls.push_back("text " + test::showWide(t)); }
	void writeLineBreak() override { Calls.push_back("break"); }

	std::vector<std::string> Calls;
};

// Writes the list through the engine's XML writer and gives the file's bytes.
std::string writeXml(IAttributes& list, bool header = true, const wchar_t* element = nullptr)
{
	test::MemoryWriteFile* file = new test::MemoryWriteFile;
	IXMLWriter* writer = createIXMLWriter(file);
	EXPECT_TRUE(list.write(writer, header, element));
	// The writer goes first; the reference held here keeps the file alive until its bytes have
	// been copied into the returned string.
	writer->drop();
	std::string bytes = file->text();
	file->drop();
	return bytes;
}

// A wide reader over the bytes (an 8-bit document for hand-written ASCII).
IXMLReader* readerOver(const std::string& bytes)
{
	test::MemoryReadFile* file = new test::MemoryReadFile("test.xml", bytes);
	IXMLReader* reader = createIXMLReader(file);
	// The reader is returned after this drop, so it has to keep what it needs of the file itself.
	// The caller drops the reader.
	file->drop();
	return reader;
}

// The reader is handed over before its first read call. With currentOnly false, list.read moves on
// to the list's element itself; with true, the reader would have to stand on it already, which is
// why tests that pass true to list.read call reader->read first.
bool readXml(IAttributes& list, const std::string& bytes, bool currentOnly = false,
             const wchar_t* element = nullptr)
{
	IXMLReader* reader = readerOver(bytes);
	const bool ok = list.read(reader, currentOnly, element);
	reader->drop();
	return ok;
}

// The value of attribute i, read as its own kind.
std::string valueOf(IAttributes& l, s32 i)
{
	// A new kind needs a case here: without one, both sides of a comparison would show "?" and
	// look equal.
	switch (l.getAttributeType(i))
	{
	case EAT_INT:
		return text(l.getAttributeAsInt(i));
	case EAT_FLOAT:
		return text(l.getAttributeAsFloat(i));
	case EAT_STRING:
		return text(l.getAttributeAsStringW(i));
	case EAT_BOOL:
		return text(l.getAttributeAsBool(i));
	case EAT_ENUM:
		return text(l.getAttributeAsEnumeration(i));
	case EAT_COLOR:
		return text(l.getAttributeAsColor(i));
	case EAT_COLORF:
		return text(l.getAttributeAsColorf(i));
	case EAT_VECTOR3D:
		return text(l.getAttributeAsVector3d(i));
	case EAT_POSITION:
		return text(l.getAttributeAsPosition2d(i));
	case EAT_RECT:
		return text(l.getAttributeAsRect(i));
	case EAT_MATRIX:
		return text(l.getAttributeAsMatrix(i));
	case EAT_QUATERNION:
		return text(l.getAttributeAsQuaternion(i));
	case EAT_BOX3D:
		return text(l.getAttributeAsBox3d(i));
	case EAT_PLANE:
		return text(l.getAttributeAsPlane3d(i));
	case EAT_TRIANGLE:
		return text(l.getAttributeAsTriangle3d(i));
	case EAT_LINE2D:
		return text(l.getAttributeAsLine2d(i));
	case EAT_LINE3D:
		return text(l.getAttributeAsLine3d(i));
	case EAT_STRINGWARRAY:
		return text(l.getAttributeAsArray(i));
	case EAT_BINARY:
		return test::binary8([&l, i](u8* out) { l.getAttributeAsBinaryData(i, out, 8); });
	case EAT_TEXTURE:
		return text(l.getAttributeAsTexture(i));
	case EAT_USERPOINTER:
		return text(static_cast<const void*>(l.getAttributeAsUserPointer(i)));
	default:
		return "?";
	}
}

std::string document(const std::string& body)
{
	return "<?xml version=\"1.0\"?>\n<attributes>\n" + body + "\n</attributes>\n";
}

core::array<core::stringw> wideTexts(std::initializer_list<const wchar_t*> values)
{
	core::array<core::stringw> out;
	for (const wchar_t* v : values)
		out.push_back(core::stringw(v));
	return out;
}
} // namespace

// Pins the order: optional header, opening tag, one element per attribute with a line break after
// each, closing tag. Lists of texts use the array overload, since their number of pairs depends on
// their length: two entries give name, count, value0 and value1.
TEST(AttributeXml, WriterCallsInOrder)
{
	CAttributes list;
	list.addInt("Id", -1);
	list.addArray("Tags", wideTexts({L"a", L"b"}));
	list.addArray("None", wideTexts({}));
	RecordingWriter writer;
	EXPECT_TRUE(list.write(&writer, true, nullptr));
	EXPECT_EQ(writer.Calls, (std::vector<std::string>{
	                            "header",
	                            "element attributes",
	                            "break",
	                            "element int empty name=Id value=-1",
	                            "break",
	                            "elements stringwarray empty name=Tags count=2 value0=a value1=b",
	                            "break",
	                            "elements stringwarray empty name=None count=0",
	                            "break",
	                            "close attributes",
	                            "break",
	                        }));

	// An empty list still gives an opening and a closing tag, not a single empty element. A null
	// writer is refused with false.
	CAttributes empty;
	RecordingWriter plain;
	EXPECT_TRUE(empty.write(&plain, false, L"props"));
	EXPECT_EQ(plain.Calls, (std::vector<std::string>{"element props", "break", "close props", "break"}));
	EXPECT_FALSE(empty.write(nullptr));
}

// One list holds an attribute of each kind valueOf knows, is written, read into a second list and
// compared by index. Names would not do for that, because Id appears twice.
TEST(AttributeXml, EveryKindSurvivesAWriteAndARead)
{
	test::RecordingLogger logger;
	test::AttributeTestDriver* driver = new test::AttributeTestDriver;
	video::ITexture* skin = driver->addFakeTexture("skin.png");
	static const char* const modes[] = {"Off", "On", nullptr};
	int owner = 0;
	// Holds a zero byte and values on both sides of the sign bit, which can break code that treats
	// the data as text or as signed characters.
	const u8 blob[] = {0x00, 0x7f, 0x80, 0xff, 0x10};
	core::matrix4 transform;
	for (u32 i = 0; i < 16; ++i)
		transform[i] = static_cast<f32>(i) * 0.5f - 3.f;
	// The text of a matrix includes this flag, and it must be off for a matrix that is not the
	// identity.
	transform.setDefinitelyIdentityMatrix(false);

	CAttributes original(driver);
	original.addInt("Id", -1);
	original.addFloat("Speed", 2.5f);
	original.addFloat("Far", 5e9f);
	// Contains characters with a meaning in XML, such as &, < and quotes, so the text survives
	// only if writing escapes them and reading restores them.
	original.addString("Narrow", "plain \xe9 & <tags> \"quoted\" 'single'");
	original.addString("Wide", L"\x65e5\x672c\x8a9e\x306e\x30c6\x30ad\x30b9\x30c8 \x00e9");
	original.addString("Empty", "");
	original.addBool("Visible", true);
	original.addEnum("Mode", "On", modes);
	original.addColor("Tint", video::SColor(0x80ff2040));
	original.addColorf("Light", video::SColorf(0.5f, 0.25f, 1.f, 0.75f));
	original.addVector3d("Position", core::vector3df(1.5f, -2.f, 1000.f));
	original.addPosition2d("Cell", core::position2di(3, -4));
	original.addRect("Area", core::recti(1, 2, 30, 40));
	original.addMatrix("Transform", transform);
	original.addQuaternion("Rotation", core::quaternion(0.f, 0.6f, 0.f, 0.8f));
	original.addBox3d("Bounds", core::aabbox3df(-1.f, -2.f, -3.f, 4.f, 5.f, 6.f));
	original.addPlane3d("Ground", core::plane3df(core::vector3df(0.f, 1.f, 0.f), -2.5f));
	original.addTriangle3d("Face",
	                       core::triangle3df(core::vector3df(1.f, 2.f, 3.f), core::vector3df(4.f, 5.f, 6.f),
	                                         core::vector3df(7.f, 8.f, 9.25f)));
	original.addLine2d("Edge", core::line2df(0.125f, -1.f, 2.f, 3.f));
	original.addLine3d("Ray", core::line3df(1.f, 2.f, 3.f, -4.f, -5.f, -6.f));
	original.addArray("Tags", wideTexts({L"a", L"\x65e5\x672c", L"", L"x=\"y\""}));
	original.addArray("NoTags", wideTexts({}));
	original.addBinary("Blob", const_cast<u8*>(blob), sizeof(blob));
	original.addTexture("Skin", skin);
	original.addTexture("NoSkin", nullptr);
	original.addUserPointer("Owner", &owner);
	// A name with bytes above 127. Where char is signed, 0xE9 is -23 and widens to 0xFFFFFFE9,
	// which a four-byte little-endian wchar_t stores as e9 ff ff ff.
	original.addInt("\xe9t\xe9", 7);
	// A second attribute of the same name is added and does not replace the first, so the list now
	// holds 28 attributes.
	original.addInt("Id", 2);

	const std::string bytes = writeXml(original);
	// The name's byte 0xE9 is written sign-extended, as the engine widens narrow text.
	EXPECT_NE(bytes.find(std::string("\xe9\xff\xff\xff", 4)), std::string::npos);

	CAttributes copy(driver);
	// read has to clear the list first: if stale stayed, the count would be 29 and each index
	// would be off by one.
	copy.addInt("stale", 1);
	ASSERT_TRUE(readXml(copy, bytes));

	ASSERT_EQ(copy.getAttributeCount(), original.getAttributeCount());
	for (s32 i = 0; i < static_cast<s32>(original.getAttributeCount()); ++i)
	{
		SCOPED_TRACE(original.getAttributeName(i));
		EXPECT_STREQ(copy.getAttributeName(i), original.getAttributeName(i));
		EXPECT_EQ(copy.getAttributeType(i), original.getAttributeType(i));
		if (original.getAttributeType(i) == EAT_USERPOINTER)
			EXPECT_EQ(valueOf(copy, i), "null") << "a pointer is never taken from a file";
		else
			EXPECT_EQ(valueOf(copy, i), valueOf(original, i));
		// This also holds for the pointer: &owner and the null read back must give the same text,
		// so the text form cannot contain the address.
		EXPECT_EQ(copy.getAttributeAsStringW(i), original.getAttributeAsStringW(i));
	}
	// The same texture object comes back, not just an equal one, because copy looks the name up in
	// the driver that made it.
	EXPECT_EQ(copy.getAttributeAsTexture("Skin"), skin);
	EXPECT_EQ(copy.getAttributeAsFloat("Far"), 5e9f);
	EXPECT_EQ(logger.count(ELL_WARNING), 0u) << "a document the engine wrote reads without warnings";

	// Text that needed wide characters stays wide: more of it can be stored.
	copy.setAttribute("Wide", L"\x65b0\x3057\x3044");
	EXPECT_EQ(copy.getAttributeAsStringW("Wide"), core::stringw(L"\x65b0\x3057\x3044"));

	// The XML form carries no literal lists.
	core::array<core::stringc> literals;
	copy.getAttributeEnumerationLiteralsOfEnumeration("Mode", literals);
	EXPECT_EQ(literals.size(), 0u);
	EXPECT_STREQ(copy.getAttributeAsEnumeration("Mode"), "On");

	// Both lists are still in scope and end after this drop, so they must not rely on the
	// reference released here.
	driver->drop();
}

TEST(AttributeXml, ThroughTheFileSystem)
{
	CFileSystem* fs = new CFileSystem;
	test::AttributeTestDriver* driver = new test::AttributeTestDriver;
	video::ITexture* skin = driver->addFakeTexture("skin.png");
	const std::string path = ::testing::TempDir() + "attributes_roundtrip.xml";

	IAttributes* list = fs->createEmptyAttributes(driver);
	list->addString("Title", L"\x30af\x30a4\x30eb\x30e2\x30b9");
	list->addTexture("Skin", skin);
	list->addVector3d("Pos", core::vector3df(1.f, 2.f, 3.f));
	IXMLWriter* writer = fs->createXMLWriter(path.c_str());
	ASSERT_NE(writer, nullptr);
	EXPECT_TRUE(list->write(writer, true, L"node"));
	writer->drop();
	list->drop();

	IAttributes* back = fs->createEmptyAttributes(driver);
	IXMLReader* reader = fs->createXMLReader(path.c_str());
	ASSERT_NE(reader, nullptr);
	ASSERT_TRUE(reader->read()); // the declaration
	// With currentOnly true, back->read expects the reader to stand on the node element already,
	// so the loop skips line breaks and the like. It also ends when read reports the end of the
	// document.
	while (reader->getNodeType() != EXN_ELEMENT && reader->read())
	{
	}
	EXPECT_TRUE(back->read(reader, true, L"node"));
	reader->drop();
	ASSERT_EQ(back->getAttributeCount(), 3u);
	EXPECT_EQ(back->getAttributeAsStringW("Title"), core::stringw(L"\x30af\x30a4\x30eb\x30e2\x30b9"));
	EXPECT_EQ(back->getAttributeAsTexture("Skin"), skin);
	EXPECT_EQ(text(back->getAttributeAsVector3d("Pos")), "1, 2, 3");
	back->drop();
	driver->drop();
	fs->drop();
	std::remove(path.c_str());
}

TEST(AttributeXml, WhereReadingStartsAndEnds)
{
	CAttributes list;
	list.addInt("kept", 1);
	EXPECT_FALSE(list.read(nullptr));
	EXPECT_EQ(list.getAttributeCount(), 1u) << "a null reader leaves the list alone";

	// Standing on another element: false, and the list was already cleared.
	IXMLReader* reader = readerOver("<other><int name=\"a\" value=\"1\" /></other>");
	ASSERT_TRUE(reader->read());
	EXPECT_FALSE(list.read(reader, true));
	EXPECT_EQ(list.getAttributeCount(), 0u);
	reader->drop();

	// Standing on the list's element.
	reader = readerOver("<props><int name=\"a\" value=\"1\" /></props><int name=\"after\" value=\"2\" />");
	ASSERT_TRUE(reader->read());
	EXPECT_TRUE(list.read(reader, true, L"props"));
	EXPECT_EQ(list.getAttributeCount(), 1u) << "reading stops at the list's closing tag";
	EXPECT_EQ(list.getAttributeAsInt("a"), 1);
	reader->drop();

	// The list's own empty element holds nothing.
	reader = readerOver("<attributes /><int name=\"after\" value=\"2\" />");
	ASSERT_TRUE(reader->read());
	EXPECT_TRUE(list.read(reader, true));
	EXPECT_EQ(list.getAttributeCount(), 0u);
	reader->drop();

	// Unfinished documents keep what was read; nested elements are read like children;
	// duplicate names come back in document order.
	EXPECT_TRUE(readXml(list, "<attributes><group><int name=\"a\" value=\"1\" /></group>"
	                          "<!-- note --><int name=\"a\" value=\"2\" />text"));
	// The group element itself adds nothing, while the int inside it counts. The missing closing
	// tag does not make read fail.
	ASSERT_EQ(list.getAttributeCount(), 2u);
	EXPECT_EQ(list.getAttributeAsInt(0), 1);
	EXPECT_EQ(list.getAttributeAsInt(1), 2);
}

TEST(AttributeXml, ListsOfTexts)
{
	test::RecordingLogger logger;
	CAttributes list;
	ASSERT_TRUE(
	    readXml(list, document("<stringwarray name=\"gaps\" count=\"3\" value0=\"a\" value2=\"c\" />"
	                           "<stringwarray name=\"none\" count=\"0\" value0=\"ignored\" />"
	                           "<stringwarray name=\"negative\" count=\"-4\" />"
	                           "<stringwarray name=\"odd names\" count=\"2\" value01=\"x\" value1=\"b\" "
	                           "value1=\"second\" />")));
	ASSERT_EQ(list.getAttributeCount(), 4u);
	EXPECT_EQ(text(list.getAttributeAsArray("gaps")), "[a||c]");
	EXPECT_EQ(text(list.getAttributeAsArray("none")), "[]");
	EXPECT_EQ(text(list.getAttributeAsArray("negative")), "[]");
	EXPECT_EQ(text(list.getAttributeAsArray("odd names")), "[|b]")
	    << "value01 is not value1; the first value1 wins";
	EXPECT_EQ(logger.count(ELL_WARNING), 0u);

	// A count beyond what the element holds is cut to it, with a warning.
	ASSERT_TRUE(readXml(list, document("<stringwarray name=\"huge\" count=\"2000000000\" value0=\"a\" />"
	                                   "<stringwarray name=\"uncounted\" value0=\"a\" />")));
	ASSERT_EQ(list.getAttributeCount(), 2u);
	// The element has three XML attributes, name, count and value0, so the cut list can hold three
	// entries at most, whatever count says.
	EXPECT_LE(list.getAttributeAsArray("huge").size(), 3u);
	EXPECT_EQ(list.getAttributeAsArray("huge")[0], core::stringw(L"a"));
	// Without a count no entry is taken, even though value0 is there. This gives the second
	// warning; the first comes from the huge count.
	EXPECT_EQ(text(list.getAttributeAsArray("uncounted")), "[]");
	EXPECT_EQ(logger.count(ELL_WARNING), 2u);
}

// Malformed attribute elements give the kind's default (or what could be read) and a warning.
TEST(AttributeXml, MalformedElements)
{
	struct Case
	{
		const char* element;
		// How many attributes the element adds, 0 or 1; 0 is for tags that name no known kind.
		u32 count;
		const char* kind;
		// The text valueOf gives afterwards. What was read before the error is kept and the rest
		// is zero: "1, x" gives 1, 0, 0 and "1.5x" gives 1.5.
		std::string value;
		// True means exactly one warning, false means none.
		bool warns;
	};
	// Leading spaces are accepted, tag names are matched with case, and a missing name does not
	// stop the value from being read. A texture that is not found warns; an empty texture name
	// does not.
	const std::vector<Case> cases = {
	    {"<int name=\"a\" value=\"abc\" />", 1, "int", "0", true},
	    {"<int name=\"a\" />", 1, "int", "0", true},
	    {"<int value=\"5\" />", 1, "int", "5", true},
	    {"<int name=\"a\" value=\" 12\" />", 1, "int", "12", false},
	    {"<Int name=\"a\" value=\"1\" />", 0, "", "", true},
	    {"<floatlist name=\"a\" value=\"1\" />", 0, "", "", true},
	    {"<float name=\"a\" value=\"1.5x\" />", 1, "float", "1.5", true},
	    {"<float name=\"a\" value=\"-\" />", 1, "float", "-0", true},
	    {"<float name=\"a\" value=\"-.25\" />", 1, "float", "-0.25", false},
	    {"<bool name=\"a\" value=\"yes\" />", 1, "bool", "false", true},
	    {"<bool name=\"a\" value=\"true\" />", 1, "bool", "true", false},
	    {"<vector3d name=\"a\" value=\"1, x\" />", 1, "vector3d", "1, 0, 0", true},
	    {"<vector3d name=\"a\" />", 1, "vector3d", "0, 0, 0", true},
	    {"<rect name=\"a\" value=\"1,2,3,4\" />", 1, "rect", "1, 2, 3, 4", false},
	    {"<quaternion name=\"a\" value=\"\" />", 1, "quaternion", "0, 0, 0, 0", true},
	    {"<box3d name=\"a\" />", 1, "box3d", "0, 0, 0, 0, 0, 0", true},
	    {"<line2d name=\"a\" value=\"9\" />", 1, "line2d", "9, 0, 0, 0", true},
	    {"<color name=\"a\" value=\"zz\" />", 1, "color", "00000000", true},
	    {"<color name=\"a\" value=\"FF00ff00\" />", 1, "color", "ff00ff00", false},
	    {"<binary name=\"a\" value=\"xyz\" />", 1, "binary", "0000000000000000", true},
	    {"<binary name=\"a\" value=\"0a0b\" />", 1, "binary", "0a0b000000000000", false},
	    {"<enum name=\"a\" value=\"anything\" />", 1, "enum", "anything", false},
	    {"<enum name=\"a\" />", 1, "enum", "", true},
	    {"<string name=\"a\" />", 1, "string", "", true},
	    {"<texture name=\"a\" value=\"missing.png\" />", 1, "texture", "null", true},
	    {"<texture name=\"a\" value=\"\" />", 1, "texture", "null", false},
	    {"<userPointer name=\"a\" value=\"0xdeadbeef\" />", 1, "userPointer", "null", false},
	    {"<matrix name=\"a\" value=\"1 2 3\" />", 1, "matrix",
	     "1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", true},
	};
	test::AttributeTestDriver* driver = new test::AttributeTestDriver;
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.element);
		test::RecordingLogger logger;
		CAttributes list(driver);
		EXPECT_TRUE(readXml(list, document(std::string("<int name=\"before\" value=\"1\" />") + c.element +
		                                   "<int name=\"after\" value=\"2\" />")));
		ASSERT_EQ(list.getAttributeCount(), c.count + 2) << "the attributes around it are still read";
		EXPECT_EQ(list.getAttributeAsInt("before"), 1);
		EXPECT_EQ(list.getAttributeAsInt("after"), 2);
		// The attribute called before sits at index 0, so the tested one is at 1. If the element
		// added nothing, index 1 is the one called after.
		if (c.count)
		{
			EXPECT_EQ(test::showWide(list.getAttributeTypeString(1)), c.kind);
			EXPECT_EQ(valueOf(list, 1), c.value);
		}
		EXPECT_EQ(logger.count(ELL_WARNING), c.warns ? 1u : 0u);
	}
	driver->drop();
}

TEST(AttributeXml, BrokenDocumentsDoNotCrash)
{
	// The s suffix keeps the zero byte in the name; a plain literal would end there when turned
	// into a std::string. The last entry starts with the byte order mark of little-endian UTF-16,
	// followed by 8-bit characters.
	const std::vector<std::string> documents = {
	    "",
	    "<",
	    "<attributes",
	    "<attributes><int name=\"a\" value=\"1",
	    "<attributes><int name=\"a\" value=\"1\"",
	    "<attributes><vector3d name= value=/>",
	    "<attributes></int></attributes>",
	    "<attributes><int name=\"a\0\" value=\"1\" /></attributes>"s,
	    "\xff\xfe<attributes>",
	};
	for (const std::string& doc : documents)
	{
		SCOPED_TRACE(doc);
		CAttributes list;
		// The result is ignored: true and false are both acceptable, as long as the call returns
		// and leaves no more than the one attribute the text could hold.
		readXml(list, doc);
		EXPECT_LE(list.getAttributeCount(), 1u);
	}
}
