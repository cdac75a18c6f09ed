// Mounts the input as a pak archive from memory and reads every entry its
// directory names to its end.
#include "FuzzInput.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
zov::u32 le32(const uint8_t* p)
{
	return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<zov::u32>(p[3]) << 24);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.pak");
	zov::io::CPakReader* pak = new zov::io::CPakReader(file, true, false);
	if (pak->isValid() && size >= 12)
	{
		// The reader keeps its table to itself: ask for every name the directory holds.
		const zov::u64 offset = le32(data + 4);
		const zov::u64 length = le32(data + 8);
		for (zov::u64 at = offset; at + 64 <= size && at + 64 <= offset + length; at += 64)
		{
			const std::string name(reinterpret_cast<const char*>(data + at),
			                       strnlen(reinterpret_cast<const char*>(data + at), 56));
			zov::io::IReadFile* entry = pak->openFile(name.c_str());
			zov::fuzz::drain(entry);
			if (entry)
				entry->drop();
		}
	}
	pak->drop();
	file->drop();
	return 0;
}
