/*
 * Converts between outside bytes and wide text. Decoding looks for a byte-order mark first and
 * otherwise reads UTF-8, falling back byte by byte; encoding writes UTF-8 without a mark.
 */
#include "QPM_Lite/QPMText.h"

std::wstring QPMDecodeText(std::span<const uint8_t> b)
{
	std::wstring out;
	const bool le = b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE;
	const bool be = b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF;
	if (le || be)
	{
		// Needs a whole pair, so an odd last byte is dropped.
		for (size_t i = 2; i + 1 < b.size(); i += 2)
			out += wchar_t(le ? b[i] | b[i + 1] << 8 : b[i] << 8 | b[i + 1]);
		return out;
	}
	size_t i = 0;
	if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
		i = 3;
	while (i < b.size())
	{
		const uint8_t c = b[i];
		// The lead byte tells how many bytes follow, and the mask below keeps its payload bits. C3
		// A9 has one extra byte: 3, shifted by 6, with 0x29 added gives 0xE9.
		const int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
		char32_t cp = c & (0x3F >> extra);
		// A sequence cut off by the end of the data fails here, before its missing bytes are read.
		bool ok = extra > 0 && i + size_t(extra) < b.size();
		for (int k = 1; ok && k <= extra; ++k)
		{
			const uint8_t next = b[i + size_t(k)];
			ok = (next & 0xC0) == 0x80;
			cp = cp << 6 | (next & 0x3F);
		}
		if (!ok)
		{
			out += wchar_t(c); // ASCII, or a byte that is not UTF-8
			// Only one byte is passed over, so a valid character right after a broken one is still
			// found.
			++i;
			continue;
		}
		out += wchar_t(cp);
		i += size_t(extra) + 1;
	}
	return out;
}

std::string QPMEncodeText(const std::wstring& text)
{
	std::string out;
	for (const wchar_t w : text)
	{
		const char32_t c = char32_t(w);
		if (c < 0x80)
			out += char(c);
		else if (c < 0x800)
			out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
		else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
			out += '?';
		else if (c < 0x10000)
			out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
		else
			out += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
			        char(0x80 | (c & 0x3F))};
	}
	return out;
}
