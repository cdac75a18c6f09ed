/*
 * Prints numbered diagnostic lines to standard output and drops levels outside the mask.
 */
#include "QPM_Lite/QPMTrace.h"

#include <cstdarg>
#include <cstdio>

std::string traceLine(int level, const std::string& message)
{
	if (level <= 0 || (level & 0x1F1) == 0)
		return {};
	// Counts halvings down to 1: level 16 passes 8, 4 and 2, so it prints as 5.
	int n = 1;
	for (int l = level; l > 1; l /= 2)
		++n;
	return "[Debug " + std::to_string(n) + "]" + message;
}

void trace(int level, const char* format, ...)
{
	if (level <= 0 || (level & 0x1F1) == 0)
		return;
	char buffer[1024];
	va_list args;
	va_start(args, format);
	std::vsnprintf(buffer, sizeof buffer, format, args);
	va_end(args);
	std::fputs(traceLine(level, buffer).c_str(), stdout);
	std::fflush(stdout);
}
