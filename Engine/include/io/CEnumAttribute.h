#pragma once

// One literal out of a list of allowed literals. The current text need not be
// in the list; as a number it is the index of the first literal that matches
// it in any letter case, or -1.
#include "io/IAttribute.h"

namespace zov::io
{
class CEnumAttribute : public IAttribute
{
public:
	// literals: a list ended by a null pointer, or null for none.
	CEnumAttribute(const char* name, const char* value, const char* const* literals,
	               bool creationFlag = false);

	s32 getInt() const override;
	f32 getFloat() const override;
	core::stringc getString() const override;
	core::stringw getStringW() const override;
	// False only for the first literal.
	bool getBool() const override;
	// Points into the attribute; valid until it changes.
	const char* getEnum() const override;

	// An index outside the list empties the text.
	void setInt(s32 value) override;
	void setFloat(f32 value) override;
	using IAttribute::setString;
	void setString(const char* text) override;
	// A non-null list replaces the literals; then the text is set.
	void setEnum(const char* value, const char* const* literals) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_ENUM; }
	const wchar_t* getTypeString() const override { return L"enum"; }

	core::stringc Value;
	core::array<core::stringc> Literals;
};
} // namespace zov::io
