/*
 * Ties the process buffer heap to the lifetime of devices: the first one constructed sets it up
 * and the last one destroyed releases it. As a base class, it does so before derived members exist
 * and after they are gone.
 */
#include "ZovDevice.h"

#include "os/Printer.h"
#include "video/ProcessBufferHeap.h"

namespace zov
{
namespace
{
// Living devices; the heap exists while there is at least one.
s32 ProcessBufferInitCount = 0;

constexpr int INITIAL_PROCESS_BUFFER_HEAP_SIZE = 0x10000;
} // namespace

ZovDevice::ZovDevice()
{
	if (ProcessBufferInitCount == 0)
		setProcessBufferHeapSize(INITIAL_PROCESS_BUFFER_HEAP_SIZE);
	// The count is a plain integer without locking, so devices must not be created or destroyed
	// concurrently.
	++ProcessBufferInitCount;
}

ZovDevice::~ZovDevice()
{
	--ProcessBufferInitCount;
	if (ProcessBufferInitCount != 0)
		return;
	if (setProcessBufferHeapSize(0) == 1)
	{
		os::Printer::log("Failed to free process buffer heap due to the following allocated blocks:",
		                 ELL_ERROR);
		dumpProcessBufferAllocations(os::Printer::Logger, ELL_ERROR);
	}
}

void ZovDevice::setScreenCapture(bool) {}
} // namespace zov
