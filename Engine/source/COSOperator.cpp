/*
 * Answers questions about the host system: the version text given at construction, and processor
 * speed and memory parsed from the Linux /proc files. Both queries reopen their file on each call,
 * return false when the data cannot be had, and write their outputs only on success.
 */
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

// There is no clipboard here: the text is discarded, and getTextFromClipboard() returns null.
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
		// Requires at least one converted character and a finite value within the u32 range,
		// otherwise the search goes on with the next line.
		found = end != colon + 1 && std::isfinite(value) && value > 0.0 && value < 4294967295.0;
	}
	std::fclose(file);

	if (!found)
		return false;
	// Rounds to the nearest MHz, so 1234.567 gives 1235; a null pointer just asks whether the
	// speed is known.
	if (mhz)
		*mhz = static_cast<u32>(std::lround(value));
	return true;
}

// Kilobytes from /proc/meminfo ("MemTotal:" and "MemAvailable:"); false when
// either is missing.
bool COSOperator::getSystemMemory(u32* total, u32* available) const
{
	FILE* file = std::fopen("/proc/meminfo", "r");
	if (!file)
		return false;

	unsigned long long totalKb = 0, availableKb = 0;
	bool haveTotal = false, haveAvailable = false;
	char line[256];
	while (std::fgets(line, sizeof(line), file))
	{
		unsigned long long value = 0;
		// sscanf returns 1 only if the label matched and a number followed; the blank in the
		// format accepts any run of spaces.
		if (std::sscanf(line, "MemTotal: %llu", &value) == 1)
		{
			totalKb = value;
			haveTotal = true;
		}
		else if (std::sscanf(line, "MemAvailable: %llu", &value) == 1)
		{
			availableKb = value;
			haveAvailable = true;
		}
	}
	std::fclose(file);

	if (!haveTotal || !haveAvailable)
		return false;
	// Saturates instead of wrapping: 4294967296 kB would otherwise become 0.
	const auto clamp = [](unsigned long long kb)
	{ return static_cast<u32>(kb > 0xFFFFFFFFull ? 0xFFFFFFFFull : kb); };
	if (total)
		*total = clamp(totalKb);
	if (available)
		*available = clamp(availableKb);
	return true;
}
} // namespace zov
