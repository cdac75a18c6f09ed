// Mounts the input as a zip archive from memory and reads every entry to its end.
#include "FuzzInput.h"

#include <cstdint>

namespace
{
// Opens the entry table for walking by index.
class ZipUnderTest : public zov::io::CZipReader
{
public:
	using CZipReader::CZipReader;
	zov::u32 entryCount() const { return FileList.size(); }
	const char* entryName(zov::u32 i) const { return FileList[i].zipFileName.c_str(); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.zip");
	for (bool ignore : {false, true})
	{
		ZipUnderTest* zip = new ZipUnderTest(file, ignore, ignore);
		if (zip->isValid())
			for (zov::u32 i = 0; i < zip->entryCount(); ++i)
			{
				zov::io::IReadFile* entry = zip->openFile(static_cast<zov::s32>(i));
				zov::fuzz::drain(entry);
				if (entry)
					entry->drop();
				if (zov::io::IReadFile* byName = zip->openFile(zip->entryName(i)))
					byName->drop();
			}
		zip->drop();
		file->seek(0);
	}
	file->drop();
	return 0;
}
