#pragma once

// A signed 32-bit integer; its text is the decimal number.
#include "io/IAttribute.h"

namespace zov::io
{
class CIntAttribute : public IAttribute
{
public:
	CIntAttribute(const char* name, s32 value, bool creationFlag = false);

	s32 getInt() const override;
	f32 getFloat() const override;
	core::stringw getStringW() const override;
	bool getBool() const override;

	void setInt(s32 value) override;
	// Truncated toward zero, saturating at the integer's limits.
	void setFloat(f32 value) override;
	using IAttribute::setString;
	void setString(const char* text) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_INT; }
	const wchar_t* getTypeString() const override { return L"int"; }

	s32 Value;
};
} // namespace zov::io
