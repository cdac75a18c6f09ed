#pragma once

// An untyped pointer the caller owns. It has no text in lists or their XML
// form; getString(char*, size) and setString give it as "0x..." hexadecimal.
#include "io/IAttribute.h"

namespace zov::io
{
class CUserPointerAttribute : public IAttribute
{
public:
	CUserPointerAttribute(const char* name, void* value, bool creationFlag = false);

	// The pointer's low 32 bits.
	s32 getInt() const override;
	bool getBool() const override;
	void* getUserPointer() const override;

	using IAttribute::setString;
	// "0x" and a hexadecimal number; any other text leaves the pointer as it is.
	void setString(const char* text) override;
	void setUserPointer(void* value) override;

	E_ATTRIBUTE_TYPE getType() const override { return EAT_USERPOINTER; }
	const wchar_t* getTypeString() const override { return L"userPointer"; }

	using IAttribute::getString;
	// The pointer as "0x" and lower-case hexadecimal, cut to fit `size` characters with the terminator.
	virtual void getString(char* target, u32 size) const;

	void* Value;
};
} // namespace zov::io
