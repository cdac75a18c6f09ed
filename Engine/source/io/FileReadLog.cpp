/*
 * Appends the resolved path of each noted file to the log named by ZOV_OPEN_LOG, one line per
 * call. The variable is looked up once, on the first call; if unset or empty, nothing is logged.
 */
#include "io/FileReadLog.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace zov::io
{
void noteFileRead(const char* path)
{
	static const char* const logFile = std::getenv("ZOV_OPEN_LOG");
	if (!logFile || !*logFile || !path || !*path)
		return;
	std::error_code error;
	std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
	if (error)
		full = path;
	// Sound streams open files from their own thread.
	static std::mutex mutex;
	const std::lock_guard<std::mutex> lock(mutex);
	if (FILE* log = std::fopen(logFile, "a"))
	{
		std::fprintf(log, "%s\n", full.string().c_str());
		std::fclose(log);
	}
}
} // namespace zov::io
