#pragma once

// A float colour (red, green, blue, alpha); its integer is the ARGB value of
// the colour it rounds to, its text the four numbers.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CColorfAttribute : public CNumbersAttribute
{
public:
	CColorfAttribute(const char* name, video::SColorf value, bool creationFlag = false);

	s32 getInt() const override;
	// The ARGB value taken as unsigned.
	f32 getFloat() const override;
	void setInt(s32 argb) override;
	void setFloat(f32 value) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_COLORF; }
	const wchar_t* getTypeString() const override { return L"colorf"; }
};
} // namespace zov::io
