/*
 * Keeps an SColorf as four floats in r, g, b, a order and trades it as a packed ARGB number
 * through the colour helpers of CNumbersAttribute.
 */
#include "io/CColorfAttribute.h"

namespace zov::io
{
CColorfAttribute::CColorfAttribute(const char* name, video::SColorf value, bool creationFlag)
    : CNumbersAttribute(name, 4, true, creationFlag)
{
	putFloats({value.r, value.g, value.b, value.a});
}

s32 CColorfAttribute::getInt() const
{
	return colorInt();
}

f32 CColorfAttribute::getFloat() const
{
	// Going through u32 keeps the result positive when alpha is 0x80 or more.
	return static_cast<f32>(static_cast<u32>(colorInt()));
}

void CColorfAttribute::setInt(s32 argb)
{
	setColorInt(argb);
}

void CColorfAttribute::setFloat(f32 value)
{
	setColorInt(colorFromFloat(value));
}
} // namespace zov::io
