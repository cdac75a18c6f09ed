/*
 * Turns the result of an attribute getter into one comparable line of text and drives tables of
 * such readings. runConversionTable asks for a new attribute per row, lets the row change it and
 * passes it to show, which picks a getter from the As value and hands the result to the text
 * overload for its type. Those overloads share a few number and character formatters, so equal
 * values look the same whichever getter produced them. Nothing is kept between calls.
 */
#pragma once

// Shows any reading of an attribute as short text, so conversion cases can be
// written as tables: (what is done to a fresh attribute, what it is read as,
// the expected text).
#include "zov.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zov::test
{
// Picks the getter that show calls. A new entry needs a case in show, or its reading comes out as
// "?".
enum class As
{
	Int,
	Float,
	String,
	StringW,
	Bool,
	Color,
	Colorf,
	Vector,
	Position,
	Rect,
	Quaternion,
	Matrix,
	Triangle,
	Vector2d,
	Vector2di,
	Line2d,
	Line2di,
	Line3d,
	Line3di,
	Dimension,
	Box,
	Plane,
	Enum,
	Binary8,
	Array,
	Texture,
	UserPointer,
	Type
};

inline const f32 NaN = std::numeric_limits<f32>::quiet_NaN();

inline std::string num(f32 v)
{
	// Seven significant digits: 5e9f gives 5e+09 and -0.f gives -0, so the sign of zero takes part
	// in a comparison. Floats that differ only beyond the seventh digit look alike.
	char text[64];
	std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(v));
	return text;
}

inline std::string nums(std::initializer_list<f32> values)
{
	std::string out;
	for (f32 v : values)
		out += (out.empty() ? "" : ", ") + num(v);
	return out;
}

inline std::string ints(std::initializer_list<s32> values)
{
	std::string out;
	for (s32 v : values)
		out += (out.empty() ? "" : ", ") + std::to_string(v);
	return out;
}

// ASCII as it is, everything else as \u{hex}.
inline std::string showWide(const wchar_t* text)
{
	std::string out;
	for (; text && *text; ++text)
	{
		if (*text >= 32 && *text < 127)
			out += static_cast<char>(*text);
		else
		{
			char code[32];
			std::snprintf(code, sizeof(code), "\\u{%x}", static_cast<unsigned>(*text));
			out += code;
		}
	}
	return out;
}

inline std::string text(const core::matrix4& m)
{
	// The matrix's identity flag is shown as well, so two matrices with the same sixteen numbers
	// differ in text if only one has the flag set.
	std::string out;
	for (u32 i = 0; i < 16; ++i)
		out += (i ? ", " : "") + num(m[i]);
	return m.getDefinitelyIdentityMatrix() ? out + " (identity)" : out;
}
inline std::string text(s32 v)
{
	return std::to_string(v);
}
inline std::string text(f32 v)
{
	return num(v);
}
inline std::string text(bool v)
{
	return v ? "true" : "false";
}
inline std::string text(const core::stringc& v)
{
	return v.c_str();
}
inline std::string text(const core::stringw& v)
{
	return showWide(v.c_str());
}
inline std::string text(video::SColor c)
{
	char out[16];
	std::snprintf(out, sizeof(out), "%08x", c.color());
	return out;
}
inline std::string text(const video::SColorf& c)
{
	return nums({c.r, c.g, c.b, c.a});
}
inline std::string text(const core::vector3df& v)
{
	return nums({v.X, v.Y, v.Z});
}
inline std::string text(const core::vector2df& v)
{
	return nums({v.X, v.Y});
}
inline std::string text(const core::vector2di& v)
{
	return ints({v.X, v.Y});
}
inline std::string text(const core::recti& r)
{
	return ints({r.UpperLeftCorner.X, r.UpperLeftCorner.Y, r.LowerRightCorner.X, r.LowerRightCorner.Y});
}
inline std::string text(const core::quaternion& q)
{
	return nums({q.X, q.Y, q.Z, q.W});
}
inline std::string text(const core::triangle3df& t)
{
	return nums({t.pointA.X, t.pointA.Y, t.pointA.Z, t.pointB.X, t.pointB.Y, t.pointB.Z, t.pointC.X,
	             t.pointC.Y, t.pointC.Z});
}
inline std::string text(const core::line2df& l)
{
	return nums({l.start.X, l.start.Y, l.end.X, l.end.Y});
}
inline std::string text(const core::line2di& l)
{
	return ints({l.start.X, l.start.Y, l.end.X, l.end.Y});
}
inline std::string text(const core::line3df& l)
{
	return nums({l.start.X, l.start.Y, l.start.Z, l.end.X, l.end.Y, l.end.Z});
}
inline std::string text(const core::line3di& l)
{
	return ints({l.start.X, l.start.Y, l.start.Z, l.end.X, l.end.Y, l.end.Z});
}
inline std::string text(const core::dimension2di& d)
{
	return ints({d.Width, d.Height});
}
inline std::string text(const core::aabbox3df& b)
{
	return nums({b.MinEdge.X, b.MinEdge.Y, b.MinEdge.Z, b.MaxEdge.X, b.MaxEdge.Y, b.MaxEdge.Z});
}
inline std::string text(const core::plane3df& p)
{
	return nums({p.Normal.X, p.Normal.Y, p.Normal.Z, p.D});
}
inline std::string text(const core::array<core::stringw>& list)
{
	// The bars make empty entries visible: a, an empty text and c show as [a||c].
	std::string out = "[";
	for (u32 i = 0; i < list.size(); ++i)
		out += (i ? "|" : "") + showWide(list[i].c_str());
	return out + "]";
}
inline std::string text(const video::ITexture* t)
{
	return t ? t->getName().c_str() : "null";
}
inline std::string text(const void* p)
{
	char out[32];
	std::snprintf(out, sizeof(out), "%p", p);
	return p ? out : "null";
}
// Without this overload a wchar_t pointer would convert to const void* and show as an address. The
// const char* overload below is needed for the same reason.
inline std::string text(const wchar_t* v)
{
	return showWide(v);
}
inline std::string text(const char* enumText)
{
	return enumText ? enumText : "null";
}

// Bytes of an 8-byte buffer that the getter leaves alone stay "ee".
template <typename Fill>
std::string binary8(Fill fill)
{
	u8 bytes[8];
	for (u8& b : bytes)
		b = 0xEE;
	fill(bytes);
	std::string out;
	for (u8 b : bytes)
	{
		char hex[4];
		std::snprintf(hex, sizeof(hex), "%02x", b);
		out += hex;
	}
	return out;
}

inline std::string show(const io::IAttribute& a, As as)
{
	switch (as)
	{
	case As::Int:
		return text(a.getInt());
	case As::Float:
		return text(a.getFloat());
	case As::String:
		return text(a.getString());
	case As::StringW:
		return text(a.getStringW());
	case As::Bool:
		return text(a.getBool());
	case As::Color:
		return text(a.getColor());
	case As::Colorf:
		return text(a.getColorf());
	case As::Vector:
		return text(a.getVector());
	case As::Position:
		return text(a.getPosition());
	case As::Rect:
		return text(a.getRect());
	case As::Quaternion:
		return text(a.getQuaternion());
	case As::Matrix:
		return text(a.getMatrix());
	case As::Triangle:
		return text(a.getTriangle());
	case As::Vector2d:
		return text(a.getVector2d());
	case As::Vector2di:
		return text(a.getVector2di());
	case As::Line2d:
		return text(a.getLine2d());
	case As::Line2di:
		return text(a.getLine2di());
	case As::Line3d:
		return text(a.getLine3d());
	case As::Line3di:
		return text(a.getLine3di());
	case As::Dimension:
		return text(a.getDimension2d());
	case As::Box:
		return text(a.getBBox());
	case As::Plane:
		return text(a.getPlane());
	case As::Enum:
		return text(a.getEnum());
	case As::Binary8:
		// The getter is offered eight bytes, the size of the buffer binary8 passes in; a larger
		// number would let it write past the end.
		return binary8([&a](u8* bytes) { a.getBinary(bytes, 8); });
	case As::Array:
		return text(a.getArray());
	case As::Texture:
		return text(a.getTexture());
	case As::UserPointer:
		return text(static_cast<const void*>(a.getUserPointer()));
	case As::Type:
		// The kind's number comes first, then its name, so one expected text checks both getType
		// and getTypeString.
		return std::to_string(static_cast<int>(a.getType())) + " " + showWide(a.getTypeString());
	}
	return "?";
}

// One row of a conversion table: applied to a fresh attribute, then read.
struct ConversionCase
{
	const char* what;
	// May be empty; the attribute is then read just as make returned it.
	std::function<void(io::IAttribute&)> change;
	As as;
	std::string expected;
};

inline void runConversionTable(const std::function<io::IAttribute*()>& make,
                               const std::vector<ConversionCase>& cases)
{
	for (const ConversionCase& c : cases)
	{
		SCOPED_TRACE(c.what);
		// make must return a non-null attribute with a reference that this loop can drop. A new
		// one per row keeps rows from affecting each other.
		io::IAttribute* attribute = make();
		if (c.change)
			c.change(*attribute);
		// EXPECT_EQ does not leave the function as ASSERT_EQ would, so the drop below is still
		// reached and the remaining rows run.
		EXPECT_EQ(show(*attribute, c.as), c.expected);
		attribute->drop();
	}
}
} // namespace zov::test
