#pragma once

// Programming contracts: a failed assertion names the expression, the function,
// the source file and the line, then stops the program. Always on, as in release.
namespace zov
{
[[noreturn]] void assertFailed(const char* expression, const char* function, const char* file, int line);
} // namespace zov

#define ZOV_ASSERT(expr)                                                                                     \
	((expr) ? static_cast<void>(0) : ::zov::assertFailed(#expr, __func__, __FILE__, __LINE__))
