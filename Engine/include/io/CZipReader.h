#pragma once

// Read-only view of a zip file with stored and deflated entries. The local
// headers are walked once when mounted into a table sorted by lookup name;
// stored entries open as windows into the archive file, deflated ones as
// memory files holding the inflated bytes.
#include "IReferenceCounted.h"
#include "core/zovArray.h"
#include "core/zovString.h"

namespace zov::io
{
class IReadFile;

// The zip local file header as laid out in the file (little-endian).
#pragma pack(push, 1)
struct SZIPFileHeader
{
	u32 Sig;
	u16 VersionToExtract;
	u16 GeneralBitFlag;
	u16 CompressionMethod;
	u16 LastModFileTime;
	u16 LastModFileDate;
	u32 DataDescriptorCRC32;
	u32 DataDescriptorCompressedSize;
	u32 DataDescriptorUncompressedSize;
	u16 FilenameLength;
	u16 ExtraFieldLength;
};
#pragma pack(pop)
static_assert(sizeof(SZIPFileHeader) == 30, "zip local header is 30 bytes");

struct SZipFileEntry
{
	core::stringc zipFileName;
	core::stringc simpleFileName;
	s32 fileDataPosition = 0;
	SZIPFileHeader header = {};

	// Signed byte-wise order; on a common prefix the shorter name comes first.
	bool operator<(const SZipFileEntry& other) const;
	bool operator==(const SZipFileEntry& other) const;
};

class CZipReader : public virtual IReferenceCounted
{
public:
	CZipReader(IReadFile* file, bool ignoreCase, bool ignorePaths);
	~CZipReader() override;

	virtual IReadFile* openFile(const char* filename);

	// Index of the entry with this lookup name, or -1.
	s32 findFile(const char* filename);
	// Opens the entry at an index that findFile returned; null on failure.
	IReadFile* openFile(s32 index);

	// False when the file was not a zip archive at all.
	bool isValid() const { return Valid; }

	// Naming rules shared with pak archives. The lookup key of an asked name:
	// A to Z folded when ignoring case, the folders cut off when ignoring paths.
	static core::stringc makeLookupKey(const char* filename, bool ignoreCase, bool ignorePaths);
	// The lookup name of a stored name (already folded): the part after its last
	// '/' when ignoring paths, unless that '/' is the first character.
	static core::stringc makeLookupName(const core::stringc& fullName, bool ignorePaths);
	// Signed byte-wise order; on a common prefix the shorter name comes first.
	static bool nameLess(const core::stringc& a, const core::stringc& b);

protected:
	bool scanLocalHeader();
	void extractFilename(SZipFileEntry* entry);

	IReadFile* File;
	bool IgnoreCase;
	bool IgnorePaths;
	core::array<SZipFileEntry> FileList;

private:
	struct SCentralEntry
	{
		u32 localHeaderOffset = 0;
		u32 crc32 = 0;
		u32 compressedSize = 0;
		u32 uncompressedSize = 0;

		bool operator<(const SCentralEntry& other) const
		{
			return localHeaderOffset < other.localHeaderOffset;
		}
	};

	bool readCentralDirectory();
	// Index in the central directory of the entry whose local header sits there, or -1.
	s32 findCentralEntry(u32 localHeaderOffset);
	// Where the entry after that index begins: the next local header or the directory.
	u32 nextLocalHeaderAfter(s32 centralIndex) const;
	void logArchiveError(const char* text) const;

	core::array<SCentralEntry> CentralDirectory;
	u32 CentralDirectoryOffset = 0;
	u32 HeadersRead = 0;
	bool CentralDirectoryRead = false;
	bool Valid = false;
};
} // namespace zov::io
