/*
 * Takes over the engine's global logger for the object's lifetime and stores messages as narrow
 * text with their level.
 */
#include "RecordingLogger.h"

namespace zov::test
{
namespace
{
// Keeps the low byte of each character, so text beyond that range is garbled; null gives an empty
// string.
std::string narrow(const wchar_t* text)
{
	std::string out;
	for (; text && *text; ++text)
		out += static_cast<char>(*text);
	return out;
}
} // namespace

RecordingLogger::RecordingLogger()
{
	os::Printer::Logger = this;
}

RecordingLogger::~RecordingLogger()
{
	// A logger installed later is left in place.
	if (os::Printer::Logger == this)
		os::Printer::Logger = nullptr;
}

void RecordingLogger::log(const char* text, ELOG_LEVEL level)
{
	entries.push_back({text ? text : "", level});
}

void RecordingLogger::log(const char* text, const char* hint, ELOG_LEVEL level)
{
	// The separator is added even without a hint: "load" and null become "load: ".
	entries.push_back({std::string(text ? text : "") + ": " + (hint ? hint : ""), level});
}

void RecordingLogger::log(const wchar_t* text, const wchar_t* hint, ELOG_LEVEL level)
{
	entries.push_back({narrow(text) + ": " + narrow(hint), level});
}

void RecordingLogger::log(const wchar_t* text, ELOG_LEVEL level)
{
	entries.push_back({narrow(text), level});
}

bool RecordingLogger::contains(const std::string& fragment, ELOG_LEVEL level) const
{
	// The level must match exactly; a more severe message doesn't count.
	for (const Entry& e : entries)
		if (e.level == level && e.text.find(fragment) != std::string::npos)
			return true;
	return false;
}

std::size_t RecordingLogger::count(ELOG_LEVEL level) const
{
	std::size_t n = 0;
	for (const Entry& e : entries)
		n += e.level == level ? 1 : 0;
	return n;
}
} // namespace zov::test
