/*
 * Checks CAttributes, a list of named attributes that can be reached by name or by index. For the
 * kinds with a plain value, everyKind() builds rows of closures and expected texts, and a single
 * loop takes every row through the same steps of adding, setting and reading. The other tests
 * cover what that loop cannot share: duplicate and null names, null texts, bounded copies, binary
 * data, enumerations and textures looked up through a driver. Lists, drivers and textures are
 * reference counted, so tests compare counts to show that nothing is held any longer.
 */
#include "AttributeTestDriver.h"
#include "AttributeTestHelpers.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zov;
using namespace zov::io;
using zov::test::text;

namespace
{
// How one kind is added, set by name and by index, and read by name and by index.
struct KindRow
{
	const char* kind;
	E_ATTRIBUTE_TYPE type;
	std::function<void(IAttributes&, const char*)> addA;
	std::function<void(IAttributes&, const char*)> setByNameB;
	std::function<void(IAttributes&, s32)> setByIndexC;
	std::function<std::string(IAttributes&, const char*)> getByName;
	std::function<std::string(IAttributes&, s32)> getByIndex;
	std::string a, b, c, missing;
};

// T decides which setAttribute() overload the two setters call. Get must accept a name as well as
// an index, which is why the callers pass lambdas with an auto parameter. The values a, b and c
// are captured by copy, but for pointers that copies only the pointer, so a texture has to outlive
// the row.
template <typename T, typename Add, typename Get>
KindRow row(const char* kind, E_ATTRIBUTE_TYPE type, Add add, Get get, T a, T b, T c, std::string missing)
{
	return KindRow{kind,
	               type,
	               [add, a](IAttributes& list, const char* name) { add(list, name, a); },
	               [b](IAttributes& list, const char* name) { list.setAttribute(name, b); },
	               [c](IAttributes& list, s32 index) { list.setAttribute(index, c); },
	               [get](IAttributes& list, const char* name) { return text(get(list, name)); },
	               [get](IAttributes& list, s32 index) { return text(get(list, index)); },
	               text(a),
	               text(b),
	               text(c),
	               missing};
}

core::array<core::stringw> texts(std::initializer_list<const wchar_t*> values)
{
	core::array<core::stringw> out;
	for (const wchar_t* v : values)
		out.push_back(core::stringw(v));
	return out;
}

// Element 12 holds the shift along x. A new matrix is marked as the identity, and the mark is
// cleared by hand so that the changed matrix is not taken for one.
core::matrix4 translation(f32 x)
{
	core::matrix4 m;
	m[12] = x;
	m.setDefinitelyIdentityMatrix(false);
	return m;
}

// The last argument of a row is the list's answer for something it does not hold, and it is not
// always the default an attribute of another kind gives. A missing quaternion is 0, 1, 0, 0 and a
// missing box is all zeros. The textures belong to the driver, which must therefore outlive the
// rows.
std::vector<KindRow> everyKind(test::AttributeTestDriver& driver)
{
	video::ITexture* t1 = driver.addFakeTexture("one.png");
	video::ITexture* t2 = driver.addFakeTexture("two.png");
	video::ITexture* t3 = driver.addFakeTexture("three.png");
	int pointees[3] = {};
	using L = IAttributes;
	// clang-format off
	return {
	    row<s32>("int", EAT_INT, [](L& l, const char* n, s32 v) { l.addInt(n, v); },
	             [](L& l, auto k) { return l.getAttributeAsInt(k); }, 1, -2, 3, "0"),
	    row<f32>("float", EAT_FLOAT, [](L& l, const char* n, f32 v) { l.addFloat(n, v); },
	             [](L& l, auto k) { return l.getAttributeAsFloat(k); }, 1.5f, -2.5f, 3.25f, "0"),
	    row<const char*>("text", EAT_STRING, [](L& l, const char* n, const char* v) { l.addString(n, v); },
	                     [](L& l, auto k) { return l.getAttributeAsString(k); }, "a", "bb", "ccc", ""),
	    row<const wchar_t*>("wide text", EAT_STRING, [](L& l, const char* n, const wchar_t* v) { l.addString(n, v); },
	                        [](L& l, auto k) { return l.getAttributeAsStringW(k); }, L"\x65e5", L"\x672c", L"c", ""),
	    row<core::array<core::stringw>>("list of texts", EAT_STRINGWARRAY,
	        [](L& l, const char* n, const core::array<core::stringw>& v) { l.addArray(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsArray(k); }, texts({L"a"}), texts({L"b", L"c"}), texts({}), "[]"),
	    row<bool>("bool", EAT_BOOL, [](L& l, const char* n, bool v) { l.addBool(n, v); },
	              [](L& l, auto k) { return l.getAttributeAsBool(k); }, true, false, true, "false"),
	    row<video::SColor>("colour", EAT_COLOR, [](L& l, const char* n, video::SColor v) { l.addColor(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsColor(k); },
	        video::SColor(0xff102030), video::SColor(0x80ffffff), video::SColor(0x00000001), "00000000"),
	    row<video::SColorf>("float colour", EAT_COLORF, [](L& l, const char* n, video::SColorf v) { l.addColorf(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsColorf(k); },
	        video::SColorf(0.5f, 0.25f, 0.f, 1.f), video::SColorf(2.f, 3.f, 4.f, 5.f), video::SColorf(0.f, 0.f, 0.f, 0.f),
	        "0, 0, 0, 1"),
	    row<core::vector3df>("vector", EAT_VECTOR3D, [](L& l, const char* n, core::vector3df v) { l.addVector3d(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsVector3d(k); },
	        core::vector3df(1, 2, 3), core::vector3df(-1, 0.5f, 0), core::vector3df(7, 8, 9), "0, 0, 0"),
	    row<core::position2di>("position", EAT_POSITION,
	        [](L& l, const char* n, core::position2di v) { l.addPosition2d(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsPosition2d(k); },
	        core::position2di(1, 2), core::position2di(-3, 4), core::position2di(5, 6), "0, 0"),
	    row<core::recti>("rectangle", EAT_RECT, [](L& l, const char* n, core::recti v) { l.addRect(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsRect(k); },
	        core::recti(1, 2, 3, 4), core::recti(-1, -2, 5, 6), core::recti(0, 0, 9, 9), "0, 0, 0, 0"),
	    row<core::matrix4>("matrix", EAT_MATRIX, [](L& l, const char* n, const core::matrix4& v) { l.addMatrix(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsMatrix(k); }, translation(1), translation(2), translation(3),
	        "1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 (identity)"),
	    row<core::quaternion>("quaternion", EAT_QUATERNION,
	        [](L& l, const char* n, core::quaternion v) { l.addQuaternion(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsQuaternion(k); },
	        core::quaternion(0, 0, 0, 1), core::quaternion(1, 0, 0, 0), core::quaternion(0.5f, 0.5f, 0.5f, 0.5f),
	        "0, 1, 0, 0"),
	    row<core::aabbox3df>("box", EAT_BOX3D, [](L& l, const char* n, core::aabbox3df v) { l.addBox3d(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsBox3d(k); },
	        core::aabbox3df(-1, -2, -3, 1, 2, 3), core::aabbox3df(0, 0, 0, 4, 5, 6), core::aabbox3df(7, 7, 7, 8, 8, 8),
	        "0, 0, 0, 0, 0, 0"),
	    row<core::plane3df>("plane", EAT_PLANE, [](L& l, const char* n, core::plane3df v) { l.addPlane3d(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsPlane3d(k); },
	        core::plane3df(core::vector3df(1, 0, 0), 2.f), core::plane3df(core::vector3df(0, 0, 1), -3.f),
	        core::plane3df(core::vector3df(0, 1, 0), 4.f), "0, 1, 0, -0"),
	    row<core::triangle3df>("triangle", EAT_TRIANGLE,
	        [](L& l, const char* n, core::triangle3df v) { l.addTriangle3d(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsTriangle3d(k); },
	        core::triangle3df(core::vector3df(1, 2, 3), core::vector3df(4, 5, 6), core::vector3df(7, 8, 9)),
	        core::triangle3df(core::vector3df(-1, 0, 0), core::vector3df(0, -1, 0), core::vector3df(0, 0, -1)),
	        core::triangle3df(core::vector3df(9, 9, 9), core::vector3df(8, 8, 8), core::vector3df(7, 7, 7)),
	        "0, 0, 0, 0, 0, 0, 0, 0, 0"),
	    row<core::line2df>("2D line", EAT_LINE2D, [](L& l, const char* n, core::line2df v) { l.addLine2d(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsLine2d(k); },
	        core::line2df(1, 2, 3, 4), core::line2df(-1, -2, -3, -4), core::line2df(5, 6, 7, 8), "0, 0, 0, 0"),
	    row<core::line3df>("3D line", EAT_LINE3D, [](L& l, const char* n, core::line3df v) { l.addLine3d(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsLine3d(k); },
	        core::line3df(1, 2, 3, 4, 5, 6), core::line3df(-1, -2, -3, -4, -5, -6), core::line3df(6, 5, 4, 3, 2, 1),
	        "0, 0, 0, 0, 0, 0"),
	    row<video::ITexture*>("texture", EAT_TEXTURE,
	        [](L& l, const char* n, video::ITexture* v) { l.addTexture(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsTexture(k); }, t1, t2, t3, "null"),
	    row<void*>("user pointer", EAT_USERPOINTER, [](L& l, const char* n, void* v) { l.addUserPointer(n, v); },
	        [](L& l, auto k) { return l.getAttributeAsUserPointer(k); },
	        static_cast<void*>(&pointees[0]), static_cast<void*>(&pointees[1]), static_cast<void*>(&pointees[2]),
	        "null"),
	};
	// clang-format on
}
} // namespace

TEST(AttributeList, EveryKindAddedSetAndReadByNameAndIndex)
{
	test::AttributeTestDriver* driver = new test::AttributeTestDriver;
	CAttributes* list = new CAttributes(driver);
	for (const KindRow& r : everyKind(*driver))
	{
		SCOPED_TRACE(r.kind);
		// Starting from an empty list makes 0 the only valid index, so 1 and -1 below lie just
		// outside on either side.
		list->clear();
		r.addA(*list, "k");
		ASSERT_EQ(list->getAttributeCount(), 1u);
		EXPECT_EQ(list->getAttributeType("k"), r.type);
		EXPECT_EQ(r.getByName(*list, "k"), r.a);
		EXPECT_EQ(r.getByIndex(*list, 0), r.a);

		r.setByNameB(*list, "k");
		EXPECT_EQ(r.getByName(*list, "k"), r.b) << "set by name";
		r.setByIndexC(*list, 0);
		EXPECT_EQ(r.getByIndex(*list, 0), r.c) << "set by index";
		// Unlike an unknown name, an unknown index adds nothing, since there would be no name for
		// the new attribute.
		r.setByIndexC(*list, 1);
		r.setByIndexC(*list, -1);
		EXPECT_EQ(list->getAttributeCount(), 1u) << "invalid indices change nothing";

		EXPECT_EQ(r.getByName(*list, "missing"), r.missing);
		EXPECT_EQ(r.getByName(*list, "K"), r.missing) << "names are case-sensitive";
		EXPECT_EQ(r.getByIndex(*list, 1), r.missing);
		EXPECT_EQ(r.getByIndex(*list, -1), r.missing);

		// Setting a name not yet there adds an attribute of the value's kind.
		list->clear();
		// The list has no attribute to convert the value here, so the type of the value alone
		// decides the kind.
		r.setByNameB(*list, "new");
		ASSERT_EQ(list->getAttributeCount(), 1u);
		EXPECT_EQ(list->getAttributeType(0), r.type);
		EXPECT_EQ(r.getByIndex(*list, 0), r.b);
	}
	// The list must go before the counts are read, because until then it holds the driver and the
	// texture of the last row that added one.
	list->drop();
	EXPECT_EQ(driver->getReferenceCount(), 1) << "the list gives its driver back";
	for (test::FakeTexture* texture : driver->Textures)
		EXPECT_EQ(texture->getReferenceCount(), 1) << "every texture attribute gave its texture back";
	driver->drop();
}

// Adding does not look for an existing name, so both attributes called "a" stay: by name only the
// first is reached, and the second needs its index. Lookups that fail have fixed answers: -1 for
// an index, a null pointer for a name and EAT_UNKNOWN or "unknown" for a type.
TEST(AttributeList, NamesAndIndices)
{
	CAttributes list;
	list.addInt("a", 1);
	list.addInt("a", 2);
	list.addFloat("b", 0.5f, true);
	EXPECT_EQ(list.getAttributeCount(), 3u);
	EXPECT_EQ(list.getAttributeAsInt("a"), 1) << "the first of a name wins";
	EXPECT_EQ(list.getAttributeAsInt(1), 2);
	EXPECT_EQ(list.findAttribute("a"), 0);
	EXPECT_EQ(list.findAttribute("b"), 2);
	EXPECT_EQ(list.findAttribute("A"), -1);
	EXPECT_EQ(list.findAttribute(nullptr), -1);
	EXPECT_FALSE(list.existsAttribute("A"));
	EXPECT_TRUE(list.existsAttribute("b"));
	EXPECT_STREQ(list.getAttributeName(2), "b");
	EXPECT_EQ(list.getAttributeName(3), nullptr);
	EXPECT_EQ(list.getAttributeName(-1), nullptr);
	EXPECT_EQ(list.getAttributeType(-1), EAT_UNKNOWN);
	EXPECT_EQ(list.getAttributeType("missing"), EAT_UNKNOWN);
	EXPECT_STREQ(list.getAttributeTypeString("missing"), L"unknown");
	EXPECT_STREQ(list.getAttributeTypeString(5), L"unknown");
	EXPECT_STREQ(list.getAttributeTypeString("b"), L"float");

	// A value of another kind is converted by the attribute, which keeps its kind.
	list.setAttribute("a", 2.5f);
	EXPECT_EQ(list.getAttributeType("a"), EAT_INT);
	// The int attribute cuts 2.5 to 2. Had the list replaced the attribute, its type would now be
	// float.
	EXPECT_EQ(list.getAttributeAsInt("a"), 2);
	list.setAttribute("b", "7.25");
	EXPECT_EQ(list.getAttributeAsFloat("b"), 7.25f);
	EXPECT_EQ(list.getAttributeAsString("b"), "7.250000");

	// A null name finds nothing, so it adds an attribute named "".
	list.setAttribute(static_cast<const char*>(nullptr), 9);
	EXPECT_EQ(list.getAttributeCount(), 4u);
	EXPECT_EQ(list.findAttribute(""), 3);
	// A null text by name means removal, but the null name matches nothing, not even the attribute
	// named "". So nothing is removed, nothing is added, and the count stays at 4.
	list.setAttribute(static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
	EXPECT_EQ(list.getAttributeCount(), 4u);
}

// Removal depends on the null text and not on the attribute's kind: "s" holds a vector and goes
// all the same. The attributes behind it move up, so "b" passes from index 2 to 1, and a name that
// is not in the list is not added.
TEST(AttributeList, NullTextByNameRemovesTheAttribute)
{
	for (bool wide : {false, true})
	{
		SCOPED_TRACE(wide ? "wide" : "narrow");
		CAttributes list;
		list.addInt("a", 1);
		list.addVector3d("s", core::vector3df(1, 2, 3));
		list.addString("b", "x");
		// The casts choose between the narrow and the wide overload; a bare nullptr would not say
		// which one is meant.
		auto setNull = [&list, wide](const char* name)
		{
			if (wide)
				list.setAttribute(name, static_cast<const wchar_t*>(nullptr));
			else
				list.setAttribute(name, static_cast<const char*>(nullptr));
		};
		setNull("missing");
		EXPECT_EQ(list.getAttributeCount(), 3u);
		setNull("s");
		ASSERT_EQ(list.getAttributeCount(), 2u);
		EXPECT_STREQ(list.getAttributeName(0), "a");
		EXPECT_STREQ(list.getAttributeName(1), "b");

		// By index a null text is only a value: the text becomes empty.
		list.setAttribute(1, static_cast<const char*>(nullptr));
		EXPECT_EQ(list.getAttributeCount(), 2u);
		EXPECT_EQ(list.getAttributeAsString(1), "");
	}
}

// The size counts characters and includes the terminator: 4 leaves room for "hel". With room for
// at least one character a terminator is written even for a missing name, so the caller never
// reads old contents; with size 0 the buffer is not touched.
TEST(AttributeList, TextCopiesAreBounded)
{
	CAttributes list;
	list.addString("s", "hello");
	list.addString("w", L"\x65e5\x672c\x8a9e");

	char narrow[4] = {'x', 'x', 'x', 'x'};
	list.getAttributeAsString("s", narrow, sizeof(narrow));
	EXPECT_STREQ(narrow, "hel");
	list.getAttributeAsString("s", narrow, 0);
	EXPECT_STREQ(narrow, "hel") << "a zero size writes nothing";
	list.getAttributeAsString("missing", narrow, sizeof(narrow));
	EXPECT_STREQ(narrow, "");

	wchar_t wide[8] = {};
	// Here the size is given in wchar_t elements and not in bytes, so sizeof(wide) would be too
	// large. A size of 2 holds one character and the terminator.
	list.getAttributeAsStringW("w", wide, 8);
	EXPECT_STREQ(wide, L"\x65e5\x672c\x8a9e");
	list.getAttributeAsStringW("w", wide, 2);
	EXPECT_STREQ(wide, L"\x65e5");
	list.getAttributeAsStringW(nullptr, wide, 2);
	EXPECT_STREQ(wide, L"");
}

TEST(AttributeList, BinaryData)
{
	CAttributes list;
	u8 data[] = {0x00, 0xA5, 0xFF};
	list.addBinary("bin", data, 3);
	EXPECT_EQ(list.getAttributeType("bin"), EAT_BINARY);
	EXPECT_EQ(list.getAttributeAsString("bin"), "00a5ff");

	// The buffer for 8 bytes arrives filled with ee. Found data fills it up to the given size,
	// with zeros after the last stored byte; what lies beyond that size, or the whole buffer when
	// nothing is found, keeps its ee.
	EXPECT_EQ(test::binary8([&list](u8* out) { list.getAttributeAsBinaryData("bin", out, 8); }),
	          "00a5ff0000000000");
	// The literal 0 is an int, so it picks the overload by index and is not read as a null name.
	EXPECT_EQ(test::binary8([&list](u8* out) { list.getAttributeAsBinaryData(0, out, 2); }),
	          "00a5eeeeeeeeeeee");
	EXPECT_EQ(test::binary8([&list](u8* out) { list.getAttributeAsBinaryData("missing", out, 8); }),
	          "eeeeeeeeeeeeeeee");
	EXPECT_EQ(test::binary8([&list](u8* out) { list.getAttributeAsBinaryData(1, out, 8); }),
	          "eeeeeeeeeeeeeeee");

	u8 other[] = {0x12, 0x34};
	list.setAttribute("bin", other, 2);
	// Setting replaces the length too: nothing of the former third byte is left, and the single
	// byte set next gives "00".
	EXPECT_EQ(list.getAttributeAsString(0), "1234");
	list.setAttribute(0, data, 1);
	EXPECT_EQ(list.getAttributeAsString(0), "00");
	list.setAttribute("new", other, 2);
	EXPECT_EQ(list.getAttributeType("new"), EAT_BINARY);
	EXPECT_EQ(list.getAttributeAsString("new"), "1234");
}

TEST(AttributeList, Enumerations)
{
	static const char* const abc[] = {"a", "b", "c", nullptr};
	static const char* const none[] = {nullptr};
	CAttributes list;
	list.addEnum("e", "b", abc);
	list.addEnum("n", 2, abc);
	list.addInt("i", 1);

	// Without a literal list the call returns the text; with one it returns the text's position in
	// the caller's list, not in the attribute's own. A null list, an empty list, a missing name
	// and a kind without enumeration text all give -1.
	EXPECT_STREQ(list.getAttributeAsEnumeration("e"), "b");
	EXPECT_EQ(list.getAttributeAsEnumeration("e", abc), 1);
	EXPECT_EQ(list.getAttributeAsEnumeration("e", nullptr), -1);
	EXPECT_EQ(list.getAttributeAsEnumeration("e", none), -1);
	EXPECT_EQ(list.getAttributeAsEnumeration("missing", abc), -1);
	EXPECT_EQ(list.getAttributeAsEnumeration("missing"), nullptr);
	EXPECT_EQ(list.getAttributeAsEnumeration("i", abc), -1) << "an int has no enumeration text";

	// "n" was added with index 2, and the list turned that into the third literal.
	EXPECT_STREQ(list.getAttributeAsEnumeration(1), "c") << "added by index";
	EXPECT_EQ(list.getAttributeAsEnumeration(1, abc), 2);
	EXPECT_EQ(list.getAttributeAsEnumeration(7), nullptr);

	// Literal lookup through the list is exact; the attribute's own index ignores case.
	list.setAttribute("e", "B", abc);
	// "B" is not in abc when compared exactly, while the attribute ignores case and finds "b" at
	// 1.
	EXPECT_EQ(list.getAttributeAsEnumeration("e", abc), -1);
	EXPECT_EQ(list.getAttributeAsInt("e"), 1);
	// With a null list the attribute keeps its literals, which is why three are still found below,
	// and "z" is stored although it is none of them.
	list.setAttribute(0, "z", nullptr);
	EXPECT_STREQ(list.getAttributeAsEnumeration(0), "z");

	core::array<core::stringc> literals;
	list.getAttributeEnumerationLiteralsOfEnumeration("e", literals);
	ASSERT_EQ(literals.size(), 3u);
	EXPECT_EQ(literals[2], "c");
	// A marker element shows that the array is neither cleared nor extended when the attribute is
	// no enumeration or the index is invalid.
	literals.clear();
	literals.push_back(core::stringc("kept"));
	list.getAttributeEnumerationLiteralsOfEnumeration("i", literals);
	list.getAttributeEnumerationLiteralsOfEnumeration(9, literals);
	ASSERT_EQ(literals.size(), 1u);
	EXPECT_EQ(literals[0], "kept");

	list.setAttribute("new", "b", abc);
	EXPECT_EQ(list.getAttributeType("new"), EAT_ENUM);
	EXPECT_EQ(list.getAttributeAsEnumeration("new", abc), 1);
}

// The list passes a read on to the attribute it finds, and the attribute converts. A vector takes
// the first three of the rectangle's four numbers. The colour 0xffff0000 has alpha and red at 255,
// which become 1 each. Where a kind has no conversion its own default comes back, and that differs
// from the list's answer for a missing name, which is a box of zeros.
TEST(AttributeList, CrossKindReadsThroughTheList)
{
	CAttributes list;
	list.addRect("r", core::recti(1, 2, 3, 4));
	list.addColor("c", video::SColor(0xffff0000));
	list.addBool("b", true);
	list.addString("s", "true");
	EXPECT_EQ(list.getAttributeAsString("r"), "1, 2, 3, 4");
	EXPECT_EQ(text(list.getAttributeAsVector3d("r")), "1, 2, 3");
	EXPECT_EQ(text(list.getAttributeAsColorf("c")), "1, 0, 0, 1");
	EXPECT_EQ(list.getAttributeAsStringW("c"), core::stringw(L"ffff0000"));
	EXPECT_EQ(list.getAttributeAsInt("b"), 1);
	EXPECT_TRUE(list.getAttributeAsBool("s"));
	EXPECT_EQ(text(list.getAttributeAsBox3d("b")), "-1, -1, -1, 1, 1, 1")
	    << "a bool answers the kind's default box";
	// The text "true" yields no numbers, and the result is 0, 0, 0, 1 instead of the 0, 1, 0, 0
	// for a missing name.
	EXPECT_EQ(text(list.getAttributeAsQuaternion("s")), "0, 0, 0, 1");
}

TEST(AttributeList, ClearDropsEachAttributeOnce)
{
	test::FakeTexture* texture = new test::FakeTexture("t");
	CAttributes* list = new CAttributes;
	list->addTexture("a", texture);
	list->addTexture("b", texture);
	core::array<core::stringw> strings;
	strings.push_back(core::stringw(L"x"));
	list->addArray("list", strings);
	strings[0] = L"changed";
	EXPECT_EQ(text(list->getAttributeAsArray("list")), "[x]") << "the list keeps its own copy";
	// One reference belongs to the test and one to each of the two attributes.
	EXPECT_EQ(texture->getReferenceCount(), 3);
	list->clear();
	EXPECT_EQ(list->getAttributeCount(), 0u);
	EXPECT_EQ(texture->getReferenceCount(), 1);
	// A second clear must find nothing left to drop; dropping the attributes again would take away
	// the test's own reference.
	list->clear();
	EXPECT_EQ(texture->getReferenceCount(), 1);
	list->addTexture("a", texture);
	list->drop();
	EXPECT_EQ(texture->getReferenceCount(), 1) << "destroying the list clears it";
	texture->drop();
}

TEST(AttributeList, TextureNamesNeedTheDriver)
{
	test::AttributeTestDriver* driver = new test::AttributeTestDriver;
	video::ITexture* wall = driver->addFakeTexture("wall.png");

	CAttributes withDriver(driver);
	// A null texture still makes an attribute of the texture kind, so the text set next is taken
	// as a name to look up and not stored as a string.
	withDriver.addTexture("t", nullptr);
	withDriver.setAttribute("t", "WALL.png");
	EXPECT_EQ(withDriver.getAttributeAsTexture("t"), wall);
	EXPECT_EQ(withDriver.getAttributeAsString("t"), "wall.png");

	CAttributes withoutDriver;
	withoutDriver.addTexture("t", wall);
	withoutDriver.setAttribute("t", "other.png");
	EXPECT_EQ(withoutDriver.getAttributeAsTexture("t"), wall) << "no driver: names are ignored";
	// Both lists are still alive here. withDriver holds its own reference to the driver, so the
	// driver lasts until that list is destroyed at the end of the test, after withoutDriver has
	// given back the texture.
	driver->drop();
}

TEST(AttributeList, FileSystemMakesEmptyListsKeepingTheDriver)
{
	CFileSystem* fs = new CFileSystem;
	test::AttributeTestDriver* driver = new test::AttributeTestDriver;
	video::ITexture* wall = driver->addFakeTexture("wall.png");

	// The caller owns the returned list and has to drop it. The list takes a reference to the
	// driver, which makes the count 2, and uses it below to find the texture by name.
	IAttributes* list = fs->createEmptyAttributes(driver);
	ASSERT_NE(list, nullptr);
	EXPECT_EQ(list->getAttributeCount(), 0u);
	EXPECT_EQ(driver->getReferenceCount(), 2);
	list->addTexture("t", nullptr);
	list->setAttribute("t", "wall.png");
	EXPECT_EQ(list->getAttributeAsTexture("t"), wall);
	list->drop();
	EXPECT_EQ(driver->getReferenceCount(), 1);

	// The driver is optional; a list made without one still stores and returns plain values.
	IAttributes* plain = fs->createEmptyAttributes();
	ASSERT_NE(plain, nullptr);
	plain->addInt("x", 1);
	EXPECT_EQ(plain->getAttributeAsInt("x"), 1);
	plain->drop();

	driver->drop();
	fs->drop();
}
