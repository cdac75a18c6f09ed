#pragma once

// A list of wide texts. It has no single text form: the XML form writes each
// text as its own XML attribute.
#include "io/IAttribute.h"

namespace zov::io
{
class CStringWArrayAttribute : public IAttribute
{
public:
	CStringWArrayAttribute(const char* name, const core::array<core::stringw>& value,
	                       bool creationFlag = false);

	core::array<core::stringw> getArray() const override;
	void setArray(const core::array<core::stringw>& value) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_STRINGWARRAY; }
	const wchar_t* getTypeString() const override { return L"stringwarray"; }

	core::array<core::stringw> Value;
};
} // namespace zov::io
