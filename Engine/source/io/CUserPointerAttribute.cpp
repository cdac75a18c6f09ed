/*
 * Holds a raw pointer without owning what it points to, and converts it to and from "0x" hex text.
 * A null pointer is written as "0x0", which setString() reads back as null.
 */
#include "io/CUserPointerAttribute.h"

#include "AttributeText.h"

#include <cstdint>
#include <cstdio>

namespace zov::io
{
CUserPointerAttribute::CUserPointerAttribute(const char* name, void* value, bool creationFlag) : Value(value)
{
	Name = name;
	CreationFlag = creationFlag;
}

s32 CUserPointerAttribute::getInt() const
{
	// Keeps the low 32 bits only, so a 64-bit pointer cannot be rebuilt from this.
	return static_cast<s32>(static_cast<u32>(reinterpret_cast<std::uintptr_t>(Value)));
}

bool CUserPointerAttribute::getBool() const
{
	return Value != nullptr;
}

void* CUserPointerAttribute::getUserPointer() const
{
	return Value;
}

void CUserPointerAttribute::setString(const char* text)
{
	// Tested left to right, so a short text is not read past its zero. Text without a lower-case
	// "0x" and a digit leaves the pointer unchanged.
	if (!text || text[0] != '0' || text[1] != 'x' || attributes::hexDigit(text[2]) < 0)
		return;
	// Digits beyond the pointer's width shift out, as a fixed-width scan would.
	std::uintptr_t value = 0;
	for (const char* p = text + 2; attributes::hexDigit(*p) >= 0; ++p)
		value = (value << 4) | static_cast<std::uintptr_t>(attributes::hexDigit(*p));
	Value = reinterpret_cast<void*>(value);
}

void CUserPointerAttribute::setUserPointer(void* value)
{
	Value = value;
}

void CUserPointerAttribute::getString(char* target, u32 size) const
{
	if (!target || size == 0)
		return;
	std::snprintf(target, size, "0x%llx",
	              static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(Value)));
}
} // namespace zov::io
