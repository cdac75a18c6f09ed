/*
 * Bridges the engine's XML reader and writer to byte strings held in memory. Each function creates
 * the file and the reader or writer, runs the caller's callback once, and drops what it made, so
 * the callback must not keep the reference it is given.
 */
#include "Game/LevelData/XmlBytes.h"

#include "io/CMemoryReadFile.h"
#include "io/IWriteFile.h"

namespace
{
// Collects what the engine's XML writer writes.
class ByteWriteFile : public zov::io::IWriteFile
{
public:
	int write(const void* buffer, unsigned int size) override
	{
		bytes.append(static_cast<const char*>(buffer), size);
		return static_cast<int>(size);
	}
	bool seek(long, bool) override { return false; }
	long getPos() const override { return static_cast<long>(bytes.size()); }
	const char* getFileName() const override { return "memory"; }

	std::string bytes;
};
} // namespace

std::string XmlBytes(const std::function<void(zov::io::IXMLWriter&)>& write)
{
	auto* file = new ByteWriteFile;
	zov::io::IXMLWriter* writer = zov::io::createIXMLWriter(file);
	write(*writer);
	writer->drop();
	// The reference from new keeps the file alive after the writer is gone, so its bytes can still
	// be moved out.
	std::string bytes = std::move(file->bytes);
	file->drop();
	return bytes;
}

bool ReadXmlBytes(const std::string& bytes, const std::function<bool(zov::io::IXMLReader&)>& read)
{
	// The memory file takes writable bytes: it reads a copy.
	std::string copy = bytes;
	// The false leaves the buffer with `copy`, which must outlive the reader.
	zov::io::IReadFile* file =
	    zov::io::createMemoryReadFile(copy.data(), static_cast<long>(copy.size()), "memory.xml", false);
	zov::io::IXMLReader* reader = zov::io::createIXMLReader(file);
	file->drop();
	if (!reader)
		return false;
	const bool ok = read(*reader);
	reader->drop();
	return ok;
}
