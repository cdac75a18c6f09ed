#pragma once
// Writes XML into memory with the engine writer and reads text back with the
// engine's wide reader, for the level file tests.
#include "MemoryFiles.h"

#include "zov.h"

#include <functional>
#include <memory>
#include <string>

namespace qm_test
{
struct DropReader
{
	void operator()(zov::io::IXMLReader* r) const { r->drop(); }
};
using XmlReaderPtr = std::unique_ptr<zov::io::IXMLReader, DropReader>;

// The bytes the writer produced.
inline std::string WriteXml(const std::function<void(zov::io::IXMLWriter&)>& write)
{
	auto* file = new zov::test::MemoryWriteFile();
	zov::io::IXMLWriter* writer = zov::io::createIXMLWriter(file);
	write(*writer);
	writer->drop();
	std::string bytes = file->text();
	file->drop();
	return bytes;
}

// The ASCII characters of the writer's 32-bit little-endian text.
inline std::string Narrow(const std::string& wide)
{
	std::string text;
	for (std::size_t i = 0; i + 3 < wide.size(); i += 4)
		text.push_back(wide[i]);
	return text;
}

// A wide reader over the bytes (the engine detects their encoding).
inline XmlReaderPtr ReadXml(const std::string& bytes)
{
	auto* file = new zov::test::MemoryReadFile("level.xml", bytes);
	XmlReaderPtr reader(zov::io::createIXMLReader(file));
	file->drop();
	return reader;
}
} // namespace qm_test
