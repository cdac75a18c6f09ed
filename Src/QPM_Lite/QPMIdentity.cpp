/*
 * Decodes a packed record: 5 bytes of code, 6 of version, a language count, then two-byte language
 * codes.
 */
#include "QPM_Lite/QPMIdentity.h"

#include "QPM_Lite/QPMByteReader.h"
#include "QPM_Lite/QPMPlainName.h"

namespace
{
// A zero-terminated field of a fixed size: the text before the first zero.
std::string ReadField(QPMByteReader& in, size_t size)
{
	std::string s = in.Text(size);
	return s.substr(0, s.find('\0'));
}
} // namespace

std::optional<QPMIdentity> QPMIdentity::Parse(std::span<const uint8_t> bytes, int langIndex)
{
	QPMByteReader in(bytes);
	QPMIdentity id;
	id.game = ReadField(in, 5);
	id.version = ReadField(in, 6);
	id.langCount = int8_t(in.U8());
	if (!in.Ok() || id.game.size() != 4 || !IsPlainName(id.game) || !IsPlainName(id.version))
		return std::nullopt;
	// Index 2 skips 4 bytes and reads the third pair. An index outside the list still succeeds,
	// with lang left empty.
	if (langIndex >= 0 && langIndex < id.langCount)
	{
		in.Skip(size_t(langIndex) * 2);
		std::string lang = in.Text(2);
		if (!in.Ok() || !IsPlainName(lang))
			return std::nullopt;
		id.lang = lang;
	}
	id.country = "XX";
	return id;
}
