/*
 * Breaks source text into word lists that keep their line numbers, and turns single words into
 * numbers. The count covers blank and comment lines too, although they are dropped, so an error
 * still points to the right line.
 */
#include "SourceLines.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sfxsynth
{

std::vector<SourceLine> splitSource(const std::string& text)
{
	std::vector<SourceLine> lines;
	std::istringstream in(text);
	std::string raw;
	int number = 0;
	while (std::getline(in, raw))
	{
		++number;
		if (!raw.empty() && raw.back() == '\r')
			raw.pop_back();
		SourceLine line;
		line.number = number;
		line.indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
		std::istringstream words(raw);
		std::string word;
		// A comment starts with a word beginning with '#', so sharps ("f#4") stay notes.
		while (words >> word && word[0] != '#')
			line.words.push_back(word);
		if (!line.words.empty())
			lines.push_back(std::move(line));
	}
	return lines;
}

std::string SourceError::format(const std::string& file) const
{
	return file + ":" + std::to_string(line) + ": " + message;
}

bool parseNumber(const std::string& word, double& out)
{
	if (word.empty())
		return false;
	errno = 0;
	char* end = nullptr;
	const double value = std::strtod(word.c_str(), &end);
	// strtod stops at the first character it can't use, so "12x" leaves *end at 'x'. errno catches
	// overflow, and isfinite the words "inf" and "nan", which strtod accepts.
	if (*end != 0 || errno != 0 || !std::isfinite(value))
		return false;
	out = value;
	return true;
}

} // namespace sfxsynth
