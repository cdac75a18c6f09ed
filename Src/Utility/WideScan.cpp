/*
 * Scans wide text through 8-bit copies; the values read go to the pointers passed after the
 * format.
 */
#include "Utility/WideScan.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{
// A negative length sets no limit, and null text gives an empty string.
std::string Narrow(const wchar_t* text, int length)
{
	std::string out;
	for (int i = 0; text && text[i] && (length < 0 || i < length); ++i)
		out.push_back(static_cast<char>(text[i] & 0xFF));
	return out;
}
} // namespace

int simple_wscanf(const wchar_t* text, int length, const wchar_t* format, ...)
{
	const std::string narrowText = Narrow(text, length);
	const std::string narrowFormat = Narrow(format, -1);
	va_list args;
	va_start(args, format);
	std::vsscanf(narrowText.c_str(), narrowFormat.c_str(), args);
	va_end(args);
	return 0;
}
