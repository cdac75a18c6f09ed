#include "io/IAttribute.h"

namespace zov::io
{
core::stringc IAttribute::getString() const
{
	return core::stringc(getStringW().c_str());
}

void IAttribute::setString(const wchar_t* text)
{
	// A null text becomes the empty text.
	const core::stringc narrowed(text);
	setString(narrowed.c_str());
}
} // namespace zov::io
