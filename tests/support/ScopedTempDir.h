#pragma once

// A fresh folder under the system temp folder, removed with its content.
#include <filesystem>

namespace zov::test
{
class ScopedTempDir
{
public:
	ScopedTempDir();
	~ScopedTempDir();
	ScopedTempDir(const ScopedTempDir&) = delete;
	ScopedTempDir& operator=(const ScopedTempDir&) = delete;

	const std::filesystem::path& path() const { return Path; }
	// Writes `bytes` to `relative` (creating folders) and returns the full path.
	std::filesystem::path write(const std::filesystem::path& relative, const std::string& bytes) const;

private:
	std::filesystem::path Path;
};
} // namespace zov::test
