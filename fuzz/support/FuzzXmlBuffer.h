#pragma once

// XML written into memory and read back, for the fuzz targets of the level
// files that check what they accept survives a write and a second read.
#include "FuzzInput.h"

#include <functional>
#include <vector>

namespace zov::fuzz
{
// Keeps whatever is written.
class BufferWriteFile : public io::IWriteFile
{
public:
	int write(const void* buffer, unsigned int sizeToWrite) override
	{
		const auto* p = static_cast<const uint8_t*>(buffer);
		Bytes.insert(Bytes.end(), p, p + sizeToWrite);
		return static_cast<int>(sizeToWrite);
	}
	bool seek(long, bool = false) override { return false; }
	long getPos() const override { return static_cast<long>(Bytes.size()); }
	const char* getFileName() const override { return "fuzz.xml"; }

	std::vector<uint8_t> Bytes;
};

inline std::vector<uint8_t> writeXml(const std::function<void(io::IXMLWriter&)>& write)
{
	auto* file = new BufferWriteFile();
	io::IXMLWriter* writer = io::createIXMLWriter(file);
	write(*writer);
	writer->drop();
	std::vector<uint8_t> bytes = std::move(file->Bytes);
	file->drop();
	return bytes;
}

// Runs `read` on a wide reader over the bytes; false when no reader is made.
inline bool readXml(const uint8_t* data, size_t size, const std::function<bool(io::IXMLReader&)>& read)
{
	io::IReadFile* file = openInput(data, size, "fuzz.xml");
	io::IXMLReader* reader = io::createIXMLReader(file);
	file->drop();
	if (!reader)
		return false;
	const bool ok = read(*reader);
	reader->drop();
	return ok;
}
} // namespace zov::fuzz
