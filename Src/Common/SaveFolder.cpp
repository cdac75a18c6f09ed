#include "Common/SaveFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
std::string FromEnv(const char* name)
{
	const char* value = std::getenv(name);
	return value ? std::string(value) : std::string();
}
} // namespace

std::string GetSaveFolder()
{
	std::string folder = FromEnv("QUILLMOTH_SAVE_DIR");
	if (!folder.empty())
		return folder;
	// Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
	folder = FromEnv("XDG_DATA_HOME");
	if (!folder.empty() && folder.front() == '/')
		return folder + "/quillmoth";
	folder = FromEnv("HOME");
	if (folder.empty())
		return {};
	return folder + "/.local/share/quillmoth";
}

std::string EnsureSaveFolder()
{
	const std::string folder = GetSaveFolder();
	if (folder.empty())
		return {};
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	if (error || !std::filesystem::is_directory(folder, error))
		return {};
	return folder;
}
