#pragma once
// The free memory the catalog logs when it closes ("FREE MEM !!!! %d"): the
// system's available memory (MemAvailable) in bytes.
#include <cstdint>
#include <optional>
#include <string>

namespace QPMFreeMemory
{
// MemAvailable of a /proc/meminfo text in bytes; none when the line is
// missing or malformed.
std::optional<std::uint64_t> FromMeminfo(const std::string& text);
// The running system's value (none when /proc/meminfo cannot be read).
std::optional<std::uint64_t> Current();
} // namespace QPMFreeMemory
