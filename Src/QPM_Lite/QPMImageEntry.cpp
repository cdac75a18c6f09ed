/*
 * Resolves an image entry, stored or referred to, to a span inside the file; Read copies that span
 * and Skip only checks it.
 */
#include "QPM_Lite/QPMImageEntry.h"

#include "QPM_Lite/QPMFiles.h"

namespace
{
// A kind-0 entry's bytes: kind byte, length, image.
bool StoredAt(QPMByteReader& in, std::span<const uint8_t>& bytes)
{
	if (in.U8() != 0)
		return false;
	const int32_t length = in.I32();
	if (!in.Ok() || length < 0 || size_t(length) > QPMFiles::kScratchBytes)
		return false;
	bytes = in.Bytes(size_t(length));
	return in.Ok();
}

bool Locate(QPMByteReader& in, std::span<const uint8_t> file, std::span<const uint8_t>& bytes)
{
	const size_t start = in.Pos();
	// Looks at the kind through a second reader, so that StoredAt still finds the kind byte unread
	// in the first.
	QPMByteReader peek(file, start);
	if (peek.U8() == 0 && peek.Ok())
		return StoredAt(in, bytes);
	in.U8();
	const int32_t offset = in.I32();
	// The target must start before this entry, and StoredAt accepts only kind 0 there, so
	// references cannot chain or loop.
	if (!in.Ok() || offset < 0 || size_t(offset) >= start)
		return false;
	QPMByteReader target(file, size_t(offset));
	return StoredAt(target, bytes);
}
} // namespace

bool QPMImageEntry::Read(QPMByteReader& in, std::span<const uint8_t> file, std::vector<uint8_t>& out)
{
	std::span<const uint8_t> bytes;
	if (!Locate(in, file, bytes))
		return false;
	out.assign(bytes.begin(), bytes.end());
	return true;
}

bool QPMImageEntry::Skip(QPMByteReader& in, std::span<const uint8_t> file)
{
	std::span<const uint8_t> bytes;
	return Locate(in, file, bytes);
}
