/*
 * Reads packs, whose entries follow each other with no table of offsets: splash, icon, three
 * texts, screenshot. Reaching one therefore means reading or skipping those before it in that
 * order, and one bad entry fails the whole pack. ReadIndex gives the offsets at which Read can
 * start.
 */
#include "QPM_Lite/QPMPack.h"

#include "QPM_Lite/QPMByteReader.h"
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMImageEntry.h"

namespace
{
// A 32-bit byte length and that many UTF-16 little-endian characters.
bool ReadText(QPMByteReader& in, std::wstring& out)
{
	const int32_t length = in.I32();
	if (!in.Ok() || length < 0 || size_t(length) > QPMFiles::kScratchBytes)
		return false;
	QPMByteReader chars(in.Bytes(size_t(length)));
	if (!in.Ok())
		return false;
	out.clear();
	// Two bytes a character, so an odd last byte is dropped: a length of 7 gives 3 characters.
	for (int32_t i = 0; i < length / 2; ++i)
		out += wchar_t(chars.U16());
	return true;
}

bool ReadAll(QPMByteReader& in, std::span<const uint8_t> file, bool withSplash, QPMPackContent& pack)
{
	// An unwanted splash is still checked and stepped over, since the icon starts right after it.
	if (withSplash ? !QPMImageEntry::Read(in, file, pack.splash) : !QPMImageEntry::Skip(in, file))
		return false;
	return QPMImageEntry::Read(in, file, pack.icon) && ReadText(in, pack.name) &&
	       ReadText(in, pack.secondText) && ReadText(in, pack.description) &&
	       QPMImageEntry::Read(in, file, pack.screenshot);
}
} // namespace

std::optional<QPMPackContent> QPMPack::Read(std::span<const uint8_t> file, size_t offset, bool withSplash)
{
	QPMByteReader in(file, offset);
	QPMPackContent pack;
	if (!ReadAll(in, file, withSplash, pack))
		return std::nullopt;
	return pack;
}

std::optional<std::vector<uint8_t>> QPMPack::ReadScreenshot(std::span<const uint8_t> file, size_t offset)
{
	auto pack = Read(file, offset, false);
	if (!pack)
		return std::nullopt;
	return std::move(pack->screenshot);
}

std::optional<std::vector<QPMPackIndexEntry>> QPMPack::ReadIndex(std::span<const uint8_t> file)
{
	QPMByteReader in(file);
	const int32_t count = in.I32();
	// An index entry takes 19 bytes, 15 of name and 4 of offset, so 40 bytes left allow a count of
	// at most 2. This bounds the loop before it starts.
	if (!in.Ok() || count < 0 || size_t(count) > in.Left() / 19)
		return std::nullopt;
	std::vector<QPMPackIndexEntry> index;
	for (int32_t i = 0; i < count; ++i)
	{
		std::string name = in.Text(15);
		// A name that fills all 15 bytes has no zero; find then returns npos and substr keeps it
		// whole.
		name = name.substr(0, name.find('\0'));
		const int32_t offset = in.I32();
		if (!in.Ok() || offset < 0 || size_t(offset) >= file.size())
			return std::nullopt;
		index.push_back({name, size_t(offset)});
	}
	return index;
}

int QPMPack::Find(const std::vector<QPMPackIndexEntry>& index, const std::string& name)
{
	for (size_t i = 0; i < index.size(); ++i)
		if (index[i].name == name)
			return int(i);
	return -1;
}
