#include "video/ProcessBufferHeap.h"

#include "core/zovAssert.h"
#include "core/zovMemory.h"
#include "os/Printer.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace zov
{
// The heap: one array of 32-bit words. Word 0 is a sentinel 0, the usable area
// follows. Blocks lie back to back from the start up to the top, each framed by
// a header and a footer word holding its size in words: positive while in use,
// negative once free. Free neighbours are always merged and a free block never
// stays directly below the top, so releasing the topmost block folds at most
// two blocks into the top.
class CProcessBufferHeap
{
public:
	constexpr CProcessBufferHeap() = default;
	CProcessBufferHeap(const CProcessBufferHeap&) = delete;
	CProcessBufferHeap& operator=(const CProcessBufferHeap&) = delete;

	~CProcessBufferHeap()
	{
		if (!Start)
			return;
		if (Top != Start)
		{
			os::Printer::log("Destroying process buffer heap with allocated blocks:", ELL_ERROR);
			forEachBlockInUse([](const char* line) { os::Printer::log(line, ELL_ERROR); });
		}
		freeArray();
	}

	void* allocate(int len)
	{
		if (len < 0)
			return nullptr;
		const std::size_t words = (static_cast<std::size_t>(len) + 3) / 4 + 2;
		if (!Start || static_cast<std::size_t>(End - Top) < words)
			return new (EMH_DEFAULT) u8[static_cast<std::size_t>(len)];

		const s32 w = static_cast<s32>(words);
		Top[0] = w;
		Top[w - 1] = w;
		void* user = Top + 1;
		Top += w;
		return user;
	}

	void release(void* buffer)
	{
		const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(buffer);
		if (!Start || address < reinterpret_cast<std::uintptr_t>(Start) ||
		    address >= reinterpret_cast<std::uintptr_t>(End))
		{
			delete[] static_cast<u8*>(buffer);
			return;
		}

		// Only a block handed out and not yet released; anything else would wreck the heap.
		ZOV_ASSERT(address % 4 == 0);
		s32* header = static_cast<s32*>(buffer) - 1;
		s32 w = header[0];
		ZOV_ASSERT(w > 0 && w <= Top - header && header[w - 1] == w);
		header[0] = -w;
		header[w - 1] = -w;

		if (Top[-1] < 0)
		{
			// The topmost block: fold it, and a free block beneath it, into the top.
			Top += Top[-1];
			if (Top[-1] < 0)
				Top += Top[-1];
			return;
		}

		if (header[-1] < 0)
		{
			const s32 below = -header[-1];
			header -= below;
			w += below;
		}
		if (header[w] < 0)
			w += -header[w];
		header[0] = -w;
		header[w - 1] = -w;
	}

	int setSize(int bytes)
	{
		const std::size_t n = bytes > 0 ? (static_cast<std::size_t>(bytes) + 3) / 4 : 0;
		if (Start)
		{
			if (static_cast<std::size_t>(End - Start) == n)
				return 0;
			if (Top != Start)
				return 1;
			freeArray();
		}
		if (n == 0)
			return 0;

		s32* memory = new (EMH_DEFAULT) s32[n + 1];
		if (!memory)
			return 2;
		memory[0] = 0;
		Start = Top = memory + 1;
		End = Start + n;
		return 0;
	}

	u32 dump(ILogger* logger, ELOG_LEVEL level) const
	{
		return forEachBlockInUse(
		    [logger, level](const char* line)
		    {
			    if (logger)
				    logger->log(line, level);
		    });
	}

private:
	template <typename Writer>
	u32 forEachBlockInUse(Writer write) const
	{
		u32 count = 0;
		for (const s32* header = Start; header && header < Top;)
		{
			const s32 w = header[0] < 0 ? -header[0] : header[0];
			ZOV_ASSERT(w >= 2);
			if (header[0] > 0)
			{
				// The address is printed in full on machines with wider pointers.
				char line[1024];
				std::snprintf(line, sizeof(line), "0x%08" PRIxPTR ": %8lld",
				              reinterpret_cast<std::uintptr_t>(header + 1),
				              4 * static_cast<long long>(w) - 8);
				write(line);
				++count;
			}
			header += w;
		}
		return count;
	}

	void freeArray()
	{
		delete[](Start - 1);
		Start = End = Top = nullptr;
	}

	s32* Start = nullptr;
	s32* End = nullptr;
	s32* Top = nullptr;
};

namespace
{
constinit CProcessBufferHeap ProcessBufferHeap;
} // namespace

void* allocProcessBuffer(int len)
{
	return ProcessBufferHeap.allocate(len);
}

void releaseProcessBuffer(void* buffer)
{
	ProcessBufferHeap.release(buffer);
}

int setProcessBufferHeapSize(int bytes)
{
	return ProcessBufferHeap.setSize(bytes);
}

u32 dumpProcessBufferAllocations(ILogger* logger, ELOG_LEVEL level)
{
	return ProcessBufferHeap.dump(logger, level);
}
} // namespace zov
