#pragma once

// Test logger: installs itself as the engine's global logger and keeps every
// message, so tests can check what was logged and at which level.
#include "zov.h"

#include <string>
#include <vector>

namespace zov::test
{
class RecordingLogger : public ILogger
{
public:
	struct Entry
	{
		std::string text;
		ELOG_LEVEL level;
	};

	RecordingLogger();
	~RecordingLogger() override;

	ELOG_LEVEL getLogLevel() const override { return ELL_INFORMATION; }
	void setLogLevel(ELOG_LEVEL) override {}
	void log(const char* text, ELOG_LEVEL level) override;
	void log(const char* text, const char* hint, ELOG_LEVEL level) override;
	void log(const wchar_t* text, const wchar_t* hint, ELOG_LEVEL level) override;
	void log(const wchar_t* text, ELOG_LEVEL level) override;

	// True when some message at `level` contains `fragment`.
	bool contains(const std::string& fragment, ELOG_LEVEL level) const;
	std::size_t count(ELOG_LEVEL level) const;

	std::vector<Entry> entries;
};
} // namespace zov::test
