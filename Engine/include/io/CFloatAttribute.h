#pragma once

// A 32-bit float; its text has six decimals ("1.500000").
#include "io/IAttribute.h"

namespace zov::io
{
class CFloatAttribute : public IAttribute
{
public:
	CFloatAttribute(const char* name, f32 value, bool creationFlag = false);

	// Truncated toward zero, saturating at the integer's limits.
	s32 getInt() const override;
	f32 getFloat() const override;
	core::stringw getStringW() const override;
	bool getBool() const override;

	void setInt(s32 value) override;
	void setFloat(f32 value) override;
	using IAttribute::setString;
	// The engine's float reader: no white space, no '+', exponents only after a '.'.
	void setString(const char* text) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_FLOAT; }
	const wchar_t* getTypeString() const override { return L"float"; }

	f32 Value;
};
} // namespace zov::io
