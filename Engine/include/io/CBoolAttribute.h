#pragma once

// A yes/no value; reads as 1/0 and as the text "true" or "false".
#include "io/IAttribute.h"

namespace zov::io
{
class CBoolAttribute : public IAttribute
{
public:
	CBoolAttribute(const char* name, bool value, bool creationFlag = false);

	s32 getInt() const override;
	f32 getFloat() const override;
	core::stringw getStringW() const override;
	bool getBool() const override;

	void setInt(s32 value) override;
	void setFloat(f32 value) override;
	using IAttribute::setString;
	// Only the exact text "true" gives true.
	void setString(const char* text) override;
	void setBool(bool value) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_BOOL; }
	const wchar_t* getTypeString() const override { return L"bool"; }

	bool Value;
};
} // namespace zov::io
