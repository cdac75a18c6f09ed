#pragma once

// A copy of a folder tree whose files are symbolic links to the originals:
// cheap for large data folders, and a test replaces only what it changes.
#include <filesystem>

namespace zov::test
{
void LinkedCopy(const std::filesystem::path& from, const std::filesystem::path& to);
} // namespace zov::test
