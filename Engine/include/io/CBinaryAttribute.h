#pragma once

// Binary data held as narrow hexadecimal text ("00a5ff"); only its kind
// differs from a text attribute.
#include "io/CStringAttribute.h"

namespace zov::io
{
class CBinaryAttribute : public CStringAttribute
{
public:
	CBinaryAttribute(const char* name, const void* data, s32 length, bool creationFlag = false)
	    : CStringAttribute(name, data, length, creationFlag)
	{
	}

	E_ATTRIBUTE_TYPE getType() const override { return EAT_BINARY; }
	const wchar_t* getTypeString() const override { return L"binary"; }
};
} // namespace zov::io
