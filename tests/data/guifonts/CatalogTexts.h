#pragma once
// The catalog's own texts as the data sources keep them: one language's
// lines in index order, read as UTF-8.
#include <cctype>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace catalog_texts
{
inline std::wstring Widen(const std::string& utf8)
{
	std::wstring out;
	for (std::size_t i = 0; i < utf8.size();)
	{
		const unsigned char b = static_cast<unsigned char>(utf8[i]);
		const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
		wchar_t c = n == 1 ? b : b & (0x3F >> (n - 1));
		for (int k = 1; k < n && i + k < utf8.size(); ++k)
			c = (c << 6) | (utf8[i + k] & 0x3F);
		out += c;
		i += n;
	}
	return out;
}

// The text without its spaces, to compare a text with its wrapped lines.
inline std::wstring WithoutSpaces(const std::wstring& text)
{
	std::wstring out;
	for (wchar_t c : text)
		if (c != L' ')
			out += c;
	return out;
}

constexpr const char* kLanguages[] = {"de", "en", "es", "fr", "it", "ja"};

// A language's catalog texts in index order.
inline std::vector<std::wstring> Texts(const char* language)
{
	std::ifstream in(std::string(QM_CATALOG_STRINGS) + "/" + language + ".txt");
	std::vector<std::wstring> texts;
	std::string line;
	while (std::getline(in, line))
		if (!line.empty() && line[0] != '#')
			texts.push_back(Widen(line));
	return texts;
}

// The games' pack texts (genre and description) in a language, as games.txt
// gives them: the English ones under the plain key, the others' under
// "key.LANG".
inline std::vector<std::wstring> PackTexts(const std::string& language)
{
	std::string suffix;
	for (char c : language)
		suffix += char(std::toupper(static_cast<unsigned char>(c)));
	suffix = language == "en" ? "" : "." + suffix;
	std::ifstream in(std::string(QM_CATALOG_STRINGS) + "/../games.txt");
	std::vector<std::wstring> texts;
	std::string line;
	while (std::getline(in, line))
	{
		std::istringstream words(line);
		std::string key, value;
		if (line.empty() || line[0] != ' ' || !(words >> key))
			continue;
		std::getline(words >> std::ws, value);
		if (key == "second" + suffix || key == "description" + suffix)
			texts.push_back(Widen(value));
	}
	return texts;
}
} // namespace catalog_texts
