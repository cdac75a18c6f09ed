/*
 * Prints a failed assertion to stderr and aborts, flushing first because abort need not flush open
 * streams.
 */
#include "core/zovAssert.h"

#include <cstdio>
#include <cstdlib>

namespace zov
{
void assertFailed(const char* expression, const char* function, const char* file, int line)
{
	std::fprintf(stderr, "Assertion failed: %s, function %s, file %s, line %d.\n", expression, function, file,
	             line);
	std::fflush(stderr);
	std::abort();
}
} // namespace zov
