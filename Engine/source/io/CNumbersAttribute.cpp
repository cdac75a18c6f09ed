/*
 * Stores a row of numbers, either all floats or all integers, and presents it as vectors,
 * rectangles, colours, matrices, arrays or text. Count and IsFloat are fixed at construction and
 * decide which of the two arrays is filled; the other stays empty. Typed getters read through
 * floatAt and intAt, which convert and give 0 past the end. Typed setters write through putFloats
 * and putInts, which clear the row first, so a value of another size or number type can be stored
 * without leaving old numbers behind.
 */
#include "io/CNumbersAttribute.h"

#include "AttributeText.h"

#include <cmath>

namespace zov::io
{
namespace
{
// Toward zero to unsigned (negative and NaN give 0), then the low byte: 2.0 gives 254.
u32 colorByte(f32 component)
{
	const f32 scaled = component * 255.f;
	// The test is negated so that a NaN, which fails every comparison, also leaves here and does
	// not reach the cast.
	if (!(scaled > 0.f))
		return 0;
	// Converting a float of 2^32 or more to u32 is undefined, so such values get a full byte here.
	if (scaled >= 4294967296.f)
		return 0xFF;
	return static_cast<u32>(scaled) & 0xFF;
}

const f32 inv255 = 1.f / 255.f;
} // namespace

CNumbersAttribute::CNumbersAttribute(const char* name, u32 count, bool isFloat, bool creationFlag)
    : Count(count), IsFloat(isFloat)
{
	Name = name;
	CreationFlag = creationFlag;
	// This gives the active array exactly Count elements; the loops elsewhere index up to Count
	// and rely on it.
	for (u32 i = 0; i < Count; ++i)
	{
		if (IsFloat)
			FloatValues.push_back(0.f);
		else
			IntValues.push_back(0);
	}
}

void CNumbersAttribute::clearNumbers()
{
	for (u32 i = 0; i < Count; ++i)
	{
		if (IsFloat)
			FloatValues[i] = 0.f;
		else
			IntValues[i] = 0;
	}
}

void CNumbersAttribute::putFloats(std::initializer_list<f32> values)
{
	// Slots without a new value end up 0, and values beyond Count are dropped: three values put
	// into a row of four leave the last at 0, and in a row of two the third is lost.
	clearNumbers();
	u32 i = 0;
	for (const f32 v : values)
	{
		if (i >= Count)
			break;
		if (IsFloat)
			FloatValues[i] = v;
		else
			IntValues[i] = attributes::truncateToInt(v);
		++i;
	}
}

void CNumbersAttribute::putInts(std::initializer_list<s32> values)
{
	clearNumbers();
	u32 i = 0;
	for (const s32 v : values)
	{
		if (i >= Count)
			break;
		if (IsFloat)
			FloatValues[i] = static_cast<f32>(v);
		else
			IntValues[i] = v;
		++i;
	}
}

f32 CNumbersAttribute::floatAt(u32 i) const
{
	// The bounds test lets a getter ask for more numbers than the row has: getVector on a row of
	// two gives Z 0.
	if (i >= Count)
		return 0.f;
	return IsFloat ? FloatValues[i] : static_cast<f32>(IntValues[i]);
}

s32 CNumbersAttribute::intAt(u32 i) const
{
	if (i >= Count)
		return 0;
	return IsFloat ? attributes::truncateToInt(FloatValues[i]) : IntValues[i];
}

s32 CNumbersAttribute::colorInt() const
{
	return static_cast<s32>(getColor().color());
}

void CNumbersAttribute::setColorInt(s32 argb)
{
	// The unpacking is done on an unsigned value, and alpha moves from the top byte to the last
	// slot: 0xff0000ff becomes 0, 0, 1, 1.
	const u32 c = static_cast<u32>(argb);
	putFloats({static_cast<f32>((c >> 16) & 0xFF) * inv255, static_cast<f32>((c >> 8) & 0xFF) * inv255,
	           static_cast<f32>(c & 0xFF) * inv255, static_cast<f32>((c >> 24) & 0xFF) * inv255});
}

s32 CNumbersAttribute::colorFromFloat(f32 value)
{
	if (std::isnan(value))
		return 0;
	// getFloat gives the unsigned ARGB value: take values past the signed range back as unsigned.
	if (value >= 2147483648.f)
		return value >= 4294967295.f ? -1 : static_cast<s32>(static_cast<u32>(value));
	// Values below 2^31 convert as signed, so -1 still gives the bits 0xffffffff.
	return attributes::truncateToInt(value);
}

// --- Getters ---

s32 CNumbersAttribute::getInt() const
{
	return intAt(0);
}

f32 CNumbersAttribute::getFloat() const
{
	return floatAt(0);
}

video::SColorf CNumbersAttribute::getColorf() const
{
	// Floats are taken as channels already in the 0 to 1 range, while integers are taken as 0 to
	// 255 and divided. A row of three has no alpha slot, so alpha reads as 0.
	if (IsFloat)
		return video::SColorf(floatAt(0), floatAt(1), floatAt(2), floatAt(3));
	return video::SColorf(static_cast<f32>(intAt(0)) / 255.f, static_cast<f32>(intAt(1)) / 255.f,
	                      static_cast<f32>(intAt(2)) / 255.f, static_cast<f32>(intAt(3)) / 255.f);
}

video::SColor CNumbersAttribute::getColor() const
{
	const video::SColorf c = getColorf();
	// SColor takes alpha first, whereas the row keeps it last.
	return video::SColor(colorByte(c.a), colorByte(c.r), colorByte(c.g), colorByte(c.b));
}

core::stringc CNumbersAttribute::getString() const
{
	core::stringc text;
	for (u32 i = 0; i < Count; ++i)
	{
		if (i > 0)
			text += ", ";
		if (IsFloat)
			text += attributes::floatText(FloatValues[i]);
		else
			text += core::stringc(static_cast<int>(IntValues[i]));
	}
	return text;
}

core::stringw CNumbersAttribute::getStringW() const
{
	// The qualified name picks this class's own text even if a derived class has its own
	// getString.
	return attributes::widen(CNumbersAttribute::getString());
}

bool CNumbersAttribute::getBool() const
{
	for (u32 i = 0; i < Count; ++i)
	{
		// A NaN is not 0.
		if (IsFloat ? FloatValues[i] != 0.f : IntValues[i] != 0)
			return true;
	}
	return false;
}

core::vector3df CNumbersAttribute::getVector() const
{
	return core::vector3df(floatAt(0), floatAt(1), floatAt(2));
}

core::position2di CNumbersAttribute::getPosition() const
{
	return core::position2di(intAt(0), intAt(1));
}

core::recti CNumbersAttribute::getRect() const
{
	const s32 x = intAt(0);
	const s32 y = intAt(1);
	// Missing lower-right numbers repeat the upper-left corner instead of reading as 0: a row of
	// 5, 7 gives 5, 7, 5, 7, an empty rectangle at that point.
	return core::recti(x, y, Count < 3 ? x : intAt(2), Count < 4 ? y : intAt(3));
}

core::quaternion CNumbersAttribute::getQuaternion() const
{
	return core::quaternion(floatAt(0), floatAt(1), floatAt(2), floatAt(3));
}

core::matrix4 CNumbersAttribute::getMatrix() const
{
	core::matrix4 m;
	for (u32 i = 0; i < 16 && i < Count; ++i)
	{
		m[i] = floatAt(i);
		// The elements were just written one by one, so the matrix must no longer be marked as a
		// known identity; code that trusts the mark could skip the stored values.
		m.setDefinitelyIdentityMatrix(false);
	}
	return m;
}

core::triangle3df CNumbersAttribute::getTriangle() const
{
	// Three numbers per corner, in the order A, B, C that setTriangle3d writes.
	return core::triangle3df(core::vector3df(floatAt(0), floatAt(1), floatAt(2)),
	                         core::vector3df(floatAt(3), floatAt(4), floatAt(5)),
	                         core::vector3df(floatAt(6), floatAt(7), floatAt(8)));
}

core::vector2df CNumbersAttribute::getVector2d() const
{
	return core::vector2df(floatAt(0), floatAt(1));
}

core::vector2di CNumbersAttribute::getVector2di() const
{
	return core::vector2di(intAt(0), intAt(1));
}

core::line2df CNumbersAttribute::getLine2d() const
{
	return core::line2df(floatAt(0), floatAt(1), floatAt(2), floatAt(3));
}

core::line2di CNumbersAttribute::getLine2di() const
{
	return core::line2di(intAt(0), intAt(1), intAt(2), intAt(3));
}

core::line3df CNumbersAttribute::getLine3d() const
{
	return core::line3df(floatAt(0), floatAt(1), floatAt(2), floatAt(3), floatAt(4), floatAt(5));
}

core::line3di CNumbersAttribute::getLine3di() const
{
	return core::line3di(intAt(0), intAt(1), intAt(2), intAt(3), intAt(4), intAt(5));
}

core::dimension2di CNumbersAttribute::getDimension2d() const
{
	return core::dimension2di(intAt(0), intAt(1));
}

core::aabbox3df CNumbersAttribute::getBBox() const
{
	return core::aabbox3df(floatAt(0), floatAt(1), floatAt(2), floatAt(3), floatAt(4), floatAt(5));
}

core::plane3df CNumbersAttribute::getPlane() const
{
	// The first three numbers are the normal and the fourth is D, as setPlane stores them.
	return core::plane3df(core::vector3df(floatAt(0), floatAt(1), floatAt(2)), floatAt(3));
}

core::array<f32> CNumbersAttribute::getFloatArray() const
{
	core::array<f32> values;
	// The result has Count elements for either kind of row, with integers converted on the way.
	for (u32 i = 0; i < Count; ++i)
		values.push_back(floatAt(i));
	return values;
}

core::array<s32> CNumbersAttribute::getIntArray() const
{
	core::array<s32> values;
	for (u32 i = 0; i < Count; ++i)
		values.push_back(intAt(i));
	return values;
}

// --- Setters ---

void CNumbersAttribute::setInt(s32 value)
{
	// All slots get the value, not just the first one that getInt reads: setting 3 on a row of
	// three gives 3, 3, 3.
	for (u32 i = 0; i < Count; ++i)
	{
		if (IsFloat)
			FloatValues[i] = static_cast<f32>(value);
		else
			IntValues[i] = value;
	}
}

void CNumbersAttribute::setFloat(f32 value)
{
	for (u32 i = 0; i < Count; ++i)
	{
		if (IsFloat)
			FloatValues[i] = value;
		else
			IntValues[i] = attributes::truncateToInt(value);
	}
}

void CNumbersAttribute::setString(const char* text)
{
	// The number of values found is not needed here; slots the text does not cover are 0.
	readNumbers(text);
}

u32 CNumbersAttribute::readNumbers(const char* text)
{
	// Clearing comes before the null test, so null text resets the row to zeros.
	clearNumbers();
	if (!text)
		return 0;
	const char* p = text;
	u32 i = 0;
	while (i < Count && *p)
	{
		// Anything other than a digit or a minus sign is skipped, so commas, brackets and letters
		// all act as separators: "x=1, y=-2" gives 1 and -2.
		while (*p && *p != '-' && !(*p >= '0' && *p <= '9'))
			++p;
		if (!*p)
			break;
		f32 value = 0.f;
		p = attributes::readFloat(p, value);
		if (IsFloat)
			FloatValues[i] = value;
		else
			IntValues[i] = attributes::truncateToInt(value);
		// i grows on each pass, so the loop ends after at most Count numbers; further text is
		// ignored.
		++i;
	}
	// The count of slots filled lets a caller tell a short text from a complete one.
	return i;
}

void CNumbersAttribute::setColor(video::SColorf color)
{
	// Integer rows hold channels on the 0 to 255 scale, cut toward zero: 0.5 becomes 127.
	if (IsFloat)
		putFloats({color.r, color.g, color.b, color.a});
	else
		putInts({attributes::truncateToInt(color.r * 255.f), attributes::truncateToInt(color.g * 255.f),
		         attributes::truncateToInt(color.b * 255.f), attributes::truncateToInt(color.a * 255.f)});
}

void CNumbersAttribute::setColor(video::SColor color)
{
	// The bytes go into integer rows unchanged, while float rows get them divided down to 0 to 1.
	if (IsFloat)
		putFloats({static_cast<f32>(color.getRed()) / 255.f, static_cast<f32>(color.getGreen()) / 255.f,
		           static_cast<f32>(color.getBlue()) / 255.f, static_cast<f32>(color.getAlpha()) / 255.f});
	else
		putInts({static_cast<s32>(color.getRed()), static_cast<s32>(color.getGreen()),
		         static_cast<s32>(color.getBlue()), static_cast<s32>(color.getAlpha())});
}

void CNumbersAttribute::setBool(bool value)
{
	// Through the kind's own setInt: a colour takes 1 as an ARGB value.
	setInt(value ? 1 : 0);
}

void CNumbersAttribute::setVector(const core::vector3df& v)
{
	putFloats({v.X, v.Y, v.Z});
}

void CNumbersAttribute::setPosition(const core::position2di& v)
{
	putInts({v.X, v.Y});
}

void CNumbersAttribute::setRect(const core::recti& v)
{
	// Both corners are stored as coordinates, not as a width and height, which is how getRect
	// reads them.
	putInts({v.UpperLeftCorner.X, v.UpperLeftCorner.Y, v.LowerRightCorner.X, v.LowerRightCorner.Y});
}

void CNumbersAttribute::setQuaternion(const core::quaternion& v)
{
	putFloats({v.X, v.Y, v.Z, v.W});
}

void CNumbersAttribute::setMatrix(const core::matrix4& v)
{
	// The elements keep their index order, so getMatrix can copy them back one to one; a row
	// shorter than 16 keeps only the first ones.
	putFloats({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
	           v[15]});
}

void CNumbersAttribute::setTriangle(const core::triangle3df& v)
{
	setTriangle3d(v);
}

void CNumbersAttribute::setVector2d(const core::vector2df& v)
{
	putFloats({v.X, v.Y});
}

void CNumbersAttribute::setVector2d(const core::vector2di& v)
{
	putInts({v.X, v.Y});
}

void CNumbersAttribute::setLine2d(const core::line2df& v)
{
	putFloats({v.start.X, v.start.Y, v.end.X, v.end.Y});
}

void CNumbersAttribute::setLine2d(const core::line2di& v)
{
	putInts({v.start.X, v.start.Y, v.end.X, v.end.Y});
}

void CNumbersAttribute::setLine3d(const core::line3df& v)
{
	putFloats({v.start.X, v.start.Y, v.start.Z, v.end.X, v.end.Y, v.end.Z});
}

void CNumbersAttribute::setLine3d(const core::line3di& v)
{
	putInts({v.start.X, v.start.Y, v.start.Z, v.end.X, v.end.Y, v.end.Z});
}

void CNumbersAttribute::setDimension2d(const core::dimension2di& v)
{
	putInts({v.Width, v.Height});
}

void CNumbersAttribute::setBBox(const core::aabbox3df& v)
{
	setBoundingBox(v);
}

void CNumbersAttribute::setPlane(const core::plane3df& v)
{
	putFloats({v.Normal.X, v.Normal.Y, v.Normal.Z, v.D});
}

void CNumbersAttribute::setBoundingBox(const core::aabbox3df& box)
{
	putFloats({box.MinEdge.X, box.MinEdge.Y, box.MinEdge.Z, box.MaxEdge.X, box.MaxEdge.Y, box.MaxEdge.Z});
}

void CNumbersAttribute::setTriangle3d(const core::triangle3df& t)
{
	putFloats({t.pointA.X, t.pointA.Y, t.pointA.Z, t.pointB.X, t.pointB.Y, t.pointB.Z, t.pointC.X, t.pointC.Y,
	           t.pointC.Z});
}

void CNumbersAttribute::setFloatArray(const core::array<f32>& values)
{
	// The row keeps its length: extra array elements are ignored, and a shorter array leaves zeros
	// at the end.
	clearNumbers();
	for (u32 i = 0; i < Count && i < values.size(); ++i)
	{
		if (IsFloat)
			FloatValues[i] = values[i];
		else
			IntValues[i] = attributes::truncateToInt(values[i]);
	}
}

void CNumbersAttribute::setIntArray(const core::array<s32>& values)
{
	clearNumbers();
	for (u32 i = 0; i < Count && i < values.size(); ++i)
	{
		if (IsFloat)
			FloatValues[i] = static_cast<f32>(values[i]);
		else
			IntValues[i] = values[i];
	}
}
} // namespace zov::io
