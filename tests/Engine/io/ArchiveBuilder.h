/*
 * Builds small zip and pak archives in memory, so that tests need no files on disk. A test adds
 * entries to a ZipBuilder or PakBuilder and then calls build(), which returns the whole archive as
 * one string of bytes. Both builders write the entry data first and note where each piece starts,
 * because the directory that follows has to point back at it. The put functions fix the byte
 * order, and deflateRaw() and sampleText() supply the contents.
 */
#pragma once

// Builds zip and pak files byte by byte for the archive tests.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zov::test
{
// Writes the low byte first whatever the host's byte order, and drops anything above 16 bits:
// 65536 is written as 0.
inline void put16(std::string& out, std::uint32_t v)
{
	out += static_cast<char>(v & 0xFF);
	out += static_cast<char>((v >> 8) & 0xFF);
}

// The low half goes first, so 0x04034B50 comes out as the bytes 50 4B 03 04, which begin with
// "PK".
inline void put32(std::string& out, std::uint32_t v)
{
	put16(out, v & 0xFFFF);
	put16(out, v >> 16);
}

// Raw deflate data (no zlib header), as zip entries hold it.
inline std::string deflateRaw(const std::string& data)
{
	z_stream s = {};
	// Negative window bits make zlib leave out its header and checksum.
	deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
	// deflateBound() gives the largest possible result, so a single deflate() call with Z_FINISH
	// has room to end the stream; total_out then cuts the string to size.
	std::string out(deflateBound(&s, data.size()), '\0');
	s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
	s.avail_in = static_cast<uInt>(data.size());
	s.next_out = reinterpret_cast<Bytef*>(out.data());
	s.avail_out = static_cast<uInt>(out.size());
	deflate(&s, Z_FINISH);
	out.resize(s.total_out);
	deflateEnd(&s);
	return out;
}

// Text that compresses, with enough variety to exercise real deflate blocks.
inline std::string sampleText(std::size_t size, unsigned seed = 1)
{
	static const char* words[] = {"worm ", "suit ", "jump ", "whip ", "level ", "boss ", "\n", "42 "};
	std::string out;
	unsigned state = seed;
	while (out.size() < size)
	{
		state = state * 1103515245u + 12345u;
		out += words[(state >> 16) % 8];
		if ((state >> 8) % 5 == 0)
			out += static_cast<char>('a' + (state >> 20) % 26);
	}
	out.resize(size);
	return out;
}

class ZipBuilder
{
public:
	// build() writes these fields as they stand and computes none of them again, so changing data
	// later leaves payload, crc and the sizes as they were.
	struct Entry
	{
		std::string name;
		std::string data;    // uncompressed bytes
		std::string payload; // bytes stored in the archive
		std::uint16_t method = 0;
		std::uint16_t flags = 0;
		std::uint32_t crc = 0;
		std::uint32_t compressedSize = 0;
		std::uint32_t uncompressedSize = 0;
		bool descriptorSignature = true;
	};

	// The returned reference points into entries and holds only until the next entry is added,
	// which may move them.
	Entry& stored(const std::string& name, const std::string& data) { return add(name, data, data, 0); }

	Entry& deflated(const std::string& name, const std::string& data)
	{
		return add(name, data, deflateRaw(data), 8);
	}

	// Sizes and CRC after the data, zeros in the local header (streaming writers).
	Entry& withDescriptor(Entry& e, bool signature = true)
	{
		// Bit 3 is what build() tests; e is changed in place, so it must be the builder's own
		// entry and not a copy.
		e.flags |= 0x8;
		e.descriptorSignature = signature;
		return e;
	}

	std::string build(bool centralDirectory = true) const
	{
		std::string out;
		std::vector<std::uint32_t> offsets;
		for (const Entry& e : entries)
		{
			// Kept for the central directory, which stores the start of each local header.
			offsets.push_back(static_cast<std::uint32_t>(out.size()));
			const bool descriptor = e.flags & 0x8;
			put32(out, 0x04034B50);
			put16(out, 20);
			put16(out, e.flags);
			put16(out, e.method);
			put16(out, 0);
			put16(out, 0);
			put32(out, descriptor ? 0 : e.crc);
			put32(out, descriptor ? 0 : e.compressedSize);
			put32(out, descriptor ? 0 : e.uncompressedSize);
			put16(out, static_cast<std::uint32_t>(e.name.size()));
			put16(out, 0);
			out += e.name;
			out += e.payload;
			if (descriptor)
			{
				// The signature before a descriptor is optional, so a descriptor takes 16 bytes
				// with it and 12 without.
				if (e.descriptorSignature)
					put32(out, 0x08074B50);
				put32(out, e.crc);
				put32(out, e.compressedSize);
				put32(out, e.uncompressedSize);
			}
		}
		if (!centralDirectory)
			return out;

		const std::uint32_t cdOffset = static_cast<std::uint32_t>(out.size());
		for (std::size_t i = 0; i < entries.size(); ++i)
		{
			const Entry& e = entries[i];
			put32(out, 0x02014B50);
			put16(out, 20);
			put16(out, 20);
			put16(out, e.flags);
			put16(out, e.method);
			put16(out, 0);
			put16(out, 0);
			// The central record carries the real CRC and sizes even where the local header holds
			// zeros.
			put32(out, e.crc);
			put32(out, e.compressedSize);
			put32(out, e.uncompressedSize);
			put16(out, static_cast<std::uint32_t>(e.name.size()));
			put16(out, 0);
			put16(out, 0);
			put16(out, 0);
			put16(out, 0);
			put32(out, 0);
			put32(out, offsets[i]);
			out += e.name;
		}
		// Taken before the end record is added, so it counts the central records alone.
		const std::uint32_t cdSize = static_cast<std::uint32_t>(out.size()) - cdOffset;
		put32(out, 0x06054B50);
		put16(out, 0);
		put16(out, 0);
		put16(out, static_cast<std::uint32_t>(entries.size()));
		put16(out, static_cast<std::uint32_t>(entries.size()));
		put32(out, cdSize);
		put32(out, cdOffset);
		put16(out, 0);
		return out;
	}

	std::vector<Entry> entries;

private:
	Entry& add(const std::string& name, const std::string& data, const std::string& payload,
	           std::uint16_t method)
	{
		Entry e;
		e.name = name;
		e.data = data;
		e.payload = payload;
		e.method = method;
		// The CRC covers the uncompressed bytes, also for deflated entries.
		e.crc = static_cast<std::uint32_t>(
		    crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
		e.compressedSize = static_cast<std::uint32_t>(payload.size());
		e.uncompressedSize = static_cast<std::uint32_t>(data.size());
		entries.push_back(e);
		return entries.back();
	}
};

// Pak: "PACK", directory offset and length, data, then 64-byte records.
class PakBuilder
{
public:
	struct Entry
	{
		std::string name; // up to 56 bytes
		std::string data;
	};

	void add(const std::string& name, const std::string& data) { entries.push_back({name, data}); }

	std::string build(std::uint32_t extraDirectoryBytes = 0) const
	{
		std::string body;
		std::vector<std::uint32_t> positions;
		for (const Entry& e : entries)
		{
			// Data starts after the 12 byte header: entries of 5 and 3 bytes get positions 12 and
			// 17, and the directory starts at 20.
			positions.push_back(12 + static_cast<std::uint32_t>(body.size()));
			body += e.data;
		}
		std::string directory;
		for (std::size_t i = 0; i < entries.size(); ++i)
		{
			std::string name = entries[i].name;
			// Pads shorter names with zeros and cuts longer ones; a name of exactly 56 bytes has
			// no terminator.
			name.resize(56, '\0');
			directory += name;
			put32(directory, positions[i]);
			put32(directory, static_cast<std::uint32_t>(entries[i].data.size()));
		}
		// Makes the directory length something other than a multiple of 64: one entry with 10
		// extra bytes gives 74.
		directory.append(extraDirectoryBytes, '\0');
		std::string out = "PACK";
		put32(out, 12 + static_cast<std::uint32_t>(body.size()));
		put32(out, static_cast<std::uint32_t>(directory.size()));
		return out + body + directory;
	}

	std::vector<Entry> entries;
};
} // namespace zov::test
