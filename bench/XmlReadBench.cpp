// The engine's XML readers against pugixml on the same ~10 MB document.
#include "zov.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstring>
#include <malloc.h>
#include <string>

namespace
{
// Keeps freed blocks in the process, so every round measures parsing rather
// than the kernel mapping fresh pages (both parsers profit alike).
const bool keepMemory = []
{
	mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
	mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
	return true;
}();

// A read-only view of bytes in memory, enough for the reader's one-shot load.
class BenchReadFile : public zov::io::IReadFile
{
public:
	explicit BenchReadFile(const std::string& bytes) : Bytes(bytes) {}

	int read(void* buffer, unsigned int sizeToRead) override
	{
		const std::size_t count = std::min<std::size_t>(sizeToRead, Bytes.size() - Pos);
		std::memcpy(buffer, Bytes.data() + Pos, count);
		Pos += count;
		return static_cast<int>(count);
	}
	bool seek(long, bool) override { return false; }
	long getSize() const override { return static_cast<long>(Bytes.size()); }
	long getPos() const override { return static_cast<long>(Pos); }
	const char* getFileName() const override { return "bench.xml"; }

private:
	const std::string& Bytes;
	std::size_t Pos = 0;
};

// Level-file-like content: indented groups of actor records, some text and comments.
std::string generate(std::size_t bytes)
{
	std::string out = "<?xml version=\"1.0\"?>\r\n<level name=\"bench &amp; test\" version=\"3\">\r\n";
	for (int group = 0; out.size() < bytes; ++group)
	{
		out += "\t<group id=\"" + std::to_string(group) + "\">\r\n";
		out += "\t\t<!-- group " + std::to_string(group) + " -->\r\n";
		for (int i = 0; i < 20; ++i)
		{
			out += "\t\t<actor id=\"" + std::to_string(group * 20 + i) + "\" class=\"enemy_walker_" +
			       std::to_string(i) + "\" x=\"" + std::to_string(group * 7 + i) + ".5\" y=\"-" +
			       std::to_string(i * 3) + ".25\" flags=\"3\"/>\r\n";
		}
		out += "\t\t<hint>Jump over the &lt;spikes&gt; and collect every gem</hint>\r\n";
		out += "\t</group>\r\n";
	}
	out += "</level>\r\n";
	return out;
}

const std::size_t documentBytes = 10 * 1024 * 1024;

// The 8-bit document.
const std::string& document()
{
	static const std::string text = generate(documentBytes);
	return text;
}

// The same kind of content as the XML writer stores it: UTF-32 little-endian with a mark.
const std::string& documentUtf32()
{
	static const std::string text = []
	{
		const std::string narrow = generate(documentBytes / 4);
		std::string out("\xFF\xFE\0\0", 4);
		for (char c : narrow)
			out.append(1, c).append(3, '\0');
		return out;
	}();
	return text;
}

template <typename Reader>
std::size_t readAll(Reader* reader)
{
	std::size_t nodes = 0;
	while (reader->read())
		++nodes;
	reader->drop();
	return nodes;
}

void BM_ZovXmlReader8Bit(benchmark::State& state)
{
	const std::string& bytes = document();
	for (auto _ : state)
	{
		BenchReadFile* file = new BenchReadFile(bytes);
		zov::io::IXMLReaderUTF8* reader = zov::io::createIXMLReaderUTF8(file);
		file->drop();
		benchmark::DoNotOptimize(readAll(reader));
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ZovXmlReader8Bit)->Unit(benchmark::kMillisecond);

void BM_ZovXmlReaderWide(benchmark::State& state)
{
	const std::string& bytes = state.range(0) ? documentUtf32() : document();
	for (auto _ : state)
	{
		BenchReadFile* file = new BenchReadFile(bytes);
		zov::io::IXMLReader* reader = zov::io::createIXMLReader(file);
		file->drop();
		benchmark::DoNotOptimize(readAll(reader));
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
// Argument 0: the 8-bit document; 1: the UTF-32 one.
BENCHMARK(BM_ZovXmlReaderWide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Pugixml(benchmark::State& state)
{
	const std::string& bytes = state.range(0) ? documentUtf32() : document();
	for (auto _ : state)
	{
		pugi::xml_document doc;
		const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size());
		benchmark::DoNotOptimize(result.status);
		benchmark::DoNotOptimize(doc.first_child().name());
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Pugixml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
