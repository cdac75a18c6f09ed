#pragma once

// The engine's logger: messages at or above its level go first to the event
// receiver as log events; those it does not consume are printed to stderr.
#include "IEventReceiver.h"
#include "ILogger.h"

namespace zov
{
class CLogger : public ILogger
{
public:
	explicit CLogger(IEventReceiver* receiver = nullptr) : Receiver(receiver) {}

	ELOG_LEVEL getLogLevel() const override { return LogLevel; }
	void setLogLevel(ELOG_LEVEL level) override { LogLevel = level; }
	void log(const char* text, ELOG_LEVEL level = ELL_INFORMATION) override;
	void log(const char* text, const char* hint, ELOG_LEVEL level = ELL_INFORMATION) override;
	void log(const wchar_t* text, const wchar_t* hint, ELOG_LEVEL level = ELL_INFORMATION) override;
	void log(const wchar_t* text, ELOG_LEVEL level = ELL_INFORMATION) override;

	void setReceiver(IEventReceiver* receiver) { Receiver = receiver; }

private:
	ELOG_LEVEL LogLevel = ELL_INFORMATION;
	IEventReceiver* Receiver;
};
} // namespace zov
