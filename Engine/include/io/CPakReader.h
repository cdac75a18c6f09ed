#pragma once

// Read-only view of a pak file (a 12-byte header pointing at a directory of
// 64-byte records); entries open as windows into the pak file.
#include "IReferenceCounted.h"
#include "core/zovArray.h"
#include "core/zovString.h"

namespace zov::io
{
class IReadFile;

struct SPAKFileHeader
{
	u8 tag[4];
	u32 offset;
	u32 length;
};

struct SPakFileEntry
{
	core::stringc pakFileName;
	core::stringc simpleFileName;
	u32 pos = 0;
	u32 length = 0;

	// Same order as zip entries: signed bytes, shorter names first.
	bool operator<(const SPakFileEntry& other) const;
	bool operator==(const SPakFileEntry& other) const;
};

class CPakReader : public IReferenceCounted
{
public:
	CPakReader(IReadFile* file, bool ignoreCase, bool ignorePaths);
	~CPakReader() override;

	virtual IReadFile* openFile(const char* filename);

	s32 findFile(const char* filename);

	// False when the file was not a pak archive at all.
	bool isValid() const { return Valid; }

private:
	bool scanLocalHeader();
	void extractFilename(SPakFileEntry* entry);

	IReadFile* File;
	SPAKFileHeader header = {};
	core::array<SPakFileEntry> FileList;
	bool IgnoreCase;
	bool IgnorePaths;
	bool Valid = false;
};
} // namespace zov::io
