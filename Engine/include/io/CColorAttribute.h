#pragma once

// An 8-bit colour held as four floats 0 to 1 (red, green, blue, alpha). Its
// integer is the ARGB value and its wide text eight hexadecimal digits
// ("ffff0000" for opaque red).
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CColorAttribute : public CNumbersAttribute
{
public:
	CColorAttribute(const char* name, video::SColor value, bool creationFlag = false);

	s32 getInt() const override;
	// The ARGB value taken as unsigned.
	f32 getFloat() const override;
	core::stringw getStringW() const override;
	void setInt(s32 argb) override;
	void setFloat(f32 value) override;
	using CNumbersAttribute::setString;
	// A hexadecimal ARGB value; text without one gives transparent black.
	void setString(const char* text) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_COLOR; }
	const wchar_t* getTypeString() const override { return L"color"; }
};
} // namespace zov::io
