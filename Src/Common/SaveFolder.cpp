/*
 * Picks the save folder from environment variables and creates it on request. GetSaveFolder only
 * builds the path; EnsureSaveFolder calls it, touches the disk and turns failures into a reason
 * text.
 */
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
	// A relative value falls through to HOME, just as an unset one does.
	if (!folder.empty() && folder.front() == '/')
		return folder + "/quillmoth";
	folder = FromEnv("HOME");
	if (folder.empty())
		return {};
	return folder + "/.local/share/quillmoth";
}

std::string EnsureSaveFolder(std::string* reason)
{
	const std::string folder = GetSaveFolder();
	if (folder.empty())
	{
		if (reason)
			*reason = "no save folder is known (HOME, XDG_DATA_HOME and QUILLMOTH_SAVE_DIR are unset)";
		return {};
	}
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	// Catches a path that exists but is no directory. The last test keeps an error that
	// is_directory itself reported instead of overwriting it.
	if (!error && !std::filesystem::is_directory(folder, error) && !error)
		error = std::make_error_code(std::errc::not_a_directory);
	if (error)
	{
		if (reason)
			*reason = "the save folder " + folder + " cannot be made: " + error.message();
		return {};
	}
	return folder;
}
