/*
 * Turns the text of a font description into a FontDescription and converts between UTF-8 and code
 * points. parseDescription takes the text line by line: splitWords cuts a line into words and
 * notes which were quoted, the first word selects the statement, and the small parse functions
 * check its values. The first error ends the parse with its line number. Repeated 'face' and
 * 'chars' statements add up, while a repeated single value such as 'size' replaces the earlier
 * one.
 */
#include "FontDescription.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace fontbank
{

// The lead byte's high bits tell how many bytes follow, and each of those adds six bits. On false,
// out may hold the characters before the bad one, so callers must not use it.
bool decodeUtf8(const std::string& bytes, std::u32string& out)
{
	out.clear();
	for (std::size_t i = 0; i < bytes.size();)
	{
		const unsigned char b = static_cast<unsigned char>(bytes[i]);
		int extra = 0;
		char32_t cp = 0;
		if (b < 0x80)
			cp = b;
		else if ((b & 0xE0) == 0xC0)
			extra = 1, cp = b & 0x1F;
		else if ((b & 0xF0) == 0xE0)
			extra = 2, cp = b & 0x0F;
		else if ((b & 0xF8) == 0xF0)
			extra = 3, cp = b & 0x07;
		else
			return false;
		// i + extra is the index of the sequence's last byte, so a sequence cut off by the end of
		// the text is refused before it is read.
		if (extra > 0 && i + extra >= bytes.size())
			return false;
		for (int k = 1; k <= extra; ++k)
		{
			const unsigned char c = static_cast<unsigned char>(bytes[i + k]);
			if ((c & 0xC0) != 0x80)
				return false;
			cp = (cp << 6) | (c & 0x3F);
		}
		// Smallest code point that needs each length. It refuses overlong forms: C0 80 decodes to
		// 0, which is below 0x80. Surrogates and values past 0x10FFFF are refused too.
		static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
		if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
			return false;
		out.push_back(cp);
		i += 1 + extra;
	}
	return true;
}

// U+20AC becomes E2 82 AC: the top four bits go into the lead byte, then six into each following
// one. The range is not checked, so c must be a valid code point.
std::string encodeUtf8(char32_t c)
{
	std::string s;
	if (c < 0x80)
		s += static_cast<char>(c);
	else if (c < 0x800)
	{
		s += static_cast<char>(0xC0 | (c >> 6));
		s += static_cast<char>(0x80 | (c & 0x3F));
	}
	else if (c < 0x10000)
	{
		s += static_cast<char>(0xE0 | (c >> 12));
		s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
		s += static_cast<char>(0x80 | (c & 0x3F));
	}
	else
	{
		s += static_cast<char>(0xF0 | (c >> 18));
		s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
		s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
		s += static_cast<char>(0x80 | (c & 0x3F));
	}
	return s;
}

namespace
{

// Splits a line into words; a double-quoted word keeps its spaces and takes
// the escapes \" and \\. False on an unterminated quote or a bad escape.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted)
{
	// Both lists are appended to in step and not cleared, so the caller passes them empty.
	std::size_t i = 0;
	while (i < line.size())
	{
		const char c = line[i];
		if (c == ' ' || c == '\t' || c == '\r')
		{
			++i;
			continue;
		}
		// "#" at the start of a line or before a blank starts a comment; "#RRGGBB" is a colour.
		if (c == '#' && (i == 0 || i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t'))
			break;
		std::string w;
		if (c == '"')
		{
			++i;
			bool closed = false;
			while (i < line.size())
			{
				// The closing quote ends the word even when no blank follows: "ab"cd gives two
				// words.
				if (line[i] == '"')
				{
					closed = true;
					++i;
					break;
				}
				if (line[i] == '\\')
				{
					if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
						return false;
					++i;
				}
				w += line[i++];
			}
			if (!closed)
				return false;
			words.push_back(w);
			// Lets the parser tell the set name ascii from the quoted text "ascii".
			quoted.push_back(true);
			continue;
		}
		// A quote in the middle of an unquoted word is an ordinary character here.
		while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
			w += line[i++];
		words.push_back(w);
		quoted.push_back(false);
	}
	return true;
}

// Nine characters at most keep the value within a 32-bit long. The whole word must be a number, so
// 12px fails, and out is left alone on failure.
bool parseInt(const std::string& s, int lo, int hi, int& out)
{
	if (s.empty() || s.size() > 9)
		return false;
	char* end = nullptr;
	const long v = std::strtol(s.c_str(), &end, 10);
	if (*end != 0 || v < lo || v > hi)
		return false;
	out = static_cast<int>(v);
	return true;
}

// Reads a code point without the U+ prefix, so 41 means the letter A; surrogates are refused.
bool parseHex(const std::string& s, char32_t& out)
{
	if (s.empty() || s.size() > 6)
		return false;
	char* end = nullptr;
	const unsigned long v = std::strtoul(s.c_str(), &end, 16);
	if (*end != 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
		return false;
	out = static_cast<char32_t>(v);
	return true;
}

bool parseColour(const std::string& s, std::uint32_t& out)
{
	if (s.size() != 7 || s[0] != '#')
		return false;
	char* end = nullptr;
	const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
	if (*end != 0)
		return false;
	// Red, green and blue keep their order below a full alpha byte: #2F9E44 becomes 0xFF2F9E44.
	out = 0xFF000000u | static_cast<std::uint32_t>(v);
	return true;
}

} // namespace

DescriptionResult parseDescription(const std::string& text)
{
	DescriptionResult r;
	FontDescription& s = r.description;
	std::set<char32_t> seen;
	// A character named more than once keeps the place of its first mention.
	auto add = [&](char32_t c)
	{
		if (seen.insert(c).second)
			s.chars.push_back(c);
	};
	std::istringstream in(text);
	std::string line;
	int number = 0;
	// number is the line being read; after the loop it is the last line, which is what the
	// messages about missing statements carry.
	auto fail = [&](const std::string& message)
	{
		r.ok = false;
		r.error = std::to_string(number) + ": " + message;
		return r;
	};
	while (std::getline(in, line))
	{
		++number;
		std::vector<std::string> w;
		std::vector<bool> q;
		if (!splitWords(line, w, q))
			return fail("unterminated quote or bad escape (only \\\" and \\\\)");
		if (w.empty())
			continue;
		const std::string& k = w[0];
		const std::size_t n = w.size();
		if (k == "image")
		{
			// The empty test is needed because a quoted word may be empty.
			if (n != 2 || w[1].empty() || w[1].find_first_of("/;\\") != std::string::npos)
				return fail("'image' takes a file name without folders");
			s.image = w[1];
		}
		else if (k == "face")
		{
			if (n != 2)
				return fail("'face' takes one font file");
			s.faces.push_back(w[1]);
		}
		else if (k == "size")
		{
			// The lower bound also serves the check at the end: no accepted 'size' is 0, so a 0
			// there means the statement is missing.
			if (n != 2 || !parseInt(w[1], 6, 200, s.size))
				return fail("'size' takes a pixel size from 6 to 200");
		}
		else if (k == "outline")
		{
			if (n != 2 || !parseInt(w[1], 0, 16, s.outline))
				return fail("'outline' takes a width from 0 to 16");
		}
		else if (k == "spacing")
		{
			if (n != 2 || !parseInt(w[1], -16, 64, s.spacing))
				return fail("'spacing' takes pixels from -16 to 64");
		}
		else if (k == "embolden")
		{
			if (n != 2 || !parseInt(w[1], 0, 8, s.embolden))
				return fail("'embolden' takes pixels from 0 to 8");
		}
		else if (k == "atlas_width")
		{
			// A power of two shares no bit with the number below it: 256 & 255 is 0, but 300 & 299
			// is not.
			if (n != 2 || !parseInt(w[1], 64, 4096, s.atlasWidth) || (s.atlasWidth & (s.atlasWidth - 1)) != 0)
				return fail("'atlas_width' takes a power of two from 64 to 4096");
		}
		else if (k == "fill" || k == "ink")
		{
			if (n != 2 || !parseColour(w[1], k == "fill" ? s.fill : s.ink))
				return fail("'" + k + "' takes a colour #RRGGBB");
		}
		else if (k == "chars")
		{
			if (n == 2 && !q[1])
			{
				// The names ascii and latin1 add their characters at once; texts only sets a flag,
				// as the characters of the texts are not known here.
				if (w[1] == "ascii")
					for (char32_t c = 0x20; c < 0x7F; ++c)
						add(c);
				else if (w[1] == "latin1")
					for (char32_t c = 0xA0; c <= 0xFF; ++c)
						add(c);
				else if (w[1] == "texts")
					s.coverTexts = true;
				else
					return fail("unknown character set '" + w[1] + "' (ascii, latin1, texts)");
			}
			else if (n == 2)
			{
				std::u32string cs;
				if (!decodeUtf8(w[1], cs) || cs.empty())
					return fail("'chars' text must be non-empty UTF-8");
				for (char32_t c : cs)
					add(c);
			}
			else if (n == 4 && w[1] == "range")
			{
				char32_t a = 0, b = 0;
				// Both ends are included, so the limit allows at most 0x5001 characters.
				if (!parseHex(w[2], a) || !parseHex(w[3], b) || b < a || b - a > 0x5000)
					return fail("'chars range' takes two hexadecimal code points, first <= last");
				for (char32_t c = a; c <= b; ++c)
					add(c);
			}
			else
				return fail("'chars' takes a set name, a quoted text or 'range FIRST LAST'");
		}
		else if (k == "pin")
		{
			int frame = 0;
			std::u32string cs;
			// The word count is tested first, so w[1], w[2] and q[2] exist when they are read. The
			// text must decode to exactly one code point.
			if (n != 3 || !parseInt(w[1], 0, 32767, frame) || !q[2] || !decodeUtf8(w[2], cs) ||
			    cs.size() != 1)
				return fail("'pin' takes a frame index and one quoted character");
			// Looks for the frame and for the character, so that each pinned frame has its own
			// character and no character sits in two frames.
			for (const auto& [f, c] : s.pinned)
				if (f == frame || c == cs[0])
					return fail("frame or character pinned twice");
			s.pinned[frame] = cs[0];
		}
		else
			return fail("unknown statement '" + k + "'");
	}
	if (s.image.empty())
		return fail("missing 'image'");
	if (s.faces.empty())
		return fail("missing 'face'");
	if (s.size == 0)
		return fail("missing 'size'");
	r.ok = true;
	return r;
}

} // namespace fontbank
