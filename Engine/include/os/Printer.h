#pragma once

// Logging front of the engine: forwards to the one global logger, drops every
// message while none is installed.
#include "ILogger.h"

namespace zov::os
{
class Printer
{
public:
	static void log(const char* text, ELOG_LEVEL level = ELL_INFORMATION);
	static void log(const char* text, const char* hint, ELOG_LEVEL level = ELL_INFORMATION);
	static void log(const wchar_t* text, ELOG_LEVEL level = ELL_INFORMATION);

	static ILogger* Logger;
};
} // namespace zov::os
