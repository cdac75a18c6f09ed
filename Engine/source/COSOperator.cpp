#include "COSOperator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zov
{
COSOperator::COSOperator(const c8* osVersion) : OperatingSystem(osVersion) {}

const core::stringw& COSOperator::getOperationSystemVersion() const
{
	return OperatingSystem;
}

void COSOperator::copyToClipboard(const c8*) const {}

const c8* COSOperator::getTextFromClipboard() const
{
	return nullptr;
}

bool COSOperator::getProcessorSpeedMHz(u32* mhz) const
{
	// Linux reports the clock of each processor as a "cpu MHz : 1234.567" line;
	// some systems (many ARM kernels) have none.
	FILE* file = std::fopen("/proc/cpuinfo", "r");
	if (!file)
		return false;

	bool found = false;
	double value = 0.0;
	char line[256];
	while (!found && std::fgets(line, sizeof(line), file))
	{
		if (std::strncmp(line, "cpu MHz", 7) != 0)
			continue;
		const char* colon = std::strchr(line, ':');
		if (!colon)
			continue;
		char* end = nullptr;
		value = std::strtod(colon + 1, &end);
		found = end != colon + 1 && std::isfinite(value) && value > 0.0 && value < 4294967295.0;
	}
	std::fclose(file);

	if (!found)
		return false;
	if (mhz)
		*mhz = static_cast<u32>(std::lround(value));
	return true;
}

bool COSOperator::getSystemMemory(u32*, u32*) const
{
	return false;
}
} // namespace zov
