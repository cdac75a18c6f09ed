/*
 * Builds a searchable list of a zip archive's entries and opens them as read files. The
 * constructor walks the local headers, each step working out where the next one starts, then sorts
 * the list by lookup name for the binary search in findFile. The central directory is loaded only
 * when an entry leaves its sizes to a data descriptor, and is dropped after the walk. Opening a
 * stored entry gives a bounded file over the archive, while a deflated one is inflated whole into
 * memory. Everything shares one archive file and its position, so data reads seek first.
 */
#include "io/CZipReader.h"

#include "core/zovLittleEndian.h"
#include "io/CLimitReadFile.h"
#include "io/CMemoryReadFile.h"
#include "io/IReadFile.h"
#include "os/Printer.h"

#include <zlib.h>

namespace zov::io
{
using core::readLE16;
using core::readLE32;

namespace
{
constexpr u32 LOCAL_HEADER_SIG = 0x04034B50;
constexpr u32 CENTRAL_HEADER_SIG = 0x02014B50;
constexpr u32 END_OF_CENTRAL_DIR_SIG = 0x06054B50;
// These sizes cover only the fixed part of each record; names, extra fields and comments of
// variable length follow it.
constexpr u32 LOCAL_HEADER_SIZE = 30;
constexpr u32 CENTRAL_HEADER_SIZE = 46;
constexpr u32 END_OF_CENTRAL_DIR_SIZE = 22;
constexpr u32 MAX_COMMENT_SIZE = 0xFFFF;
constexpr u32 NAME_BUFFER_SIZE = 1024;
// Deflate cannot expand one input byte into more than about 1032 output bytes.
constexpr u64 MAX_DEFLATE_RATIO = 1032;
constexpr u16 FLAG_ENCRYPTED = 0x1;
constexpr u16 FLAG_DATA_DESCRIPTOR = 0x8;

SZIPFileHeader parseLocalHeader(const u8* p)
{
	SZIPFileHeader h;
	h.Sig = readLE32(p);
	h.VersionToExtract = readLE16(p + 4);
	h.GeneralBitFlag = readLE16(p + 6);
	h.CompressionMethod = readLE16(p + 8);
	h.LastModFileTime = readLE16(p + 10);
	h.LastModFileDate = readLE16(p + 12);
	h.DataDescriptorCRC32 = readLE32(p + 14);
	h.DataDescriptorCompressedSize = readLE32(p + 18);
	h.DataDescriptorUncompressedSize = readLE32(p + 22);
	h.FilenameLength = readLE16(p + 26);
	h.ExtraFieldLength = readLE16(p + 28);
	return h;
}
} // namespace

bool SZipFileEntry::operator<(const SZipFileEntry& other) const
{
	// Sorting and searching both go through nameLess, so the two agree on the order.
	return CZipReader::nameLess(simpleFileName, other.simpleFileName);
}

bool SZipFileEntry::operator==(const SZipFileEntry& other) const
{
	return simpleFileName == other.simpleFileName;
}

CZipReader::CZipReader(IReadFile* file, bool ignoreCase, bool ignorePaths)
    : File(file), IgnoreCase(ignoreCase), IgnorePaths(ignorePaths)
{
	if (!File)
		return;
	File->grab();

	while (scanLocalHeader())
		;
	// Entry indexes are positions in this sorted list, not the order of the entries in the
	// archive.
	if (FileList.size() > 1 && !FileList.sorted())
		FileList.sort();
	// The central directory only served to size data-descriptor entries.
	CentralDirectory.clear();
}

CZipReader::~CZipReader()
{
	if (File)
		File->drop();
}

void CZipReader::logArchiveError(const char* text) const
{
	os::Printer::log(text, File->getFileName(), ELL_ERROR);
}

// Reads one local header at the current position, lists its entry and moves the file to the next
// header. It returns false both at the regular end of the walk and on damage; entries listed
// before that stay usable.
bool CZipReader::scanLocalHeader()
{
	const bool first = HeadersRead++ == 0;
	const long fileSize = File->getSize();
	const long headerPos = File->getPos();

	u8 raw[LOCAL_HEADER_SIZE] = {};
	const int count = File->read(raw, LOCAL_HEADER_SIZE);
	// With fewer than four bytes read there is no signature to compare, so 0 stands in and matches
	// none of the known ones.
	const u32 sig = count >= 4 ? readLE32(raw) : 0;
	if (count < static_cast<int>(LOCAL_HEADER_SIZE) || sig != LOCAL_HEADER_SIG)
	{
		// The central directory (or an empty archive's end record) ends the walk.
		if (count >= 4 && (sig == CENTRAL_HEADER_SIG || sig == END_OF_CENTRAL_DIR_SIG))
		{
			Valid = true;
			return false;
		}
		if (count >= 4 && sig == LOCAL_HEADER_SIG)
			logArchiveError("Truncated zip archive: header runs past the end");
		else if (first)
			logArchiveError("Not a zip archive");
		else if (count <= 0)
			logArchiveError("Truncated zip archive: no central directory");
		else
			logArchiveError("Corrupt zip archive: bad local header");
		return false;
	}
	// One complete local header is enough to count as a zip archive; an error further on does not
	// take this back.
	Valid = true;

	SZipFileEntry entry;
	entry.header = parseLocalHeader(raw);
	const u32 nameLength = entry.header.FilenameLength;
	const u32 extraLength = entry.header.ExtraFieldLength;
	// The sum is done in 64 bits, and the limit of 0x7FFFFFFF lets the position fit the s32 field
	// it is stored in.
	const s64 dataPos = static_cast<s64>(headerPos) + LOCAL_HEADER_SIZE + nameLength + extraLength;
	if (dataPos > fileSize || dataPos > 0x7FFFFFFF)
	{
		logArchiveError("Truncated zip archive: header runs past the end");
		return false;
	}

	// Names may be up to 64 KB long; only short ones fit the stack buffer.
	char stackName[NAME_BUFFER_SIZE];
	char* name = nameLength < NAME_BUFFER_SIZE ? stackName : new char[nameLength + 1];
	const bool nameRead = File->read(name, nameLength) == static_cast<int>(nameLength);
	name[nameLength] = 0;
	entry.zipFileName = name;
	// The heap copy is freed before the result of the read is checked, so the failure path below
	// leaks nothing.
	if (name != stackName)
		delete[] name;
	if (!nameRead)
	{
		logArchiveError("Truncated zip archive: header runs past the end");
		return false;
	}
	extractFilename(&entry);
	entry.fileDataPosition = static_cast<s32>(dataPos);

	// Without a data descriptor the next header follows the data directly: a header at 0 with a
	// 5-byte name and no extra field puts the data at 35, and 100 compressed bytes put the next
	// header at 135.
	s64 nextHeader = dataPos + entry.header.DataDescriptorCompressedSize;
	if (entry.header.GeneralBitFlag & FLAG_DATA_DESCRIPTOR)
	{
		// CRC and sizes follow the data; the central directory has them too.
		const s32 centralIndex = readCentralDirectory() ? findCentralEntry(static_cast<u32>(headerPos)) : -1;
		if (centralIndex < 0)
		{
			os::Printer::log("Zip entry sizes not found in the central directory",
			                 entry.simpleFileName.c_str(), ELL_ERROR);
			return false;
		}
		const SCentralEntry& central = CentralDirectory[static_cast<u32>(centralIndex)];
		entry.header.DataDescriptorCRC32 = central.crc32;
		entry.header.DataDescriptorCompressedSize = central.compressedSize;
		entry.header.DataDescriptorUncompressedSize = central.uncompressedSize;
		const s64 dataEnd = dataPos + central.compressedSize;
		// The descriptor after the data has no fixed length to rely on, so the next header comes
		// from the central directory. Data ending at 135 with a 16-byte descriptor gives 151. A
		// start before the data's end is refused, which also keeps the walk moving forward.
		nextHeader = nextLocalHeaderAfter(centralIndex);
		if (nextHeader < dataEnd)
		{
			logArchiveError("Corrupt zip archive: entries overlap");
			return false;
		}
	}

	// The sizes are final only here, after the central directory has filled them in. openFile
	// counts on this check when it serves stored data.
	if (dataPos + static_cast<s64>(entry.header.DataDescriptorCompressedSize) > fileSize)
	{
		os::Printer::log("Truncated zip archive: entry runs past the end", entry.simpleFileName.c_str(),
		                 ELL_ERROR);
		return false;
	}

	FileList.push_back(entry);
	if (!File->seek(static_cast<long>(nextHeader), false))
	{
		logArchiveError("Truncated zip archive: no central directory");
		return false;
	}
	return true;
}

void CZipReader::extractFilename(SZipFileEntry* entry)
{
	if (entry->header.FilenameLength == 0)
		return;
	// Lowercasing changes the full name as well, and the lookup name is then cut from it. An entry
	// with an empty name keeps an empty lookup name.
	if (IgnoreCase)
		entry->zipFileName.make_lower();
	entry->simpleFileName = makeLookupName(entry->zipFileName, IgnorePaths);
}

core::stringc CZipReader::makeLookupName(const core::stringc& fullName, bool ignorePaths)
{
	if (!ignorePaths)
		return fullName;
	const s32 lastSlash = fullName.findLast('/');
	// For "dir/a.txt" the slash is at 3, so 9 - 3 - 1 = 5 characters from index 4 give "a.txt". A
	// slash at index 0 does not count, and makeLookupKey follows the same rule.
	if (lastSlash > 0)
		return fullName.subString(static_cast<u32>(lastSlash + 1),
		                          static_cast<s32>(fullName.size()) - lastSlash - 1);
	return fullName;
}

// Turns a caller's name into the form stored in the list. Unlike entry names, it may use
// backslashes as separators, so the later of the two kinds of slash decides the cut. A null name
// becomes an empty key.
core::stringc CZipReader::makeLookupKey(const char* filename, bool ignoreCase, bool ignorePaths)
{
	core::stringc key(filename ? filename : "");
	if (ignoreCase)
		key.make_lower();
	if (ignorePaths)
	{
		s32 last = key.findLast('/');
		const s32 backslash = key.findLast('\\');
		if (backslash > last)
			last = backslash;
		if (last > 0)
			key = key.subString(static_cast<u32>(last + 1), static_cast<s32>(key.size()) - last - 1);
	}
	return key;
}

// Compares byte by byte as signed values, so bytes from 0x80 up sort before ASCII whatever the
// platform's plain char is. A name that is a prefix of another comes first: "ab" is less than
// "abc".
bool CZipReader::nameLess(const core::stringc& a, const core::stringc& b)
{
	const char* x = a.c_str();
	const char* y = b.c_str();
	for (; *x && *y; ++x, ++y)
		if (*x != *y)
			return static_cast<signed char>(*x) < static_cast<signed char>(*y);
	return *x == 0 && *y != 0;
}

s32 CZipReader::findFile(const char* filename)
{
	SZipFileEntry probe;
	probe.simpleFileName = makeLookupKey(filename, IgnoreCase, IgnorePaths);
	return FileList.binary_search(probe);
}

IReadFile* CZipReader::openFile(const char* filename)
{
	const s32 index = findFile(filename);
	if (index == -1)
		return nullptr;
	return openFile(index);
}

IReadFile* CZipReader::openFile(s32 index)
{
	if (!File || index < 0 || static_cast<u32>(index) >= FileList.size())
		return nullptr;
	const SZipFileEntry& entry = FileList[static_cast<u32>(index)];
	const SZIPFileHeader& header = entry.header;
	const char* lookupName = entry.simpleFileName.c_str();
	const u32 compressedSize = header.DataDescriptorCompressedSize;
	const u32 uncompressedSize = header.DataDescriptorUncompressedSize;

	if (header.GeneralBitFlag & FLAG_ENCRYPTED)
	{
		os::Printer::log("file is encrypted.", lookupName, ELL_ERROR);
		return nullptr;
	}

	switch (header.CompressionMethod)
	{
	case 0:
	{
		// The scan checked the stored bytes lie inside the archive.
		if (uncompressedSize != compressedSize)
		{
			os::Printer::log("Corrupt zip entry: stored sizes differ", lookupName, ELL_ERROR);
			return nullptr;
		}
		// The limited file is made over the shared archive file, so the archive is moved to the
		// entry's data beforehand.
		if (!File->seek(entry.fileDataPosition, false))
			return nullptr;
		return createLimitReadFile(lookupName, File, uncompressedSize);
	}
	case 8:
	{
		// Check the claimed size before allocating for it: no deflate stream of
		// this length can inflate to more.
		if (uncompressedSize > static_cast<u64>(compressedSize) * MAX_DEFLATE_RATIO + 16)
		{
			os::Printer::log("Corrupt zip entry: size larger than its data allows", lookupName, ELL_ERROR);
			return nullptr;
		}

		// Some writers store an empty file as a deflated entry with no data at all.
		if (uncompressedSize == 0 && compressedSize == 0)
			return createMemoryReadFile(nullptr, 0, entry.zipFileName.c_str(), false);

		u8* pcData = uncompressedSize ? new u8[uncompressedSize] : nullptr;
		u8* pBuf = compressedSize ? new u8[compressedSize] : nullptr;
		u8 emptyOutput = 0;

		const bool readAll =
		    compressedSize == 0 || (File->seek(entry.fileDataPosition, false) &&
		                            File->read(pBuf, compressedSize) == static_cast<int>(compressedSize));
		if (!readAll)
		{
			delete[] pBuf;
			delete[] pcData;
			os::Printer::log("Truncated zip entry", lookupName, ELL_ERROR);
			return nullptr;
		}

		// Zeroing the struct leaves the allocator callbacks null, which makes zlib use its own
		// defaults.
		z_stream stream = {};
		stream.next_in = pBuf;
		stream.avail_in = compressedSize;
		// An empty entry still inflates, into one spare byte, so a bad stream is caught.
		stream.next_out = pcData ? pcData : &emptyOutput;
		stream.avail_out = pcData ? uncompressedSize : 1;

		// Raw deflate data, no zlib header.
		if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
		{
			delete[] pBuf;
			delete[] pcData;
			os::Printer::log("Error decompressing", lookupName, ELL_ERROR);
			return nullptr;
		}
		// All the input and the whole output buffer are present, so one call with Z_FINISH has to
		// reach the end of the stream.
		const int result = inflate(&stream, Z_FINISH);
		// The count is taken before inflateEnd releases the stream. For an entry stated as empty,
		// a byte landing in the spare slot makes it 1 and fails the check below.
		const uLong produced = stream.total_out;
		inflateEnd(&stream);
		delete[] pBuf;

		// A stream that fails or ends before the stated size is an error, never short data.
		if (result != Z_STREAM_END || produced != uncompressedSize)
		{
			delete[] pcData;
			os::Printer::log("Error decompressing", lookupName, ELL_ERROR);
			return nullptr;
		}
		// The buffer is handed on to the memory file here; on the error paths above it is freed
		// instead.
		return createMemoryReadFile(pcData, uncompressedSize, entry.zipFileName.c_str(), true);
	}
	default:
		os::Printer::log("file has unsupported compression method.", lookupName, ELL_ERROR);
		return nullptr;
	}
}

// Loads sizes, checksums and header offsets from the central directory, at most once. The flag is
// set before the attempt, so a failure is remembered too and later calls just report an empty
// table.
bool CZipReader::readCentralDirectory()
{
	if (CentralDirectoryRead)
		return !CentralDirectory.empty();
	CentralDirectoryRead = true;

	const long restore = File->getPos();
	const long fileSize = File->getSize();
	if (fileSize < static_cast<long>(END_OF_CENTRAL_DIR_SIZE))
		return false;

	// The end record sits in the last 22 bytes plus a comment of up to 64 KB.
	long tailSize = END_OF_CENTRAL_DIR_SIZE + MAX_COMMENT_SIZE;
	if (tailSize > fileSize)
		tailSize = fileSize;
	const long tailStart = fileSize - tailSize;
	u8* tail = new u8[tailSize];
	bool found = false;
	u32 cdSize = 0;
	u32 cdOffset = 0;
	if (File->seek(tailStart, false) && File->read(tail, static_cast<unsigned int>(tailSize)) == tailSize)
	{
		// The search runs backwards because the record is at the end of the file. A signature may
		// also turn up inside the comment, so a candidate counts only if the directory it
		// describes ends at or before the record itself.
		for (long i = tailSize - END_OF_CENTRAL_DIR_SIZE; i >= 0 && !found; --i)
		{
			if (readLE32(tail + i) != END_OF_CENTRAL_DIR_SIG)
				continue;
			cdSize = readLE32(tail + i + 12);
			cdOffset = readLE32(tail + i + 16);
			found = static_cast<u64>(cdOffset) + cdSize <= static_cast<u64>(tailStart + i);
		}
	}
	delete[] tail;

	u8* directory = found && cdSize ? new u8[cdSize] : nullptr;
	if (directory && File->seek(cdOffset, false) && File->read(directory, cdSize) == static_cast<int>(cdSize))
	{
		for (u32 p = 0; p + CENTRAL_HEADER_SIZE <= cdSize && readLE32(directory + p) == CENTRAL_HEADER_SIG;)
		{
			const u8* h = directory + p;
			SCentralEntry central;
			central.crc32 = readLE32(h + 16);
			central.compressedSize = readLE32(h + 20);
			central.uncompressedSize = readLE32(h + 24);
			central.localHeaderOffset = readLE32(h + 42);
			CentralDirectory.push_back(central);
			// Each record is followed by its name, extra field and comment, whose three lengths
			// give the step to the next one.
			p += CENTRAL_HEADER_SIZE + readLE16(h + 28) + readLE16(h + 30) + readLE16(h + 32);
		}
		CentralDirectoryOffset = cdOffset;
		// findCentralEntry and nextLocalHeaderAfter both need the table in order of local header
		// offset.
		CentralDirectory.sort();
	}
	delete[] directory;

	File->seek(restore, false);
	return !CentralDirectory.empty();
}

s32 CZipReader::findCentralEntry(u32 localHeaderOffset)
{
	SCentralEntry probe;
	probe.localHeaderOffset = localHeaderOffset;
	return CentralDirectory.binary_search(probe);
}

u32 CZipReader::nextLocalHeaderAfter(s32 centralIndex) const
{
	// The entry after this one in offset order starts the next local header; after the last entry
	// comes the central directory itself.
	const u32 next = static_cast<u32>(centralIndex) + 1;
	return next < CentralDirectory.size() ? CentralDirectory[next].localHeaderOffset : CentralDirectoryOffset;
}
} // namespace zov::io
