/*
 * Formats each message on the stack, cutting it at 1023 characters, before it picks the sink.
 */
#include "Common/ErrorLog.h"

#include "os/Printer.h"

#include <cstdarg>
#include <cstdio>

void LogError(const char* format, ...)
{
	char line[1024];
	va_list args;
	va_start(args, format);
	std::vsnprintf(line, sizeof line, format, args);
	va_end(args);
	if (zov::os::Printer::Logger)
		zov::os::Printer::log(line, zov::ELL_ERROR);
	else
		std::fprintf(stderr, "%s\n", line);
}
