/*
 * Filters log messages by level and offers each one that passes to the event receiver, writing it
 * to stderr when there is no receiver or the receiver does not consume it. The hint and
 * wide-character overloads join their parts into one narrow string and end in the plain log().
 */
#include "CLogger.h"

#include "core/zovString.h"

#include <cstdio>

namespace zov
{
void CLogger::log(const char* text, ELOG_LEVEL level)
{
	if (level < LogLevel || !text)
		return;
	if (Receiver)
	{
		SEvent event{};
		event.EventType = EET_LOG_TEXT_EVENT;
		// The event only borrows the text, which may be a temporary of another overload, so a
		// receiver that keeps it must copy it.
		event.LogEvent.Text = text;
		event.LogEvent.Level = level;
		if (Receiver->OnEvent(event))
			return;
	}
	std::fprintf(stderr, "%s\n", text);
}

void CLogger::log(const char* text, const char* hint, ELOG_LEVEL level)
{
	if (level < LogLevel || !text)
		return;
	core::stringc whole(text);
	whole += ": ";
	whole += hint ? hint : "";
	log(whole.c_str(), level);
}

void CLogger::log(const wchar_t* text, const wchar_t* hint, ELOG_LEVEL level)
{
	if (level < LogLevel || !text)
		return;
	core::stringc whole(text);
	whole += ": ";
	whole += core::stringc(hint ? hint : L"");
	log(whole.c_str(), level);
}

void CLogger::log(const wchar_t* text, ELOG_LEVEL level)
{
	if (level < LogLevel || !text)
		return;
	core::stringc narrow(text);
	log(narrow.c_str(), level);
}
} // namespace zov
