#pragma once
// The characters the string-table sources use, each with the place it first
// appears, so a missing glyph can be reported where the text needs it.
#include <map>
#include <string>

namespace fontbank
{

class TextChars
{
public:
	struct Origin
	{
		std::string file;
		int line = 0;
	};

	// Adds the characters of one source (tools/stringtable format). False,
	// with "FILE:LINE: message" in error, when a text is not UTF-8.
	bool AddSource(const std::string& fileName, const std::string& text, std::string& error);

	// Adds the characters of a plain text of one entry a line ('#' lines are
	// comments; "\n" is a line break), like the catalog's texts.
	bool AddLines(const std::string& fileName, const std::string& text, std::string& error);

	const std::map<char32_t, Origin>& Chars() const { return m_chars; }

private:
	// Reads a source of either kind: string-table lines ("ID<TAB>text") or plain lines.
	bool AddText(const std::string& fileName, const std::string& text, bool tabbed, std::string& error);
	// Adds one entry's characters (escapes as in both formats); false when not UTF-8.
	bool AddEntry(const std::string& fileName, int number, const std::string& utf8, std::string& error);

	std::map<char32_t, Origin> m_chars;
};

} // namespace fontbank
