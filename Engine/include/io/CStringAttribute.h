#pragma once

// Text, kept narrow or wide as it was first given; the other form is made on
// request. Binary data is held here too, as hexadecimal text.
#include "io/IAttribute.h"

namespace zov::io
{
class CStringAttribute : public IAttribute
{
public:
	CStringAttribute(const char* name, const char* value, bool creationFlag = false);
	CStringAttribute(const char* name, const wchar_t* value, bool creationFlag = false);
	// Binary data as hexadecimal text (narrow).
	CStringAttribute(const char* name, const void* data, s32 length, bool creationFlag = false);

	s32 getInt() const override;
	f32 getFloat() const override;
	core::stringc getString() const override;
	core::stringw getStringW() const override;
	// True for "true" in any letter case.
	bool getBool() const override;
	// Decodes the hexadecimal text into at most maxLength bytes (the rest of them 0).
	void getBinary(void* outData, s32 maxLength) const override;

	void setInt(s32 value) override;
	void setFloat(f32 value) override;
	void setString(const char* text) override;
	void setString(const wchar_t* text) override;
	// Two lower-case hexadecimal digits per byte, high nibble first.
	void setBinary(const void* data, s32 length) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_STRING; }
	const wchar_t* getTypeString() const override { return L"string"; }

	bool IsWide;
	core::stringc NarrowValue;
	core::stringw WideValue;
};
} // namespace zov::io
