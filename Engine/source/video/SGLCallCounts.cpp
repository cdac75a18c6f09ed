/*
 * Holds the one shared set of counters, which callers change through the returned reference.
 */
#include "video/SGLCallCounts.h"

namespace zov::video
{
namespace
{
SGLCallCounts Counts;
}

SGLCallCounts& getGLCallCounts()
{
	return Counts;
}
} // namespace zov::video
