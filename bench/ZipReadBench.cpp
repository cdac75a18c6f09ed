// Reading every entry of a ~20 MB zip of deflated files through the engine's
// file system, side by side with libzip on the same file. The engine run
// reports its speed relative to libzip's as "vs_libzip" (goal: 0.9 or more).
#include "zov.h"

#include <benchmark/benchmark.h>
#include <zip.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Builds one archive in memory, compressed entries first and the central directory after them,
// writes it to the temp folder once and has both benchmarks read that same file. Each benchmark
// sums its own wall-clock time and passes and hands them to a shared report. The libzip run also
// leaves its seconds per pass in a global, which the engine run divides by its own figure, so
// libzip has to run first for the ratio to appear; the order of registration sees to that.
void put16(std::string& out, unsigned v)
{
	// Low byte first whatever the host's byte order, as zip fields require: 20 becomes 14 00 in
	// hex.
	out += static_cast<char>(v & 0xFF);
	out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, unsigned v)
{
	put16(out, v & 0xFFFF);
	put16(out, v >> 16);
}

// Game-data-like content: words, numbers and some noise, about 3:1 compressible.
std::string makeContent(std::size_t size, unsigned seed)
{
	static const char* words[] = {"sprite ", "frame ", "layer ", "0.25 ", "actor ", "-12 ", "\n", "\t"};
	std::string out;
	out.reserve(size);
	unsigned state = seed;
	while (out.size() < size)
	{
		state = state * 1664525u + 1013904223u;
		// The top four bits range over 0 to 15, so about 5 steps in 16 add a noise byte and the
		// others a whole word.
		if ((state >> 28) < 5)
			out += static_cast<char>(state >> 8);
		else
			out += words[(state >> 16) % 8];
	}
	// The last word may run past the requested size; the cut makes the length exact.
	out.resize(size);
	return out;
}

struct Archive
{
	std::string path;
	std::vector<std::string> names;
	std::size_t totalBytes = 0;
	std::size_t zipBytes = 0;
};

const Archive& archive()
{
	// Built on the first call only; both benchmarks make that call before their timed loop, so the
	// building is never measured.
	static Archive a = []
	{
		Archive result;
		result.path = (std::filesystem::temp_directory_path() / "zov-zip-bench.zip").string();
		std::string zip;
		std::string central;
		unsigned count = 0;
		for (unsigned i = 0; zip.size() < 20u * 1000 * 1000; ++i, ++count)
		{
			const std::string name =
			    "data/pack" + std::to_string(i % 8) + "/file" + std::to_string(i) + ".bin";
			// Sizes spread from 8192 to 128191 bytes: entry 20 gets 8192 + 158380 % 120000 =
			// 46572. A seed per entry keeps the contents different.
			const std::string data = makeContent(8192 + (i * 7919) % 120000, i + 1);

			z_stream s = {};
			// Negative window bits give a raw deflate stream without the zlib header and trailer,
			// which is how zip stores its entries.
			deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
			// Room for the worst case, so that a single Z_FINISH call can complete the stream; the
			// surplus is cut off afterwards.
			std::string packed(deflateBound(&s, data.size()), '\0');
			s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
			s.avail_in = static_cast<uInt>(data.size());
			s.next_out = reinterpret_cast<Bytef*>(packed.data());
			s.avail_out = static_cast<uInt>(packed.size());
			deflate(&s, Z_FINISH);
			packed.resize(s.total_out);
			deflateEnd(&s);
			// Zip checksums cover the uncompressed bytes, not the packed ones.
			const unsigned crc =
			    static_cast<unsigned>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));

			// Taken before the local header is appended, because the central record must point at
			// that header's first byte.
			const unsigned offset = static_cast<unsigned>(zip.size());
			put32(zip, 0x04034B50);
			put16(zip, 20);
			put16(zip, 0);
			put16(zip, 8);
			put32(zip, 0);
			put32(zip, crc);
			put32(zip, static_cast<unsigned>(packed.size()));
			put32(zip, static_cast<unsigned>(data.size()));
			put16(zip, static_cast<unsigned>(name.size()));
			put16(zip, 0);
			zip += name;
			zip += packed;

			put32(central, 0x02014B50);
			put16(central, 20);
			put16(central, 20);
			put16(central, 0);
			put16(central, 8);
			put32(central, 0);
			put32(central, crc);
			put32(central, static_cast<unsigned>(packed.size()));
			put32(central, static_cast<unsigned>(data.size()));
			put16(central, static_cast<unsigned>(name.size()));
			// Three 32-bit zeros stand for several smaller fields: extra and comment lengths, disk
			// number and internal attributes, then external attributes.
			put32(central, 0);
			put32(central, 0);
			put32(central, 0);
			put32(central, offset);
			central += name;

			result.names.push_back(name);
			result.totalBytes += data.size();
		}
		const unsigned cdOffset = static_cast<unsigned>(zip.size());
		zip += central;
		put32(zip, 0x06054B50);
		put32(zip, 0);
		// The entry count, for this disk and in total, has 16 bits here, so the archive must stay
		// below 65536 entries.
		put16(zip, count);
		put16(zip, count);
		put32(zip, static_cast<unsigned>(central.size()));
		put32(zip, cdOffset);
		put16(zip, 0);
		result.zipBytes = zip.size();

		FILE* f = std::fopen(result.path.c_str(), "wb");
		std::fwrite(zip.data(), 1, zip.size(), f);
		std::fclose(f);
		return result;
	}();
	return a;
}

// Zero until the libzip benchmark has finished a run.
double libzipSecondsPerPass = 0;

void report(benchmark::State& state, double seconds, std::size_t passes)
{
	const Archive& a = archive();
	state.SetBytesProcessed(static_cast<int64_t>(a.totalBytes * passes));
	// Uncompressed megabytes of 10^6 bytes over the mean time of a pass.
	state.counters["MB/s"] =
	    static_cast<double>(a.totalBytes) / 1e6 / (seconds / static_cast<double>(passes));
	state.counters["zip_MB"] = static_cast<double>(a.zipBytes) / 1e6;
	state.counters["entries"] = static_cast<double>(a.names.size());
}
} // namespace

static void BM_LibzipReadAll(benchmark::State& state)
{
	const Archive& a = archive();
	std::vector<char> buffer;
	double seconds = 0;
	std::size_t passes = 0;
	for (auto _ : state)
	{
		const auto start = std::chrono::steady_clock::now();
		int error = 0;
		// Opening and closing the archive fall within the timed span, in the engine's loop as
		// well, so parsing the directory counts for both.
		zip_t* zip = zip_open(a.path.c_str(), ZIP_RDONLY, &error);
		const zip_int64_t count = zip_get_num_entries(zip, 0);
		for (zip_int64_t i = 0; i < count; ++i)
		{
			zip_stat_t st;
			zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
			// The buffer outlives the passes and keeps its capacity, so it soon stops allocating.
			buffer.resize(st.size);
			zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
			zip_fread(file, buffer.data(), st.size);
			zip_fclose(file);
			benchmark::DoNotOptimize(buffer.data());
		}
		zip_close(zip);
		seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		++passes;
	}
	libzipSecondsPerPass = seconds / static_cast<double>(passes);
	report(state, seconds, passes);
}
BENCHMARK(BM_LibzipReadAll)->Unit(benchmark::kMillisecond);

static void BM_EngineReadAll(benchmark::State& state)
{
	const Archive& a = archive();
	std::vector<char> buffer;
	double seconds = 0;
	std::size_t passes = 0;
	for (auto _ : state)
	{
		const auto start = std::chrono::steady_clock::now();
		zov::io::CFileSystem* fs = new zov::io::CFileSystem();
		fs->addZipFileArchive(a.path.c_str(), false, false);
		for (const std::string& name : a.names)
		{
			zov::io::IReadFile* file = fs->createAndOpenFile(name.c_str());
			buffer.resize(static_cast<std::size_t>(file->getSize()));
			file->read(buffer.data(), static_cast<unsigned int>(buffer.size()));
			file->drop();
			benchmark::DoNotOptimize(buffer.data());
		}
		fs->drop();
		seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		++passes;
	}
	report(state, seconds, passes);
	// Above 1 the engine is faster: 0.20 s for libzip against 0.25 s gives 0.8.
	if (libzipSecondsPerPass > 0)
		state.counters["vs_libzip"] = libzipSecondsPerPass / (seconds / static_cast<double>(passes));
}
BENCHMARK(BM_EngineReadAll)->Unit(benchmark::kMillisecond);
