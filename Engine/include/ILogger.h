#pragma once

// Receiver of the engine's log messages; none is installed unless the
// application installs one before creating the device.
#include "IReferenceCounted.h"

namespace zov
{
enum ELOG_LEVEL
{
	ELL_INFORMATION = 0,
	ELL_WARNING = 1,
	ELL_ERROR = 2,
	ELL_NONE = 3
};

class ILogger : public virtual IReferenceCounted
{
public:
	virtual ELOG_LEVEL getLogLevel() const = 0;
	virtual void setLogLevel(ELOG_LEVEL level) = 0;
	virtual void log(const char* text, ELOG_LEVEL level = ELL_INFORMATION) = 0;
	virtual void log(const char* text, const char* hint, ELOG_LEVEL level = ELL_INFORMATION) = 0;
	virtual void log(const wchar_t* text, const wchar_t* hint, ELOG_LEVEL level = ELL_INFORMATION) = 0;
	virtual void log(const wchar_t* text, ELOG_LEVEL level = ELL_INFORMATION) = 0;
};
} // namespace zov
