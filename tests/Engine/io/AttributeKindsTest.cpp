/*
 * Checks what attribute objects answer when they are read or set as a kind other than their own.
 * The tables go to runConversionTable with a factory; a row holds a label, an optional change, the
 * form to read and the expected text. Rows are independent of each other: under Bool one row sets
 * true, and the next still reads the false that the factory started with. What does not fit a row,
 * such as buffer limits, reference counts and private copies, is checked after the table on
 * attributes the test makes itself.
 */
#include "AttributeTestDriver.h"
#include "AttributeTestHelpers.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;
using namespace zov::io;
using zov::test::As;
using zov::test::NaN;
using zov::test::runConversionTable;
using zov::test::show;

// What every kind answers when asked for something it does not hold.
TEST(AttributeKinds, DefaultAnswers)
{
	// These answers come from the attribute kind and differ from what a list returns for a name it
	// lacks: the box here is -1 to 1 and the quaternion 0, 0, 0, 1, while AttributeListTest
	// expects zeros and 0, 1, 0, 0. The plane's last number is a negative zero and is compared as
	// text, so its sign matters. The bytes ee in the binary row are the buffer's own filling,
	// which shows that nothing was written.
	runConversionTable(
	    [] { return new CBoolAttribute("b", true); },
	    {
	        {"colour", nullptr, As::Color, "ffffffff"},
	        {"float colour", nullptr, As::Colorf, "1, 1, 1, 1"},
	        {"vector", nullptr, As::Vector, "0, 0, 0"},
	        {"position", nullptr, As::Position, "0, 0"},
	        {"rectangle", nullptr, As::Rect, "0, 0, 0, 0"},
	        {"quaternion", nullptr, As::Quaternion, "0, 0, 0, 1"},
	        {"matrix", nullptr, As::Matrix, "1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 (identity)"},
	        {"triangle", nullptr, As::Triangle, "0, 0, 0, 0, 0, 0, 0, 0, 0"},
	        {"2D vector", nullptr, As::Vector2d, "0, 0"},
	        {"2D line", nullptr, As::Line2d, "0, 0, 1, 1"},
	        {"2D integer line", nullptr, As::Line2di, "0, 0, 1, 1"},
	        {"3D line", nullptr, As::Line3d, "0, 0, 0, 1, 1, 1"},
	        {"3D integer line", nullptr, As::Line3di, "0, 0, 0, 1, 1, 1"},
	        {"dimension", nullptr, As::Dimension, "0, 0"},
	        {"box", nullptr, As::Box, "-1, -1, -1, 1, 1, 1"},
	        {"plane", nullptr, As::Plane, "0, 1, 0, -0"},
	        {"enumeration text", nullptr, As::Enum, "null"},
	        {"binary leaves the buffer alone", nullptr, As::Binary8, "eeeeeeeeeeeeeeee"},
	        {"list of texts", nullptr, As::Array, "[]"},
	        {"texture", nullptr, As::Texture, "null"},
	        {"user pointer", nullptr, As::UserPointer, "null"},
	        {"setters of other kinds change nothing",
	         [](IAttribute& a)
	         {
		         // The values are zero or null on purpose: a setter that did convert its value
		         // would turn the held true into false.
		         a.setVector(core::vector3df(0, 0, 0));
		         a.setColor(video::SColor(0));
		         a.setBinary("\0", 1);
		         a.setUserPointer(nullptr);
	         },
	         As::Bool, "true"},
	    });
}

// Only the exact text "true" sets a bool, in contrast to a string attribute, which reads "TRUE" as
// true. Numbers count as true when they differ from zero, so -5 does, and so does NaN, because it
// compares unequal to everything. Null text is accepted and gives false.
TEST(AttributeKinds, Bool)
{
	runConversionTable(
	    [] { return new CBoolAttribute("b", false); },
	    {
	        {"kind", nullptr, As::Type, "3 bool"},
	        {"text", [](IAttribute& a) { a.setBool(true); }, As::StringW, "true"},
	        {"narrow text", nullptr, As::String, "false"},
	        {"as int", [](IAttribute& a) { a.setBool(true); }, As::Int, "1"},
	        {"as float", [](IAttribute& a) { a.setBool(true); }, As::Float, "1"},
	        {"exact text", [](IAttribute& a) { a.setString("true"); }, As::Bool, "true"},
	        {"case matters", [](IAttribute& a) { a.setString("TRUE"); }, As::Bool, "false"},
	        {"null text", [](IAttribute& a) { a.setString(static_cast<const char*>(nullptr)); }, As::Bool,
	         "false"},
	        {"wide text", [](IAttribute& a) { a.setString(L"true"); }, As::Bool, "true"},
	        {"int", [](IAttribute& a) { a.setInt(-5); }, As::Bool, "true"},
	        {"float 0", [](IAttribute& a) { a.setFloat(0.f); }, As::Bool, "false"},
	        {"NaN counts as true", [](IAttribute& a) { a.setFloat(NaN); }, As::Bool, "true"},
	    });
}

// Floats are cut toward zero, values beyond the range stop at its limit and NaN becomes 0, so the
// outcome never rests on a raw cast that C++ leaves undefined. Text is read from the front: spaces
// and a sign may come first, and reading ends at the first character that is no digit, so "-7abc"
// gives -7 and "x" gives 0. The most negative value must survive as well, although its digits
// without the sign do not fit an s32.
TEST(AttributeKinds, Int)
{
	runConversionTable(
	    [] { return new CIntAttribute("i", -42); },
	    {
	        {"kind", nullptr, As::Type, "0 int"},
	        {"text", nullptr, As::StringW, "-42"},
	        {"narrow text", nullptr, As::String, "-42"},
	        {"as float", nullptr, As::Float, "-42"},
	        {"as bool", nullptr, As::Bool, "true"},
	        {"zero is false", [](IAttribute& a) { a.setInt(0); }, As::Bool, "false"},
	        {"float toward zero", [](IAttribute& a) { a.setFloat(2.9f); }, As::Int, "2"},
	        {"negative float toward zero", [](IAttribute& a) { a.setFloat(-2.9f); }, As::Int, "-2"},
	        {"huge float saturates", [](IAttribute& a) { a.setFloat(1e20f); }, As::Int, "2147483647"},
	        {"NaN gives 0", [](IAttribute& a) { a.setFloat(NaN); }, As::Int, "0"},
	        {"leading space", [](IAttribute& a) { a.setString("  7"); }, As::Int, "7"},
	        {"plus sign", [](IAttribute& a) { a.setString("+3"); }, As::Int, "3"},
	        {"trailing text", [](IAttribute& a) { a.setString("-7abc"); }, As::Int, "-7"},
	        {"no digits", [](IAttribute& a) { a.setString("x"); }, As::Int, "0"},
	        {"null text", [](IAttribute& a) { a.setString(static_cast<const char*>(nullptr)); }, As::Int,
	         "0"},
	        {"too many digits saturate", [](IAttribute& a) { a.setString("99999999999"); }, As::Int,
	         "2147483647"},
	        {"most negative", [](IAttribute& a) { a.setString("-2147483648"); }, As::Int, "-2147483648"},
	        {"wide text is narrowed", [](IAttribute& a) { a.setString(L"12"); }, As::Int, "12"},
	    });
}

// Truth is taken from the float itself: 0.5 reads as the int 0 and still as true. The text parser
// has rules of its own. An exponent is read only after a point, so "1e5" stops at 1 while "1.5e2"
// gives 150, and a leading space or plus sign gives 0 where the int parser accepts both. The whole
// part may exceed 32 bits, since 5e9 is written out in full and has to be read back. Beyond about
// 3.4e38 the result is infinite, with the sign kept.
TEST(AttributeKinds, Float)
{
	runConversionTable(
	    [] { return new CFloatAttribute("f", 0.5f); },
	    {
	        {"kind", nullptr, As::Type, "1 float"},
	        {"six decimals", nullptr, As::StringW, "0.500000"},
	        {"narrow text", nullptr, As::String, "0.500000"},
	        {"as int", nullptr, As::Int, "0"},
	        {"as bool", nullptr, As::Bool, "true"},
	        {"negative to int", [](IAttribute& a) { a.setFloat(-2.75f); }, As::Int, "-2"},
	        {"from int", [](IAttribute& a) { a.setInt(3); }, As::Float, "3"},
	        {"exponent needs a point", [](IAttribute& a) { a.setString("1e5"); }, As::Float, "1"},
	        {"exponent", [](IAttribute& a) { a.setString("1.5e2"); }, As::Float, "150"},
	        {"point without digits", [](IAttribute& a) { a.setString("1.e2"); }, As::Float, "100"},
	        {"negative fraction", [](IAttribute& a) { a.setString("-.5"); }, As::Float, "-0.5"},
	        {"no plus sign", [](IAttribute& a) { a.setString("+3"); }, As::Float, "0"},
	        {"no leading space", [](IAttribute& a) { a.setString("  7"); }, As::Float, "0"},
	        {"large value written", [](IAttribute& a) { a.setFloat(5e9f); }, As::String, "5000000000.000000"},
	        {"large value read back whole", [](IAttribute& a) { a.setString("5000000000.000000"); },
	         As::Float, "5e+09"},
	        {"beyond the float range", [](IAttribute& a) { a.setString("3.5e38"); }, As::Float, "inf"},
	        {"below the float range", [](IAttribute& a) { a.setString("-1.0e39"); }, As::Float, "-inf"},
	    });
}

// The text is the value, and other kinds are parsed from it or written into it. As a bool it is
// true only for the word "true" in any case, so "12.5" is false although its number is not zero.
// Narrowing keeps the low byte, which makes 0x65e5 into 0xe5. Widening goes through a signed char,
// so 0xe9 becomes ffffffe9. Binary data is held as lower-case hexadecimal digits: "abc" decodes to
// ab c0, upper-case digits decode to 0, and a larger buffer is filled up with zeros.
TEST(AttributeKinds, NarrowText)
{
	runConversionTable(
	    [] { return new CStringAttribute("s", "12.5"); },
	    {
	        {"kind", nullptr, As::Type, "2 string"},
	        {"as int", nullptr, As::Int, "12"},
	        {"as float", nullptr, As::Float, "12.5"},
	        {"as bool", nullptr, As::Bool, "false"},
	        {"widened", nullptr, As::StringW, "12.5"},
	        {"true in any case", [](IAttribute& a) { a.setString("TRUE"); }, As::Bool, "true"},
	        {"only true itself", [](IAttribute& a) { a.setString("truex"); }, As::Bool, "false"},
	        {"from int", [](IAttribute& a) { a.setInt(-3); }, As::String, "-3"},
	        {"from float", [](IAttribute& a) { a.setFloat(0.25f); }, As::String, "0.250000"},
	        {"null text empties", [](IAttribute& a) { a.setString(static_cast<const char*>(nullptr)); },
	         As::String, ""},
	        {"wide text keeps low bytes", [](IAttribute& a) { a.setString(L"a\x65e5"); }, As::String,
	         "a\xe5"},
	        {"high bytes widen signed", [](IAttribute& a) { a.setString("\xe9"); }, As::StringW,
	         "\\u{ffffffe9}"},
	        {"binary as hexadecimal", [](IAttribute& a) { a.setBinary("\x00\xa5\xff", 3); }, As::String,
	         "00a5ff"},
	        {"binary decoded", [](IAttribute& a) { a.setBinary("\x00\xa5\xff", 3); }, As::Binary8,
	         "00a5ff0000000000"},
	        {"upper-case digits decode as 0", [](IAttribute& a) { a.setString("ABCD"); }, As::Binary8,
	         "0000000000000000"},
	        {"odd digit is a high nibble", [](IAttribute& a) { a.setString("abc"); }, As::Binary8,
	         "abc0000000000000"},
	        {"no bytes", [](IAttribute& a) { a.setBinary("x", 0); }, As::String, ""},
	    });
}

// An attribute made from wide text stays wide, and later narrow text is widened into it. Reading
// it narrow keeps the low bytes: 0x65e5 and 0x672c give 0xe5 and 0x2c, and the latter is a comma.
// Because widening and narrowing undo each other for a single byte, "ab\xe9" reads back unchanged.
// Binary data does not replace wide text but is kept next to it, so both can be read afterwards.
TEST(AttributeKinds, WideText)
{
	runConversionTable(
	    [] { return new CStringAttribute("w", L"\x65e5\x672c"); },
	    {
	        {"kept wide", nullptr, As::StringW, "\\u{65e5}\\u{672c}"},
	        {"narrowed to low bytes", nullptr, As::String, "\xe5,"},
	        {"narrow text widened", [](IAttribute& a) { a.setString("ab\xe9"); }, As::StringW,
	         "ab\\u{ffffffe9}"},
	        {"narrow text reads back", [](IAttribute& a) { a.setString("ab\xe9"); }, As::String, "ab\xe9"},
	        {"true in any case", [](IAttribute& a) { a.setString(L"TrUe"); }, As::Bool, "true"},
	        {"from int", [](IAttribute& a) { a.setInt(7); }, As::StringW, "7"},
	        {"as int", [](IAttribute& a) { a.setString(L" 42"); }, As::Int, "42"},
	        {"binary goes beside the text", [](IAttribute& a) { a.setBinary("\x01\x02", 2); }, As::Binary8,
	         "0102000000000000"},
	        {"text unchanged by binary", [](IAttribute& a) { a.setBinary("\x01\x02", 2); }, As::StringW,
	         "\\u{65e5}\\u{672c}"},
	    });
}

// The text form is the same hexadecimal that a string attribute uses, and setting a text decodes
// it, so "0102" leaves two bytes in place of the former three.
TEST(AttributeKinds, Binary)
{
	const u8 bytes[] = {0x00, 0xA5, 0xFF};
	runConversionTable([&bytes] { return new CBinaryAttribute("bin", bytes, 3); },
	                   {
	                       {"kind", nullptr, As::Type, "21 binary"},
	                       {"text", nullptr, As::String, "00a5ff"},
	                       {"wide text", nullptr, As::StringW, "00a5ff"},
	                       {"bytes, rest zero", nullptr, As::Binary8, "00a5ff0000000000"},
	                       {"replaced by text", [](IAttribute& a) { a.setString(L"0102"); }, As::Binary8,
	                        "0102000000000000"},
	                   });

	CBinaryAttribute attribute("bin", bytes, 3);
	u8 two[3] = {0xEE, 0xEE, 0xEE};
	// The size is the room in the caller's buffer. Two of the three bytes are copied and the third
	// element keeps its 0xEE; sizes 0 and -1 copy nothing.
	attribute.getBinary(two, 2);
	EXPECT_EQ(two[0], 0x00);
	EXPECT_EQ(two[1], 0xA5);
	EXPECT_EQ(two[2], 0xEE) << "nothing past the given size";
	attribute.getBinary(two, 0);
	attribute.getBinary(two, -1);
	EXPECT_EQ(two[0], 0x00);
}

// The text is what is stored, and the index is looked up from it without regard to case. An
// unknown text is kept and has index -1, which counts as true because it is not 0. Setting an
// index stores the literal as the list spells it, so 0 gives "Off", and 1.9 is first cut to 1. An
// index past the list leaves an empty text, which then has no index either.
TEST(AttributeKinds, Enumeration)
{
	// A literal list ends with a null pointer. The arrays are static so that the lambdas below can
	// name them without a capture.
	static const char* const literals[] = {"Off", "On", nullptr};
	static const char* const others[] = {"a", "b", "c", nullptr};
	runConversionTable(
	    [] { return new CEnumAttribute("e", "on", literals); },
	    {
	        {"kind", nullptr, As::Type, "4 enum"},
	        {"index ignores case", nullptr, As::Int, "1"},
	        {"as float", nullptr, As::Float, "1"},
	        {"as bool", nullptr, As::Bool, "true"},
	        {"text", nullptr, As::Enum, "on"},
	        {"wide text", nullptr, As::StringW, "on"},
	        {"first literal", [](IAttribute& a) { a.setString("off"); }, As::Int, "0"},
	        {"first literal is false", [](IAttribute& a) { a.setString("off"); }, As::Bool, "false"},
	        {"unknown text", [](IAttribute& a) { a.setString("dim"); }, As::Int, "-1"},
	        {"unknown text is true", [](IAttribute& a) { a.setString("dim"); }, As::Bool, "true"},
	        {"unknown text kept", [](IAttribute& a) { a.setString("dim"); }, As::Enum, "dim"},
	        {"index past the list empties", [](IAttribute& a) { a.setInt(2); }, As::Enum, ""},
	        {"then no index", [](IAttribute& a) { a.setInt(2); }, As::Int, "-1"},
	        {"by index", [](IAttribute& a) { a.setInt(0); }, As::Enum, "Off"},
	        {"by float index", [](IAttribute& a) { a.setFloat(1.9f); }, As::Enum, "On"},
	        {"new list replaces the old", [](IAttribute& a) { a.setEnum("b", others); }, As::Int, "1"},
	        {"null list keeps the literals", [](IAttribute& a) { a.setEnum("Off", nullptr); }, As::Int, "0"},
	    });

	CEnumAttribute attribute("e", "x", literals);
	attribute.setEnum("a", others);
	attribute.setEnum("a", others);
	// Each call replaces the literals: the two from the constructor are gone, and the second call
	// does not add to the three.
	EXPECT_EQ(attribute.Literals.size(), 3u) << "setting the same list twice keeps one copy";
}

// The attribute's text is the texture's name, here in lower case although the texture was added as
// "Wall.png". Setting a text looks the name up in the driver without regard to case; an unknown or
// empty name leaves no texture.
TEST(AttributeKinds, Texture)
{
	// The driver keeps the textures it hands out, so wall is a borrowed pointer and the driver has
	// to be dropped last.
	test::AttributeTestDriver* driver = new test::AttributeTestDriver;
	video::ITexture* wall = driver->addFakeTexture("Wall.png");
	driver->addFakeTexture("floor.png");
	runConversionTable(
	    [driver, wall] { return new CTextureAttribute("t", wall, driver); },
	    {
	        {"kind", nullptr, As::Type, "22 texture"},
	        {"name", nullptr, As::String, "wall.png"},
	        {"wide name", nullptr, As::StringW, "wall.png"},
	        {"as bool", nullptr, As::Bool, "true"},
	        {"no int", nullptr, As::Int, "0"},
	        {"found by name", [](IAttribute& a) { a.setString("FLOOR.PNG"); }, As::Texture, "floor.png"},
	        {"unknown name", [](IAttribute& a) { a.setString("missing.png"); }, As::Texture, "null"},
	        {"empty name clears", [](IAttribute& a) { a.setString(""); }, As::Bool, "false"},
	        {"cleared directly", [](IAttribute& a) { a.setTexture(nullptr); }, As::String, ""},
	    });

	// Without a driver names cannot be looked up: texts are ignored.
	CTextureAttribute* alone = new CTextureAttribute("t", wall, nullptr);
	alone->setString("floor.png");
	alone->setString("");
	EXPECT_EQ(alone->getTexture(), wall);
	char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
	alone->getString(buffer, sizeof(buffer));
	EXPECT_STREQ(buffer, "wall") << "cut to the buffer with its terminator";
	// A size of 0 writes not even a terminator, so the earlier text remains.
	alone->getString(buffer, 0);
	EXPECT_STREQ(buffer, "wall");

	// Each attribute holds its own reference, given back when it goes.
	EXPECT_EQ(wall->getReferenceCount(), 2);
	alone->setTexture(wall);
	EXPECT_EQ(wall->getReferenceCount(), 2) << "setting the same texture keeps it alive once";
	alone->drop();
	EXPECT_EQ(wall->getReferenceCount(), 1);
	// The attributes of the table were given the driver too, and this shows that none of them
	// still holds it.
	EXPECT_EQ(driver->getReferenceCount(), 1);
	driver->drop();
}

// A pointer has two text forms. The getString() that returns a string gives an empty one, while
// the one that fills a buffer writes hexadecimal with 0x in front. Setting a text needs that 0x
// and at least one digit after it; otherwise the old pointer stays, which is 0x1234 or 4660 here.
TEST(AttributeKinds, UserPointer)
{
	void* pointer = reinterpret_cast<void*>(0x1234);
	runConversionTable(
	    [pointer] { return new CUserPointerAttribute("p", pointer); },
	    {
	        {"kind", nullptr, As::Type, "23 userPointer"},
	        {"low bits as int", nullptr, As::Int, "4660"},
	        {"as bool", nullptr, As::Bool, "true"},
	        {"no text", nullptr, As::String, ""},
	        {"no wide text", nullptr, As::StringW, ""},
	        {"hexadecimal text", [](IAttribute& a) { a.setString("0xabcdef"); }, As::Int, "11259375"},
	        {"text without 0x ignored", [](IAttribute& a) { a.setString("1234"); }, As::Int, "4660"},
	        {"no digits ignored", [](IAttribute& a) { a.setString("0xzz"); }, As::Int, "4660"},
	        {"cleared", [](IAttribute& a) { a.setUserPointer(nullptr); }, As::Bool, "false"},
	    });

	CUserPointerAttribute attribute("p", pointer);
	char buffer[32];
	attribute.getString(buffer, sizeof(buffer));
	EXPECT_STREQ(buffer, "0x1234");
	attribute.getString(buffer, 4);
	EXPECT_STREQ(buffer, "0x1") << "cut to the buffer";

	// What getString(char*, size) writes, setString reads back, whatever the pointer's width.
	CUserPointerAttribute wide("p", reinterpret_cast<void*>(~static_cast<std::uintptr_t>(0) - 15));
	wide.getString(buffer, sizeof(buffer));
	attribute.setString(buffer);
	EXPECT_EQ(attribute.getUserPointer(), wide.getUserPointer());
}

TEST(AttributeKinds, ListOfWideTexts)
{
	core::array<core::stringw> list;
	list.push_back(core::stringw(L"x"));
	list.push_back(core::stringw(L"\x65e5"));
	// The factory refers to list instead of copying it, so list must stay unchanged until the
	// table has run; it is altered only afterwards.
	runConversionTable(
	    [&list] { return new CStringWArrayAttribute("a", list); },
	    {
	        {"kind", nullptr, As::Type, "18 stringwarray"},
	        {"the texts", nullptr, As::Array, "[x|\\u{65e5}]"},
	        {"no text form", nullptr, As::StringW, ""},
	        {"replaced", [](IAttribute& a) { a.setArray(core::array<core::stringw>()); }, As::Array, "[]"},
	    });

	// The attribute keeps its own copy.
	CStringWArrayAttribute attribute("a", list);
	list[0] = L"changed";
	EXPECT_EQ(show(attribute, As::Array), "[x|\\u{65e5}]");
}
