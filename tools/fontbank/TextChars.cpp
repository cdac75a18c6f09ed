/*
 * Collects the characters of text sources with the place each first appears. Both public methods
 * share one line reader and differ only in whether the text starts after a tab. Lines are decoded
 * whole, then filtered for escapes and control characters.
 */
#include "TextChars.h"

#include "FontDescription.h"

#include <sstream>

namespace fontbank
{

bool TextChars::AddSource(const std::string& fileName, const std::string& text, std::string& error)
{
	return AddText(fileName, text, true, error);
}

bool TextChars::AddLines(const std::string& fileName, const std::string& text, std::string& error)
{
	return AddText(fileName, text, false, error);
}

bool TextChars::AddText(const std::string& fileName, const std::string& text, bool tabbed, std::string& error)
{
	std::istringstream in(text);
	std::string line;
	int number = 0;
	while (std::getline(in, line))
	{
		// Counted before any skip, so that reported numbers match the file.
		++number;
		if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
			line.erase(0, 3);
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (line.empty() || line[0] == '#')
			continue;
		std::size_t start = 0;
		if (tabbed)
		{
			const std::size_t tab = line.find('\t');
			if (tab == std::string::npos)
				continue; // the table compiler reports it
			start = tab + 1;
		}
		if (!AddEntry(fileName, number, line.substr(start), error))
			return false;
	}
	return true;
}

bool TextChars::AddEntry(const std::string& fileName, int number, const std::string& utf8, std::string& error)
{
	std::u32string chars;
	// A malformed entry adds nothing, but entries read before it stay.
	if (!decodeUtf8(utf8, chars))
	{
		error = fileName + ":" + std::to_string(number) + ": text is not valid UTF-8";
		return false;
	}
	for (std::size_t i = 0; i < chars.size(); ++i)
	{
		char32_t c = chars[i];
		// A backslash ending the entry has no partner and counts as itself.
		if (c == U'\\' && i + 1 < chars.size())
		{
			// \n and \t are control characters the fonts never draw.
			const char32_t next = chars[++i];
			if (next != U'\\')
				continue;
		}
		if (c < 0x20)
			continue;
		// emplace keeps the first origin when a character comes again, also across files.
		m_chars.emplace(c, Origin{fileName, number});
	}
	return true;
}

} // namespace fontbank
