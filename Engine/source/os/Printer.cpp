/*
 * Forwards messages to one shared logger, which this code does not own or create; without a logger
 * they are dropped.
 */
#include "os/Printer.h"

namespace zov::os
{
ILogger* Printer::Logger = nullptr;

void Printer::log(const char* text, ELOG_LEVEL level)
{
	if (Logger)
		Logger->log(text, level);
}

void Printer::log(const char* text, const char* hint, ELOG_LEVEL level)
{
	if (Logger)
		Logger->log(text, hint, level);
}

void Printer::log(const wchar_t* text, ELOG_LEVEL level)
{
	if (Logger)
		Logger->log(text, level);
}
} // namespace zov::os
