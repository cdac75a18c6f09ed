/*
 * Mounts a pak archive by reading its header and directory once, at construction, and then opens
 * entries as windows onto the one archive file. Each entry gets a lookup name from CZipReader's
 * helpers, and the list is sorted by it because findFile uses a binary search. openFile must seek
 * the archive to the entry before it creates the window, which takes its start from that position.
 */
#include "io/CPakReader.h"

#include "core/zovLittleEndian.h"
#include "io/CLimitReadFile.h"
#include "io/CZipReader.h"
#include "io/IReadFile.h"
#include "os/Printer.h"

namespace zov::io
{
using core::readLE32;

namespace
{
// The header is a 4-byte tag, offset and length. A record is a 56-byte name followed by a 4-byte
// position and a 4-byte length, 64 in all.
constexpr u32 HEADER_SIZE = 12;
constexpr u32 RECORD_SIZE = 64;
constexpr u32 NAME_SIZE = 56;
} // namespace

bool SPakFileEntry::operator<(const SPakFileEntry& other) const
{
	// Ordering and equality both look only at simpleFileName, so a search probe needs no other
	// field.
	return CZipReader::nameLess(simpleFileName, other.simpleFileName);
}

bool SPakFileEntry::operator==(const SPakFileEntry& other) const
{
	return simpleFileName == other.simpleFileName;
}

CPakReader::CPakReader(IReadFile* file, bool ignoreCase, bool ignorePaths)
    : File(file), IgnoreCase(ignoreCase), IgnorePaths(ignorePaths)
{
	if (!File)
		return;
	File->grab();
	Valid = scanLocalHeader();
	if (FileList.size() > 1)
		FileList.sort();
}

CPakReader::~CPakReader()
{
	if (File)
		File->drop();
}

bool CPakReader::scanLocalHeader()
{
	u8 raw[HEADER_SIZE] = {};
	if (File->read(raw, HEADER_SIZE) != static_cast<int>(HEADER_SIZE) || raw[0] != 'P' || raw[1] != 'A')
	{
		os::Printer::log("Not a pak archive", File->getFileName(), ELL_ERROR);
		return false;
	}
	for (u32 i = 0; i < 4; ++i)
		header.tag[i] = raw[i];
	header.offset = readLE32(raw + 4);
	header.length = readLE32(raw + 8);

	// Read only the records that lie inside the file.
	const u64 fileSize = static_cast<u64>(File->getSize());
	// The header gives the directory's length in bytes: 640 means 10 records, and a remainder
	// under 64 is ignored.
	u32 count = header.length / RECORD_SIZE;
	// The sum is made in 64 bits, since a large offset would wrap in 32.
	if (header.offset + static_cast<u64>(count) * RECORD_SIZE > fileSize)
	{
		os::Printer::log("Truncated pak archive: directory runs past the end", File->getFileName(),
		                 ELL_ERROR);
		// In a file of 1000 bytes with the directory at 800, 200 / 64 leaves 3 records. The offset
		// is tested first because the unsigned subtraction would wrap.
		count = header.offset > fileSize ? 0 : static_cast<u32>((fileSize - header.offset) / RECORD_SIZE);
	}
	// A directory that cannot be reached still counts as a valid archive, just one with no
	// entries.
	if (count && !File->seek(static_cast<long>(header.offset), false))
		return true;

	for (u32 i = 0; i < count; ++i)
	{
		u8 record[RECORD_SIZE];
		if (File->read(record, RECORD_SIZE) != static_cast<int>(RECORD_SIZE))
		{
			os::Printer::log("Truncated pak archive: directory runs past the end", File->getFileName(),
			                 ELL_ERROR);
			break;
		}
		char name[NAME_SIZE + 1];
		for (u32 c = 0; c < NAME_SIZE; ++c)
			name[c] = static_cast<char>(record[c]);
		// A name that fills all 56 bytes has no terminator of its own.
		name[NAME_SIZE] = 0;

		SPakFileEntry entry;
		entry.pakFileName = name;
		extractFilename(&entry);
		entry.pos = readLE32(record + NAME_SIZE);
		entry.length = readLE32(record + NAME_SIZE + 4);

		// An entry reaching past the end would read short: leave it out.
		if (static_cast<u64>(entry.pos) + entry.length > fileSize)
		{
			os::Printer::log("Truncated pak archive: entry runs past the end", entry.pakFileName.c_str(),
			                 ELL_ERROR);
			continue;
		}
		FileList.push_back(entry);
	}
	return true;
}

void CPakReader::extractFilename(SPakFileEntry* entry)
{
	// Lowering comes first so that the lookup name is made from the lowered text, to match keys
	// that findFile makes with the same flags.
	if (IgnoreCase)
		entry->pakFileName.make_lower();
	entry->simpleFileName = CZipReader::makeLookupName(entry->pakFileName, IgnorePaths);
}

s32 CPakReader::findFile(const char* filename)
{
	SPakFileEntry probe;
	probe.simpleFileName = CZipReader::makeLookupKey(filename, IgnoreCase, IgnorePaths);
	return FileList.binary_search(probe);
}

IReadFile* CPakReader::openFile(const char* filename)
{
	const s32 index = findFile(filename);
	if (index == -1)
		return nullptr;
	const SPakFileEntry& entry = FileList[static_cast<u32>(index)];
	if (!File->seek(static_cast<long>(entry.pos), false))
		return nullptr;
	// The window takes its own reference to the archive file, so it stays readable after this
	// reader is gone.
	return createLimitReadFile(entry.simpleFileName.c_str(), File, static_cast<long>(entry.length));
}
} // namespace zov::io
