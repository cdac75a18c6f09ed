#pragma once

// Whole-file input and output of the build tools.
#include <string>
#include <string_view>

namespace toolfiles
{
// The file's bytes; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);
// Writes beside the target and renames, so a failed run never leaves half a
// file; the temporary file is removed on failure.
bool ReplaceFile(const std::string& path, std::string_view bytes);
} // namespace toolfiles
