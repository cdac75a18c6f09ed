/*
 * Checks how attributes stored as a list of numbers convert between kinds: vectors, positions,
 * rectangles, colours, matrices, boxes, planes, triangles and lines. Most checks are tables for
 * runConversionTable: a function that makes the attribute, then rows with a label, an optional
 * change, the form to read it as and the expected text. A change does not carry over to later
 * rows: the box table still reads its first numbers after a row that set others. The last test
 * asks the lists directly for their arrays and kinds.
 */
#include "AttributeTestHelpers.h"
#include "zov.h"

#include <gtest/gtest.h>

using namespace zov;
using namespace zov::io;
using zov::test::As;
using zov::test::NaN;
using zov::test::runConversionTable;
using zov::test::show;

namespace
{
// T is named at the calls, so whole literals such as {1, 2, 3, 4} become f32 values instead of
// making a list of integers.
template <class T>
core::array<T> arrayOf(std::initializer_list<T> values)
{
	core::array<T> out;
	for (const T& v : values)
		out.push_back(v);
	return out;
}
} // namespace

TEST(NumbersAttribute, Vector)
{
	// A target that wants more numbers than the three stored gets 0 for the rest, and one that
	// wants fewer ignores the surplus. In text, whatever cannot belong to a number separates:
	// "1.5.2" gives 1.5 and 2, as the second point ends the first number, and ".5" gives 5, as a
	// number does not start with a point. A lone minus still counts as a number, -0, and so moves
	// the 5 of "- 5" to second place. A single int or bool fills every number.
	runConversionTable(
	    [] { return new CVector3DAttribute("v", core::vector3df(1.f, 2.5f, 0.f)); },
	    {
	        {"kind", nullptr, As::Type, "7 vector3d"},
	        {"text", nullptr, As::String, "1.000000, 2.500000, 0.000000"},
	        {"wide text", nullptr, As::StringW, "1.000000, 2.500000, 0.000000"},
	        {"first number", nullptr, As::Int, "1"},
	        {"any number set", nullptr, As::Bool, "true"},
	        {"as translation", nullptr, As::Matrix, "1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2.5, 0, 1"},
	        {"missing W is 0", nullptr, As::Quaternion, "1, 2.5, 0, 0"},
	        {"missing alpha is 0", nullptr, As::Colorf, "1, 2.5, 0, 0"},
	        {"as box, missing numbers 0", nullptr, As::Box, "1, 2.5, 0, 0, 0, 0"},
	        {"as position, truncated", nullptr, As::Position, "1, 2"},
	        {"as 2D vector", nullptr, As::Vector2d, "1, 2.5"},
	        {"as 3D integer line", nullptr, As::Line3di, "1, 2, 0, 0, 0, 0"},
	        {"second point in text", [](IAttribute& a) { a.setString("1.5.2"); }, As::Vector, "1.5, 2, 0"},
	        {"point alone separates", [](IAttribute& a) { a.setString(".5"); }, As::Vector, "5, 0, 0"},
	        {"letters separate", [](IAttribute& a) { a.setString("x=1 y=-2 z=3"); }, As::Vector, "1, -2, 3"},
	        {"extra numbers ignored", [](IAttribute& a) { a.setString("1 2 3 4"); }, As::Vector, "1, 2, 3"},
	        {"lone minus", [](IAttribute& a) { a.setString("- 5"); }, As::Vector, "-0, 5, 0"},
	        {"null text zeroes", [](IAttribute& a) { a.setString(static_cast<const char*>(nullptr)); },
	         As::Vector, "0, 0, 0"},
	        {"wide text", [](IAttribute& a) { a.setString(L"4, 5, 6"); }, As::Vector, "4, 5, 6"},
	        {"int everywhere", [](IAttribute& a) { a.setInt(7); }, As::Vector, "7, 7, 7"},
	        {"bool as int", [](IAttribute& a) { a.setBool(true); }, As::Vector, "1, 1, 1"},
	        {"zeros are false", [](IAttribute& a) { a.setInt(0); }, As::Bool, "false"},
	        {"NaN is not 0", [](IAttribute& a) { a.setFloat(NaN); }, As::Bool, "true"},
	        {"short int list",
	         [](IAttribute& a) {
		         // The row receives the plain interface, so the list setter is reached by a
		         // downcast. That is valid only because this table's factory makes a number
		         // attribute.
		         static_cast<CNumbersAttribute&>(a).setIntArray(arrayOf<s32>({4, 5}));
	         },
	         As::Vector, "4, 5, 0"},
	        {"long float list cut",
	         [](IAttribute& a) {
		         // The attribute keeps its three places: the fourth number is dropped and the list
		         // does not grow.
		         static_cast<CNumbersAttribute&>(a).setFloatArray(arrayOf<f32>({1, 2, 3, 4}));
	         },
	         As::Vector, "1, 2, 3"},
	        {"colour divided by 255", [](IAttribute& a) { a.setColor(video::SColor(255, 255, 0, 51)); },
	         As::Vector, "1, 0, 0.2"},
	        {"position", [](IAttribute& a) { a.setPosition(core::position2di(3, -4)); }, As::Vector,
	         "3, -4, 0"},
	        {"2D float line, cut", [](IAttribute& a) { a.setLine2d(core::line2df(1, 2, 3, 4)); }, As::Vector,
	         "1, 2, 3"},
	        {"dimension", [](IAttribute& a) { a.setDimension2d(core::dimension2di(8, 9)); }, As::Vector,
	         "8, 9, 0"},
	    });
}

TEST(NumbersAttribute, PositionAndRectangle)
{
	// This kind stores integers, so floats are cut toward zero on the way in: 3.9 becomes 3 and
	// -3.9 becomes -3. A float beyond the range stops at the largest s32, so 1e30 gives
	// 2147483647. Read as a rectangle, the two numbers serve for both corners, which gives 3, -4,
	// 3, -4 instead of zeros in the last two places.
	runConversionTable(
	    [] { return new CPosition2DAttribute("p", core::position2di(3, -4)); },
	    {
	        {"kind", nullptr, As::Type, "8 position"},
	        {"integer text", nullptr, As::String, "3, -4"},
	        {"two numbers as a rectangle", nullptr, As::Rect, "3, -4, 3, -4"},
	        {"as dimension", nullptr, As::Dimension, "3, -4"},
	        {"as 2D integer vector", nullptr, As::Vector2di, "3, -4"},
	        {"floats in text truncate", [](IAttribute& a) { a.setString("3.9, -3.9"); }, As::Position,
	         "3, -3"},
	        {"float vector truncates", [](IAttribute& a) { a.setVector2d(core::vector2df(1.5f, -2.5f)); },
	         As::Position, "1, -2"},
	        {"dimension", [](IAttribute& a) { a.setDimension2d(core::dimension2di(5, 6)); }, As::Position,
	         "5, 6"},
	        {"huge float saturates", [](IAttribute& a) { a.setFloat(1e30f); }, As::Position,
	         "2147483647, 2147483647"},
	    });

	// Four integers read as a colour are red, green, blue and alpha from 0 to 255, though the
	// packed form puts alpha first: 255, 0, 51, 255 is ffff0033, and 0x80112233 is stored as 17,
	// 34, 51, 128. Float colours are multiplied by 255 and cut: 0.5 gives 127.5, stored as 127,
	// and 0.25 gives 63.75, stored as 63. Short text clears what it does not name: "10, 20" leaves
	// 0, 0 and not the former 51, 255.
	runConversionTable(
	    [] { return new CRectAttribute("r", core::recti(255, 0, 51, 255)); },
	    {
	        {"kind", nullptr, As::Type, "10 rect"},
	        {"text", nullptr, As::String, "255, 0, 51, 255"},
	        {"integers as colour are divided by 255", nullptr, As::Colorf, "1, 0, 0.2, 1"},
	        {"as 8-bit colour", nullptr, As::Color, "ffff0033"},
	        {"short text keeps zeros", [](IAttribute& a) { a.setString("10, 20"); }, As::Rect,
	         "10, 20, 0, 0"},
	        {"float truncated everywhere", [](IAttribute& a) { a.setFloat(2.9f); }, As::Rect, "2, 2, 2, 2"},
	        {"8-bit colour components", [](IAttribute& a) { a.setColor(video::SColor(0x80112233)); },
	         As::Rect, "17, 34, 51, 128"},
	        {"float colour times 255",
	         [](IAttribute& a) { a.setColor(video::SColorf(1.f, 0.5f, 0.f, 0.25f)); }, As::Rect,
	         "255, 127, 0, 63"},
	        {"2D integer line", [](IAttribute& a) { a.setLine2d(core::line2di(1, 2, 3, 4)); }, As::Rect,
	         "1, 2, 3, 4"},
	    });
}

TEST(NumbersAttribute, Colour)
{
	// The colour is kept as four floats from 0 to 1, but a single number means the packed ARGB
	// value. 0xffff0000 is 4294901760 unsigned, which getFloat gives, and -65536 as s32, which
	// getInt gives. The bool true is the packed value 1, so blue becomes 1/255. Text differs by
	// direction: both setters read hexadecimal, the wide getter writes it, and the narrow getter
	// writes the four decimals. A round trip through text therefore has to read the wide form.
	runConversionTable(
	    [] { return new CColorAttribute("c", video::SColor(0xffff0000)); },
	    {
	        {"kind", nullptr, As::Type, "5 color"},
	        {"numbers 0 to 1", nullptr, As::Colorf, "1, 0, 0, 1"},
	        {"ARGB as int", nullptr, As::Int, "-65536"},
	        {"ARGB unsigned as float", nullptr, As::Float, "4.294902e+09"},
	        {"hexadecimal wide text", nullptr, As::StringW, "ffff0000"},
	        {"narrow text is the numbers", nullptr, As::String, "1.000000, 0.000000, 0.000000, 1.000000"},
	        {"back to 8 bits", nullptr, As::Color, "ffff0000"},
	        {"hexadecimal text", [](IAttribute& a) { a.setString("80ff0000"); }, As::Colorf,
	         "1, 0, 0, 0.5019608"},
	        {"wide hexadecimal text", [](IAttribute& a) { a.setString(L"80102030"); }, As::Color, "80102030"},
	        {"text without a number is transparent black", [](IAttribute& a) { a.setString("zz"); },
	         As::Color, "00000000"},
	        {"ARGB int", [](IAttribute& a) { a.setInt(static_cast<s32>(0x80102030)); }, As::Color,
	         "80102030"},
	        {"bool as ARGB 1", [](IAttribute& a) { a.setBool(true); }, As::Colorf, "0, 0, 0.003921569, 0"},
	        {"its own float back",
	         [](IAttribute& a)
	         {
		         // White is 4294967295 as an unsigned number, which f32 rounds up to 4294967296,
		         // one more than a u32 can hold. Setting that float must still give ffffffff; a
		         // plain cast of a value out of range is undefined in C++.
		         CColorAttribute white("w", video::SColor(0xffffffff));
		         a.setFloat(white.getFloat());
	         },
	         As::Color, "ffffffff"},
	        {"float colour kept as given",
	         [](IAttribute& a) { a.setColor(video::SColorf(0.5f, 0.25f, 0.f, 1.f)); }, As::Colorf,
	         "0.5, 0.25, 0, 1"},
	    });

	// Made from a colour: times the float 1/255. Set from a colour or text: divided by 255.
	CColorAttribute made("c", video::SColor(128, 0, 0, 0));
	// It starts with all numbers 0, so the alpha checked below can only come from setColor.
	CColorAttribute set("c", video::SColor(0));
	set.setColor(video::SColor(128, 0, 0, 0));
	// Index 3 is alpha, as the list runs red, green, blue, alpha while SColor takes alpha first.
	// The comparison is exact, with no tolerance.
	EXPECT_EQ(made.getFloatArray()[3], 128.f * (1.f / 255.f));
	EXPECT_EQ(set.getFloatArray()[3], 128.f / 255.f);
}

TEST(NumbersAttribute, FloatColour)
{
	// Unlike the 8-bit colour kind, this one reads and writes text as plain numbers, and it keeps
	// values outside 0 to 1. Only the packed form loses them: 2 times 255 is 510, or 0x1fe, whose
	// low byte is fe; 0.5 gives 127, or 7f; -1 gives 0. Together with full alpha that is fffe7f00,
	// or -98560 as s32. A single int is still taken as packed ARGB.
	runConversionTable(
	    [] { return new CColorfAttribute("c", video::SColorf(2.f, 0.5f, -1.f, 1.f)); },
	    {
	        {"kind", nullptr, As::Type, "6 colorf"},
	        {"numbers as given", nullptr, As::Colorf, "2, 0.5, -1, 1"},
	        {"8 bits: low byte, toward zero, negatives 0", nullptr, As::Color, "fffe7f00"},
	        {"ARGB as int", nullptr, As::Int, "-98560"},
	        {"text is the numbers", nullptr, As::StringW, "2.000000, 0.500000, -1.000000, 1.000000"},
	        {"read from the numbers", [](IAttribute& a) { a.setString("0.5, 0.5, 0.5, 1"); }, As::Colorf,
	         "0.5, 0.5, 0.5, 1"},
	        {"ARGB int", [](IAttribute& a) { a.setInt(static_cast<s32>(0xff0000ff)); }, As::Colorf,
	         "0, 0, 1, 1"},
	        {"NaN gives 0", [](IAttribute& a) { a.setColor(video::SColorf(NaN, 1.f, 1.f, 1.f)); }, As::Color,
	         "ff00ffff"},
	    });
}

TEST(NumbersAttribute, MatrixAndQuaternion)
{
	// Reading a vector takes the first three elements, here 1, 0, 0, and not the translation 5, 6,
	// 7 in elements 12 to 14. This does not mirror the other direction, where a vector read as a
	// matrix becomes its translation. Reading a quaternion, in contrast, converts the rotation
	// instead of copying the first four elements.
	runConversionTable(
	    [] { return new CMatrixAttribute("m", core::matrix4()); },
	    {
	        {"kind", nullptr, As::Type, "11 matrix"},
	        {"elements, no longer flagged", nullptr, As::Matrix,
	         "1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1"},
	        {"identity as quaternion", nullptr, As::Quaternion, "-0, -0, -0, 1"},
	        {"first element", nullptr, As::Float, "1"},
	        {"as vector: the first three elements",
	         [](IAttribute& a) { a.setString("1 0 0 0 0 1 0 0 0 0 1 0 5 6 7 1"); }, As::Vector, "1, 0, 0"},
	    });

	// Read as a matrix, the four numbers are converted to a rotation, not copied: a half turn
	// about Z negates the X and Y axes and leaves Z alone.
	runConversionTable([] { return new CQuaternionAttribute("q", core::quaternion(0.f, 0.f, 0.f, 1.f)); },
	                   {
	                       {"kind", nullptr, As::Type, "12 quaternion"},
	                       {"numbers", nullptr, As::String, "0.000000, 0.000000, 0.000000, 1.000000"},
	                       {"identity values, not flagged", nullptr, As::Matrix,
	                        "1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1"},
	                       {"half turn about Z",
	                        [](IAttribute& a) { a.setQuaternion(core::quaternion(0.f, 0.f, 1.f, 0.f)); },
	                        As::Matrix, "-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1"},
	                   });

	// A rotation survives the trip quaternion -> matrix -> quaternion.
	const f32 h = 0.70710677f;
	// h is the sine and cosine of 45 degrees, so 0, 0, h, h is a turn of 90 degrees about Z, twice
	// the angle in the numbers. The results are compared with a tolerance because the trip rounds.
	CQuaternionAttribute quarter("q", core::quaternion(0.f, 0.f, h, h));
	CMatrixAttribute matrix("m", quarter.getMatrix());
	EXPECT_TRUE(matrix.getQuaternion().equals(core::quaternion(0.f, 0.f, h, h), 1e-6f))
	    << test::text(matrix.getQuaternion());
	// Every branch of the conversion: rotations whose largest diagonal element is X, Y, then Z.
	for (const core::quaternion& q :
	     {core::quaternion(1.f, 0.f, 0.f, 0.f), core::quaternion(0.f, 1.f, 0.f, 0.f),
	      core::quaternion(0.f, 0.f, 1.f, 0.f)})
	{
		// These are half turns, with W equal to 0. Their matrices have one diagonal element of 1
		// and two of -1, so W cannot serve as the divisor when the quaternion is recovered.
		CMatrixAttribute turned("m", CQuaternionAttribute("q", q).getMatrix());
		const core::quaternion back = turned.getQuaternion();
		// A quaternion and its negative describe the same rotation, so either sign is a correct
		// answer.
		EXPECT_TRUE(back.equals(q, 1e-6f) || back.equals(q * -1.f, 1e-6f)) << test::text(back);
	}
}

TEST(NumbersAttribute, BoxPlaneTriangleAndLines)
{
	// The six numbers are the least corner followed by the greatest, and a 3D line reads the same
	// six as its start and end.
	runConversionTable(
	    [] { return new CBBoxAttribute("b", core::aabbox3df(-1.f, -2.f, -3.f, 1.f, 2.f, 3.f)); },
	    {
	        {"kind", nullptr, As::Type, "13 box3d"},
	        {"edges", nullptr, As::Box, "-1, -2, -3, 1, 2, 3"},
	        {"text", nullptr, As::String, "-1.000000, -2.000000, -3.000000, 1.000000, 2.000000, 3.000000"},
	        {"set as a box", [](IAttribute& a) { a.setBBox(core::aabbox3df(0.f, 0.f, 0.f, 4.f, 5.f, 6.f)); },
	         As::Box, "0, 0, 0, 4, 5, 6"},
	        {"as 3D line", nullptr, As::Line3d, "-1, -2, -3, 1, 2, 3"},
	    });

	// A plane is four numbers: the normal's X, Y and Z, then the distance value as given, here 5.
	runConversionTable(
	    [] { return new CPlaneAttribute("p", core::plane3df(core::vector3df(0.f, 1.f, 0.f), 5.f)); },
	    {
	        {"kind", nullptr, As::Type, "14 plane"},
	        {"normal then distance", nullptr, As::String, "0.000000, 1.000000, 0.000000, 5.000000"},
	        {"plane", nullptr, As::Plane, "0, 1, 0, 5"},
	    });

	const core::triangle3df triangle(core::vector3df(0.f, 0.f, 0.f), core::vector3df(1.f, 0.f, 0.f),
	                                 core::vector3df(0.f, 1.f, 0.f));
	// A triangle is nine numbers, three for each point. Read as a plane it is computed, not
	// copied: the edges from the first point, 1, 0, 0 and 0, 1, 0, have the cross product 0, 0, 1,
	// and the last number is minus the normal's dot product with a point. Copying the first four
	// numbers would give 0, 0, 0, 1. Three equal points have no normal, which stays zero instead
	// of turning into NaN.
	runConversionTable(
	    [&triangle] { return new CTriangleAttribute("t", triangle); },
	    {
	        {"kind", nullptr, As::Type, "15 triangle"},
	        {"points", nullptr, As::Triangle, "0, 0, 0, 1, 0, 0, 0, 1, 0"},
	        {"plane through the points", nullptr, As::Plane, "0, 0, 1, -0"},
	        {"set as a triangle",
	         [](IAttribute& a)
	         {
		         // The order of the points decides which way the normal faces. The edges 0, 2, 0
		         // and 2, 0, 0 have the cross product 0, 0, -4, which is scaled to 0, 0, -1; with
		         // Z equal to 2 the last number is then -(2 * -1), or 2.
		         a.setTriangle(core::triangle3df(core::vector3df(0.f, 0.f, 2.f),
		                                         core::vector3df(0.f, 2.f, 2.f),
		                                         core::vector3df(2.f, 0.f, 2.f)));
	         },
	         As::Plane, "0, 0, -1, 2"},
	        {"degenerate keeps a zero normal", [](IAttribute& a) { a.setTriangle(core::triangle3df()); },
	         As::Plane, "0, 0, 0, -0"},
	    });

	// The floats stay as stored and are cut toward zero only when read as an integer line, so -3.5
	// is read as -3. An integer line set here is stored as floats.
	runConversionTable([] { return new CLine2dAttribute("l", core::line2df(1.5f, 2.5f, -3.5f, 4.f)); },
	                   {
	                       {"kind", nullptr, As::Type, "16 line2d"},
	                       {"ends", nullptr, As::Line2d, "1.5, 2.5, -3.5, 4"},
	                       {"as integers", nullptr, As::Line2di, "1, 2, -3, 4"},
	                       {"integer line", [](IAttribute& a) { a.setLine2d(core::line2di(5, 6, 7, 8)); },
	                        As::Line2d, "5, 6, 7, 8"},
	                   });

	runConversionTable(
	    [] { return new CLine3dAttribute("l", core::line3df(1.f, 2.f, 3.f, 4.f, 5.f, 6.f)); },
	    {
	        {"kind", nullptr, As::Type, "17 line3d"},
	        {"ends", nullptr, As::Line3d, "1, 2, 3, 4, 5, 6"},
	        {"set as a 3D line",
	         [](IAttribute& a) { a.setLine3d(core::line3df(9.f, 8.f, 7.f, 6.f, 5.f, 4.f)); }, As::Line3d,
	         "9, 8, 7, 6, 5, 4"},
	        {"set as an integer 3D line", [](IAttribute& a) { a.setLine3d(core::line3di(1, 1, 1, 2, 2, 2)); },
	         As::Line3di, "1, 1, 1, 2, 2, 2"},
	    });
}

TEST(NumbersAttribute, NumberLists)
{
	// A list of integers can still be asked for floats, and a list of floats for integers: the
	// array getters convert, and isFloat tells which of the two the attribute holds.
	CPosition2DAttribute position("p", core::position2di(3, -4));
	EXPECT_TRUE(position.isNumberList());
	EXPECT_FALSE(position.isFloat());
	EXPECT_EQ(position.getFloatArray(), arrayOf<f32>({3.f, -4.f}));

	CVector3DAttribute vector("v", core::vector3df(1.9f, -1.9f, 0.f));
	EXPECT_TRUE(vector.isFloat());
	EXPECT_EQ(vector.getIntArray(), arrayOf<s32>({1, -1, 0}));

	// A bare list of numbers is of no named kind.
	CNumbersAttribute floatList("f", 2, true);
	// With a count of 0 there is nothing to read, yet each form asked for below has an answer:
	// empty text, 0 for a single number, and zeros for the rectangle.
	CNumbersAttribute intList("i", 0, false);
	EXPECT_EQ(show(floatList, As::Type), "19 floatlist");
	EXPECT_EQ(show(intList, As::Type), "20 intlist");
	EXPECT_EQ(show(intList, As::String), "");
	EXPECT_EQ(show(intList, As::Int), "0");
	EXPECT_EQ(show(intList, As::Rect), "0, 0, 0, 0");
}
